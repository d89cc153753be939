#pragma once

#include <initializer_list>

#include "content/rigs/BatsmanRig.h"
#include "game/meta/jerseys/JerseyHandlerGeneric.h"

/// The jersey collections, and the components that put them on figures.
namespace brix::Jerseys {

using Wearer = JerseyHandlerGeneric::JersyStartCallType;

void RegisterCollections();

/// The handler goes on `figure.object`.
void DressMenuFigure(const Figure& figure, Wearer wearer);
/// Adds the handler of that kind of match to the scene being built. `fieldingSide` are trees: every cricketer in them
/// is dressed.
void DressMatch(bool isCareer, const BatsmanRig& batsman, const Figure& partner,
                std::initializer_list<Ref<GameObject>> fieldingSide);

}  // namespace brix::Jerseys
