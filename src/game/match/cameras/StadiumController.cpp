/*
 * Scales the stadium, its collider and the crowd alike, so that the collider keeps matching what
 * is seen, and gives the pitch its own scale and place.
 */
#include "game/match/cameras/StadiumController.h"

#include "engine/scene/GameObject.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

constexpr bool kIsStandardGround = HalvaneConfig::STADIUM_SCALE == 1;
// Every stadium scale other than 1 gets the same pitch values.
constexpr float kPitchScale = kIsStandardGround ? 1 : 0.66F;
constexpr Vector3 kPitchPosition{0, 0, kIsStandardGround ? 6.67F : 4.56F};

}  // namespace

void StadiumController::OnStart() {
    for (const auto& part : {trainingStadium, stadiumCollider, crowd}) {
        part->SetLocalScale(Vector3::One() * HalvaneConfig::STADIUM_SCALE);
    }
    pitch->SetLocalScale(Vector3::One() * kPitchScale);
    pitch->SetLocalPosition(kPitchPosition);
}

}  // namespace brix
