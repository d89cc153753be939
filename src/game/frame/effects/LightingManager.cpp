/*
 * Puts its own object and two lights at fixed positions and angles on creation. Nothing here
 * watches USE_FRONT_CAM, so a change of it takes effect only when UpdateAllLights is called again.
 */
#include "game/frame/effects/LightingManager.h"

#include "engine/scene/GameObject.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

struct Placement {
    Vector3 position;
    Vector3 rotation;
};

constexpr Placement kParent{{-0.28F, 0, 0}, {0, 0, 0}};
constexpr Placement kLight1{{0.14F, 17.7F, 2.2F}, {91, 0, 0}};
constexpr Placement kLight2Front{{0, 15.8F, -4.54F}, {0, 180, 0}};
// Shares the front position; only the second angle differs, 13.17 instead of 180.
constexpr Placement kLight2Keeper{kLight2Front.position, {0, 13.17F, 0}};

void Place(GameObject& object, const Placement& placement) {
    object.SetPosition(placement.position);
    object.SetEulerAngles(placement.rotation);
}

}  // namespace

void LightingManager::UpdateAllLights() {
    Place(*gameObject, kParent);
    Place(*light1, kLight1);
    Place(*light2, HalvaneConfig::USE_FRONT_CAM ? kLight2Front : kLight2Keeper);
}

}  // namespace brix
