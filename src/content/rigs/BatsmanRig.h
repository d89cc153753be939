#pragma once

#include <array>

#include "content/rigs/Figure.h"
#include "content/rigs/Strokes.h"
#include "engine/render/Material.h"

namespace brix {

/// The striker at his mark, and the rig that decides his shots.
///
/// There are two bats. The one that is seen belongs to the figure and never leaves his hands. The one that hits, `bat`,
/// is unseen and is placed by the bat controller. The same stick steers both, so they pass through the ball together.
struct BatsmanRig {
    /// Footwork moves this. It also carries `batAnimator`'s object and the figure.
    Ref<GameObject> batsmanParent;
    Figure batsman;
    /// Pads, gloves and helmet.
    Ref<SkinnedMeshRenderer> guards;
    ControllerPtr controller;
    /// By family, then by third: left, middle, right for drives; top, middle, bottom for pulls and cuts.
    std::array<std::array<ClipPtr, 3>, Strokes::kFamilies.size()> followThroughs;

    /// Its object is `batsmanCenter`, which holds swing node > `batPivotAdjuster` > `batFace` > `bat`.
    Ref<Animator> batAnimator;
    Ref<GameObject> batsmanCenter;
    Ref<GameObject> batPivotAdjuster;
    Ref<GameObject> batFace;
    /// On the line of a blade of length 1 that runs along `batFace`'s +z, from `batTopRef` to `batBottomRef`: in the
    /// tutorial at its middle; in a match where the swing puts it, ahead of the handle at the backlift.
    Ref<GameObject> bat;
    Ref<GameObject> batTopRef;
    Ref<GameObject> batBottomRef;

    /// The player's own head and arms, and his partner's, which start hidden.
    Ref<GameObject> you;
    std::array<Ref<GameObject>, 2> runner;
    /// Bare hands, inside the gloves.
    Ref<SkinnedMeshRenderer> hands;
    MaterialPtr lightSkin;
    MaterialPtr darkSkin;

    const std::array<ClipPtr, 3>& FollowThroughs(Strokes::Family family) const {
        return followThroughs[static_cast<std::size_t>(family)];
    }
};

namespace Rigs {

BatsmanRig AddBatsman(GameObject* parent);

/// The swing clips alone carry `bat`, and the trigger that it has here, through the tutorial's balls.
BatsmanRig AddTutorialBatsman(GameObject* parent);

/// A batsman out of play, facing +z. He leans on his bat until the trigger "Victory" or "Defeat".
Figure AddStandingBatsman(GameObject* parent);

/// A batsman in a cap, for menus. The integers "victory" and "defeat" pick a variant, 1 or 2; until then he idles.
Figure AddMenuFigure(GameObject* parent, int look = 0);

}  // namespace Rigs

}  // namespace brix
