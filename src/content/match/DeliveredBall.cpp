/*
 * Sets up the delivered ball and the clip tables for its flights. Add builds a frame, a mover with
 * collider and animator, and a visible mesh with a tracer; the clips move the mover within the
 * frame. DeliveryClips makes one computed clip per delivery, listed by index or in key order, and
 * a manager whose records name clips by key. The key-ordered clips and the manager's records both
 * end with the fall-back delivery.
 */
#include "content/match/DeliveredBall.h"

#include "content/match/BallTracer.h"
#include "content/match/DeliveryFlight.h"
#include "content/match/Tuning.h"
#include "content/rigs/Props.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/Ball2AnimController.h"
#include "game/delivery/ball/Ball2Controller.h"
#include "game/delivery/ball/Ball2DepthMarker.h"
#include "game/delivery/bowler/BowlerRunUp.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/delivery/tables/GamePlayDataManager.h"
#include "game/delivery/tables/SwipeToBpcMapping.h"

namespace brix {
namespace {

// Seconds from the start of a clip. All clips made here share them, whatever the delivery, and
// they must stay in this order within kClipLength: stumps 0.17 s after contact, keeper 0.33 s
// later, end 0.15 s after that.
constexpr float kContactTime = 1.276F;
constexpr float kStumpTime = 1.446F;
constexpr float kKeeperTime = 1.776F;
constexpr float kClipLength = 1.926F;

/// What the fall-back record bowls, and the clip key that this record gives.
constexpr DeliveryKey kFallbackDelivery{};
constexpr char kFallbackClipKey[] = "0_0_17";

ClipPtr MakeClip(const DeliveryKey& key) {
    AnimationClip clip{.name = key.ToString(), .length = kClipLength};
    // There are no keyframes: the position is computed from the flight, which the lambda holds
    // itself, so a DeliveryFlight is built once per clip and not at each evaluation.
    clip.positions.push_back(
        {.function = [flight = DeliveryFlight(key)](float time, const Animator&) { return flight.At(time); }});
    clip.events = {{Ball2AnimController::kContactFrame, kContactTime},
                   {Ball2AnimController::kStumpFrame, kStumpTime},
                   {Ball2AnimController::kKeeperFrame, kKeeperTime}};
    return std::make_shared<AnimationClip>(std::move(clip));
}

ControllerPtr MakeController() {
    AnimatorLayer layer;
    // Waiting has no clip to move the ball; the trigger starts Flight from whichever state is
    // current.
    layer.states = {{.name = "Waiting"}, {.name = "Flight", .clip = MakeClip(DeliveryKey{})}};
    layer.anyState = {{.to = "Flight", .trigger = Ball2Controller::triggerBall2}};
    return std::make_shared<AnimatorController>(AnimatorController{{layer}});
}

/// Shown again where its last flight ended, a ball would touch the keeper or the stumps before its clip has moved it.
class StartsInHand : public Component {
    void OnEnable() override { gameObject->SetLocalPosition(BowlerRunUp::rp0); }
};

}  // namespace

DeliveredBall DeliveredBall::Add(GameObject& parent, std::string tag) {
    DeliveredBall ball{.frame = parent.AddChild("Ball2Frame")};
    ball.mover = ball.frame->AddChild("Ball2");
    ball.mover->tag = std::move(tag);
    ball.mover->Add<StartsInHand>();
    Collider::AddSphere(*ball.mover, Tuning::Get().delivery.ballRadius);
    ball.animator = ball.mover->Add<Animator>();
    ball.animator->SetController(MakeController());
    MeshRenderer& mesh = Rigs::AddBall(ball.mover.Get(), "Ball2Mesh");
    ball.visible = mesh.gameObject;
    // Sits on the mesh's own object, with that mesh as its ball, so hiding the mesh also clears
    // the tracer's path.
    ball.visible->Add<BallTracer>(mesh);
    return ball;
}

void DeliveredBall::AddDepthMarker(GameObject& parent) const {
    constexpr Vector2 kSize{2.4F, 0.08F};
    constexpr Color kFaintWhite{1, 1, 1, 0.22F};
    GameObject& object = parent.AddChild("Ball2DepthMarker");
    auto& marker = object.Add<Ball2DepthMarker>();
    marker.ball2Transform = visible;
    marker.offset = 0;
    marker.renderer = object.Add<MeshRenderer>(Primitives::GroundQuad(kSize), Material::Overlay(kFaintWhite));
}

GenericAnimHolder DeliveryClips::ByClipIndex() {
    GenericAnimHolder holder;
    for (const DeliveryKey& key : DeliveryKey::All()) {
        const auto index = DeliveryData::deliveryKeyToAnimIndexDictionary.find(key.ToString());
        if (index == DeliveryData::deliveryKeyToAnimIndexDictionary.end()) continue;
        // Puts the clip exactly at its index and fills gaps with empty entries: with 3 clips held,
        // index 5 adds two of them first. Indices must rise along DeliveryKey::All(), since
        // resizing to a smaller one would cut off clips already placed.
        holder.clips.resize(index->second);
        holder.clips.push_back(MakeClip(key));
    }
    return holder;
}

DelivAnimHolder DeliveryClips::ByClipKey() {
    DelivAnimHolder holder;
    for (const DeliveryKey& key : DeliveryKey::All()) holder.clips.push_back(MakeClip(key));
    holder.clips.push_back(MakeClip(kFallbackDelivery));
    return holder;
}

GamePlayDataManager& DeliveryClips::AddGamePlayDataManager(GameObject& parent) {
    auto& manager = parent.AddChild("GamePlayDataManager").Add<GamePlayDataManager>();
    // Fills both lists together, so a delivery and its clip key have the same position in each.
    const auto add = [&manager](std::string bouncePointKey, const DeliveryKey& delivery, std::string clipKey) {
        manager._deliveryData.allDeliveriesFile.emplace_back(std::move(bouncePointKey), delivery.line, delivery.length);
        manager._ball2Data.animList.push_back(std::move(clipKey));
    };
    for (const DeliveryKey& key : DeliveryKey::All())
        add(SwipeToBpcMapping::GetBpcKeyForDelivery(key.ToString()), key, key.ToString());
    // Comes last, as in ByClipKey, so that records and clips stay in the same order.
    add(SwipeToBpcMapping::kFallbackKey, kFallbackDelivery, kFallbackClipKey);
    return manager;
}

}  // namespace brix
