/*
 * Filters what enters a stump's volume down to balls that count, then tells the local bus and, in
 * multiplayer, the other side.
 */
#include "game/batting/stumps/StumpsCollisionHandler.h"

#include "engine/physics/Collider.h"
#include "game/batting/bat/BatCollisionController.h"
#include "game/delivery/ball/BallTags.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {

void StumpsCollisionHandler::OnTriggerEnter(Collider& other) {
    constexpr int kLastSafeLevelIndex = 4;
    if (!other.HasTag(kTagBall2) && !other.HasTag(kTagBall3) && !other.HasTag(kTagBall2Parent)) return;
    const bool isCareer = GlobalVariables::GetIsSinglePlayer();
    // Career play ignores hits up to level index 4 and announces them from 5 on; in multiplayer
    // only the batting player's device goes further.
    if (isCareer ? GlobalVariables::CurrentSelectedLevelIndex <= kLastSafeLevelIndex
                 : !GlobalVariables::IsLocalPlayerBatting)
        return;
    // The bat has its say first: if it settles the ball, the stump hit is dropped, with neither
    // event nor message.
    if (const Ref<BatCollisionController> contact = BatCollisionController::Instance;
        contact && contact->SettleBeforeTheStumps())
        return;
    HalvEventHandler::TriggerEvent(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, stumpsCollisionType);
    if (!isCareer) MultiplayerMatchHandler::pInstance->SendStumpCollision(stumpsCollisionType);
}

}  // namespace brix
