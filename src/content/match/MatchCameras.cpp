#include "content/match/MatchCameras.h"

#include "content/stadium/Stadium.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "game/match/cameras/CameraController.h"
#include "game/match/cameras/CameraController3.h"
#include "game/match/cameras/SightScreenController.h"
#include "game/match/cameras/StadiumController.h"

namespace brix {
namespace {

struct Viewpoint {
    Vector3 position;
    /// Degrees below the horizon, looking up the pitch at the striker.
    float tilt;
};

/// High over the bowler's end, and low enough to pass under the roof when it backs away from a straight six.
constexpr Viewpoint kHitView{{0, 8.5F, 30}, 14};
/// Steep enough to lift the shortest ball's marker clear of the bottom bar, and to drop the sight screen's text from
/// behind the top one.
constexpr Viewpoint kTwoPlayerView{{0, 4.5F, 28}, 8.6F};
constexpr Viewpoint kTwoPlayerWideView{{0, 5, 32}, 8};
/// Brisk enough to keep a square cut in the picture at 4:3.
constexpr float kFollowSpeed = 4;
/// The camera backs away from a straight hit early, so that it never looks straight down, and stops short of the
/// stands.
constexpr float kBacksAwayFromZ = 16;
constexpr float kBacksAwayToZ = 28;
/// Slow enough to stay behind the bowler all the way in, so that the batter sees him run up and let go.
constexpr float kDeliveryGlideSeconds = 3.3F;

GameObject& AddPoint(GameObject& rig, const char* name, Viewpoint view = {}) {
    GameObject& point = rig.AddChild(name);
    point.SetLocalPosition(view.position);
    point.SetLocalEulerAngles({view.tilt, 180, 0});
    return point;
}

template <class Controller>
Controller& AddRig() {
    GameObject& rig = GameObject::Create("CameraRig");
    auto& controller = rig.Add<Controller>();
    controller.mainCamera = rig.AddChild("Main Camera").Add<Camera>();
    controller.bowlingPoint = AddPoint(rig, "BowlingPoint", kTwoPlayerView);
    controller.battingPoint = AddPoint(rig, "BattingPoint", kTwoPlayerView);
    controller.ball3Point = AddPoint(rig, "Ball3Point", kHitView);
    controller.cameraFollowSpeed = kFollowSpeed;
    controller.minball3ZThreshold = kBacksAwayFromZ;
    controller.maxBall3ZThreshold = kBacksAwayToZ;
    return controller;
}

}  // namespace

Camera& AddCareerCamera() {
    auto& controller = AddRig<CameraController>();
    controller.cameraAnimationTime = kDeliveryGlideSeconds;
    return *controller.mainCamera;
}

Camera& AddTwoPlayerCamera() {
    auto& controller = AddRig<CameraController3>();
    controller.bowlingInputPos = AddPoint(*controller.gameObject, "BowlingInputPos", kTwoPlayerView);
    controller.bowlingZoonOutPoint = AddPoint(*controller.gameObject, "BowlingZoomOutPoint", kTwoPlayerWideView);
    return *controller.mainCamera;
}

void AddStadiumControllers(const Stadium& stadium, GameObject& ground) {
    auto& sizer = stadium.root->Add<StadiumController>();
    sizer.trainingStadium = stadium.bowl;
    sizer.stadiumCollider = ground;
    sizer.crowd = stadium.crowd;
    sizer.pitch = stadium.pitch;
    stadium.sightScreenText->gameObject->Add<SightScreenController>();
}

}  // namespace brix
