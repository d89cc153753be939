/*
 * Sends pooled icons from a start object to an end object, one every 0.1 seconds. An icon leaves
 * the pool, is placed under the start object, flies, and on landing bumps the destination and
 * returns to the pool. Flights that run at the same time share the pool, but each has its own
 * routine.
 */
#include "game/meta/economy/GenericAnimation.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"

namespace brix {
namespace {

constexpr int kPoolSize = 8;
constexpr float kFlightSeconds = 1.3F;
constexpr float kGapSeconds = 0.1F;
constexpr float kBumpGrowth = 0.3F;
constexpr float kBumpSeconds = 0.05F;
constexpr int kBumpVibrato = 2;

}  // namespace

void GenericAnimation::OnCreate() {
    // When one menu follows the other, the new one is created before the old one goes.
    if (!Instance || &Instance->gameObject->GetScene() != &gameObject->GetScene()) Instance = this;
}

void GenericAnimation::OnStart() {
    for (int i = 0; i < kPoolSize; ++i) ReturnToPool(Instantiate(templateObject, gameObject.Get()));
}

void GenericAnimation::StartAnimation(SpriteTypes spriteType, Ref<GameObject> startPoint, Ref<GameObject> endPoint,
                                      int count) {
    StartRoutine(MoveObjects(m_sprites.at(spriteType), startPoint, endPoint, count));
}

Routine GenericAnimation::MoveObjects(Sprite sprite, Ref<GameObject> startPoint, Ref<GameObject> endPoint, int count) {
    // Both ends are tested again after each pause, as either may have gone in the meantime; no
    // more icons are then sent.
    for (int i = 0; i < count && startPoint && endPoint; ++i) {
        GameObject& icon = GetInactiveObjectFromPool();
        icon.SetParent(startPoint.Get());
        icon.SetPosition(startPoint->Position());
        icon.Get<Image>()->sprite = sprite;
        icon.SetActive(true);
        // Keeps its own reference to the end point, because icons land after the routine is over:
        // a flight lasts 1.3 seconds, the final pause only 0.1.
        const auto arrive = [this, &icon, endPoint] {
            if (endPoint) BumpCashIcon(*endPoint);
            ReturnToPool(icon);
        };
        Tweens::Move(icon, endPoint->Position(), kFlightSeconds).OnComplete({this, arrive});
        co_await Seconds(kGapSeconds);
    }
}

GameObject& GenericAnimation::GetInactiveObjectFromPool() {
    // A large count can empty the pool: with 1.3 seconds in the air and 0.1 between starts, about
    // 13 icons are under way at once, against 8 made in OnStart. The extra ones join the pool when
    // they land.
    if (objectPool.empty()) return Instantiate(templateObject, gameObject.Get());
    GameObject& icon = *objectPool.front();
    objectPool.pop_front();
    return icon;
}

void GenericAnimation::ReturnToPool(GameObject& icon) {
    icon.SetParent(gameObject.Get());
    icon.SetActive(false);
    objectPool.emplace_back(icon);
}

void GenericAnimation::BumpCashIcon(GameObject& destination) {
    // Setting the scale to one at the end clears what overlapping bumps may leave, so a
    // destination is expected to rest at that scale.
    Tweens::PunchScale(destination, Vector3::One() * kBumpGrowth, kBumpSeconds, kBumpVibrato)
        .OnComplete({&destination, [&destination] { destination.SetLocalScale(Vector3::One()); }});
}

void StarAnimationTest::ButtonClicked(Ref<GameObject> destination) {
    if (const auto flights = GenericAnimation::Instance) {
        flights->StartAnimation(SpriteTypes::Star, gameObject, destination, kPoolSize);
    }
}

}  // namespace brix
