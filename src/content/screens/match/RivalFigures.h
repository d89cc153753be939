#pragma once

#include "content/theme/Basics.h"
#include "engine/scene/Template.h"

namespace brix::ui {

enum class Rival { Player, Opponent };

/// The two 3D players of the matchmaking and result screens, under an Anim_manager. They are seen only through
/// `AddRivalView`, wherever they are instantiated.
Template RivalFigures();

/// Shows one of them for as long as they exist; 560 by 860 suits it.
GameObject& AddRivalView(Node parent, Place place, Rival rival);

}  // namespace brix::ui
