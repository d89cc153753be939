#pragma once

#include <vector>

#include "content/rigs/BatsmanRig.h"
#include "game/meta/jerseys/JerseyHandlerGeneric.h"

/// The jersey collections, and the components that put them on figures.
namespace brix::Jerseys {

using Wearer = JerseyHandlerGeneric::JersyStartCallType;

void RegisterCollections();

/// The handler goes on `figure.object`.
void DressMenuFigure(const Figure& figure, Wearer wearer);
/// Adds the handler of that kind of match to the scene being built.
void DressMatch(bool isTwoPlayer, const BatsmanRig& batsman, const std::vector<Figure>& fieldingSide);

}  // namespace brix::Jerseys
