#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/delivery/ball/FakeCollisionType.h"

namespace brix {

class Payload;

/// The box of one assist volume by difficulty: 0 is easy, 1 normal.
struct FakeColliderDifficultyData {
    Ref<Collider> collider;
    std::vector<Vector3> center;
    std::vector<Vector3> size;
};

/// Sizes the contact-assist volumes for the level, and records the first kind of volume that each delivery enters.
class FakeColliderController : public Component {
public:
    static inline Ref<FakeColliderController> instance;

    std::vector<FakeColliderDifficultyData> fakeColliderDifficultyDatas;
    bool isFakeColliderTriggered = false;
    FakeCollisionType fakeCollisionType = FakeCollisionType::FC_None;

    void SetColliderDifficulty(int index);
    void Reset();
    static void ToggleFakeColliders(bool flag, GameObject& volume);
    void ToggleFakeCollisionTriggeredVar(bool flag) { isFakeColliderTriggered = flag; }

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;

    void Callback_Innings_Start();
    void Callback_Fake_Collider_Triggered(const Payload& kind);
};

}  // namespace brix
