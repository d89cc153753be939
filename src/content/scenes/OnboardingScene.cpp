#include "content/scenes/OnboardingScene.h"

#include <cmath>

#include "content/match/BallTracer.h"
#include "content/match/Ground.h"
#include "content/match/MatchField.h"
#include "content/match/Striker.h"
#include "content/match/Tuning.h"
#include "content/rigs/BatsmanRig.h"
#include "content/rigs/Props.h"
#include "content/rigs/StateMachine.h"
#include "content/screens/tutorial/BattingTutorialScreen.h"
#include "content/theme/Theme.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/batting/input/Joystick.h"
#include "game/frame/audio/HalvOnboardingBGHandler.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/tutorial/batting/TutorialController.h"
#include "game/tutorial/batting/TutorialHapticsManager.h"
#include "game/tutorial/batting/TutorialSoundManager.h"
#include "game/tutorial/batting/world/SceneObjectLoader.h"
#include "game/tutorial/batting/world/TutorialBall2Controller.h"
#include "game/tutorial/batting/world/TutorialBall3Controller.h"
#include "game/tutorial/batting/world/TutorialBatCollider.h"
#include "game/tutorial/batting/world/TutorialBatController2.h"
#include "game/tutorial/batting/world/TutorialBatsmanAppearanceHandler.h"
#include "game/tutorial/batting/world/TutorialBatsmanMovement.h"
#include "game/tutorial/batting/world/TutorialBatsmanMovementGuides.h"
#include "game/tutorial/batting/world/TutorialCamera.h"
#include "game/tutorial/batting/world/TutorialExtraGravity.h"
#include "game/tutorial/batting/world/TutorialOffsetArrow.h"
#include "game/tutorial/batting/world/TutorialSightScreenController.h"

namespace brix {
namespace {

constexpr Color kMarkColor = Color::Hex(0xFF3B30);
/// The middle of the batsman's soles in his stance, from his carrier: where the player sees him stand once he has
/// stopped.
constexpr Vector3 kSolesFromCarrier{-0.31F, 0, 0.04F};
/// The waiting ball is larger than in a match, as it is there to be looked at.
constexpr float kBallEnlargement = 1.15F;

void BuildGround(GameObject& root) {
    const Ground ground = Ground::Add(root);
    Rigs::AddStumps(&root, "StrikerStumps").gameObject->SetLocalPosition({0, 0, Tuning::Get().stumps.strikerZ});
    const Ref<WorldText> greeting = ground.stadium.sightScreenText;
    greeting->gameObject->Add<TutorialSightScreenController>().text = greeting;
}

void AddCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.Add<Camera>().fieldOfView = 48;
    auto& camera = object.Add<TutorialCamera>();
    camera.startPosition = {3.2F, 1.6F, -10.5F};
    camera.startEulerRotation = {-3, 186, 0};
    // Both close views leave room above the batsman for the coach.
    camera.footworkView = {{0, 3, 6.4F}, {18, 180, 0}, 36};
    camera.battingView = {{-0.3F, 2.05F, 7}, {8, 180, 0}, 27};
    camera.cameraFollowSpeed = 12;
}

/// The first ball's way from the bowler's end: it pitches short of the batsman and stops where a drive meets it.
Vector3 FirstDeliveryAt(float share) {
    constexpr Vector3 kRelease{0.48F, 2.04F, 13.26F};
    constexpr Vector3 kWaiting{0.1F, 0.65F, 1.12F};
    constexpr float kPitchesAt = 0.8F;
    constexpr float kOnGround = 0.09F;
    const float way = Eased(Ease::OutSine, share);
    const float fall = way / kPitchesAt;
    const float rise = Eased(Ease::OutQuad, math::InverseLerp(kPitchesAt, 1, way));
    const float height =
        way < kPitchesAt ? math::Lerp(kRelease.y, kOnGround, fall * fall) : math::Lerp(kOnGround, kWaiting.y, rise);
    return Lerp(kRelease, kWaiting, way).WithY(height);
}

ControllerPtr FirstDelivery() {
    // Over just before the ball is frozen, so that it waits in the same place at any frame rate.
    constexpr float kSeconds = 1.25F;
    AnimationClip flight{.name = "FirstDelivery", .length = kSeconds};
    flight.positions.push_back({.node = TutorialBatCollider::kBallName, .function = [](float time, const Animator&) {
                                    return FirstDeliveryAt(time / kSeconds);
                                }});
    Rigs::StateMachine machine;
    machine.Add("Idle", nullptr, {}, 0);
    machine.Add("Delivery", std::make_shared<AnimationClip>(std::move(flight)),
                {TutorialBall2Controller::kDeliveryTrigger}, 0);
    return machine.Build();
}

void AddWaitingBall(GameObject& root) {
    // Its pulse swells it to a scale of 10.
    constexpr float kRestScale = 7;
    constexpr Vector3 kUnderground{0, -5, 13};
    auto& controller = root.Add<TutorialBall2Controller>();
    controller.ball2 = root.AddChild("Ball2");
    GameObject& ball = controller.ball2->AddChild(TutorialBatCollider::kBallName);
    ball.SetLocalPosition(kUnderground);
    ball.SetLocalScale(Vector3::One() * kRestScale);
    Collider::AddSphere(ball, Tuning::Get().hitBall.radius / kRestScale);
    Rigs::AddBall(&ball, "Leather").gameObject->SetLocalScale(Vector3::One() * kBallEnlargement / kRestScale);
    controller._animator = controller.ball2->Add<Animator>();
    controller._animator->SetController(FirstDelivery());

    GameObject& halo = ball.AddChild("Halo");
    halo.SetLocalEulerAngles({90, 0, 0});
    halo.SetLocalScale(Vector3::One() / kRestScale);
    halo.Add<MeshRenderer>(Primitives::Ring(0.125F, 0.15F), Material::Overlay(ui::kYellow));
}

GameObject& AddStruckBall(GameObject& root) {
    const auto& tuning = Tuning::Get().hitBall;
    MeshRenderer& mesh = Rigs::AddBall(&root, "Ball3");
    GameObject& ball = *mesh.gameObject;
    ball.Add<BallTracer>(mesh);
    ball.SetActive(false);
    Collider::AddSphere(ball, tuning.radius).isTrigger = false;
    auto& body = ball.Add<Rigidbody>();
    body.mass = 3.5F;
    body.restitution = tuning.restitution;
    body.bounceGrip = tuning.bounceGrip;
    body.rollingDeceleration = tuning.rollingDeceleration;
    // Light enough to hang in the air, with the crowd behind it, for as long as the camera follows.
    body.useGravity = false;
    ball.Add<TutorialExtraGravity>().ballGravity = 5.5F;
    root.Add<TutorialBall3Controller>().ball3 = ball;
    return ball;
}

/// Faces the way the bat does, but always a little upwards, so that a beginner's shot is neither buried nor skied.
class Loft : public Component {
    void OnLateUpdate() override {
        constexpr float kLowest = 26;
        constexpr float kHighest = 32;
        const Vector3 face = gameObject->Parent()->Right();
        const float rise = math::Clamp(90 - Angle(face, Vector3::Up()), kLowest, kHighest);
        gameObject->SetEulerAngles({0, std::atan2(-face.z, face.x) * math::kRadToDeg, rise});
    }
};

/// Contact takes the stick away in mid-swing; this carries the batsman on to the end of his stroke.
class FollowThrough : public Component {
    void OnEnable() override {
        Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, [this](const Payload& pressed) {
            shot = pressed.Is<ShotType>() ? pressed.Get<ShotType>() : ShotType::None;
        });
        Listen(this, EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, [this] {
            const std::string family = shot == ShotType::Pulls ? "Pull" : (shot == ShotType::Cuts ? "Cut" : "Drive");
            gameObject->Get<Animator>()->SetTrigger(family + "FollowThru_0");
        });
    }

    ShotType shot = ShotType::None;
};

/// Switches the bat's trigger off from a hit until the next press: on its way back to rest the bat would otherwise hit
/// the next ball by itself.
class ArmedByPress : public Component {
    void OnEnable() override {
        Listen(this, EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, [this] { Arm(false); });
        Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, [this] { Arm(true); });
    }

    void Arm(bool isArmed) { gameObject->Get<Collider>()->SetEnabled(isArmed); }
};

void AddBatting(GameObject& root, const BatsmanRig& rig) {
    auto& controller = root.Add<TutorialBatController2>();
    controller.BatAnimator = rig.batAnimator;
    controller.BatsmanAnimator = rig.batsman.animator;
    controller.batFace = rig.batFace;
    controller.BatsmanPrefab = GameOverBatsman();

    rig.bat->Add<ArmedByPress>();
    auto& collider = rig.bat->Add<TutorialBatCollider>();
    collider.bat = rig.bat->AddChild("Loft").Add<Loft>().gameObject;
    collider.ball3 = AddStruckBall(root);
    rig.batsman.object->Add<FollowThrough>();
    root.Add<TutorialBatsmanAppearanceHandler>().handObject = rig.hands->gameObject;
}

/// A band on the ground from `from` to `to`, in x and z from its mark's middle, with square ends.
void AddBand(GameObject& mark, std::string name, Vector2 from, Vector2 to, float width, const MaterialPtr& paint) {
    constexpr float kThickness = 0.01F;
    const Vector2 way = to - from;
    const Vector2 middle = (from + to) / 2;
    GameObject& band = mark.AddChild(std::move(name));
    band.SetLocalPosition({middle.x, kThickness, middle.y});
    band.SetLocalEulerAngles({0, std::atan2(way.x, way.y) * math::kRadToDeg, 0});
    band.Add<MeshRenderer>(Primitives::Box({width, kThickness, way.Length()}), paint);
}

/// Covers `ground`, with x and z as the rectangle's x and y, and nothing outside it: all that the player sees of it
/// counts.
GameObject& AddMark(GameObject& root, Rect ground) {
    constexpr float kRim = 0.02F;
    constexpr float kStroke = 0.035F;
    GameObject& mark = root.AddChild("Mark");
    mark.SetLocalPosition({ground.Center().x, 0.03F, ground.Center().y});
    mark.AddChild("Fill").Add<MeshRenderer>(Primitives::GroundQuad(ground.Size()),
                                            Material::Overlay(Color::White().WithAlpha(0.7F)));
    auto paint = Material::Lit(kMarkColor);
    paint->unlit = true;
    // The rim lies just inside the edge, and the cross runs between the rim's inner corners.
    const Vector2 half = ground.Size() / 2;
    const Vector2 inner = half - Vector2{kRim, kRim};
    const Vector2 edge = half - Vector2{kRim, kRim} / 2;
    AddBand(mark, "Rim", {-half.x, -edge.y}, {half.x, -edge.y}, kRim, paint);
    AddBand(mark, "Rim", {-half.x, edge.y}, {half.x, edge.y}, kRim, paint);
    AddBand(mark, "Rim", {-edge.x, -half.y}, {-edge.x, half.y}, kRim, paint);
    AddBand(mark, "Rim", {edge.x, -half.y}, {edge.x, half.y}, kRim, paint);
    AddBand(mark, "Stroke", -inner, inner, kStroke, paint);
    AddBand(mark, "Stroke", {-inner.x, inner.y}, {inner.x, -inner.y}, kStroke, paint);
    return mark;
}

/// One white chevron that points up, on a clear ground.
BitmapPtr ChevronPicture() {
    constexpr int kSide = 64;
    constexpr float kHalfThickness = 12;
    Bitmap picture{kSide, kSide, {}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float middle = kHalfThickness + 2 + std::abs(static_cast<float>(x) - (kSide - 1) / 2.0F);
            const float cover = math::Clamp01(kHalfThickness - std::abs(static_cast<float>(y) - middle));
            picture.pixels.insert(picture.pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(cover * 255)});
        }
    }
    return std::make_shared<Bitmap>(std::move(picture));
}

/// A run of chevrons along its object's -y.
GameObject& AddArrow(GameObject& root) {
    GameObject& arrow = root.AddChild("Arrow");
    GameObject& strip = arrow.AddChild("Chevrons");
    strip.SetLocalEulerAngles({0, 0, 180});
    auto material = Material::Overlay(kMarkColor);
    material->bitmap = ChevronPicture();
    material->textureScale = {1, 3};
    strip.Add<MeshRenderer>(Primitives::Quad({0.3F, 0.75F}), material);
    strip.Add<TutorialOffsetArrow>();
    return arrow;
}

void BuildOnboardingScene() {
    GameObject& root = GameObject::Create("Onboarding");
    root.Add<TutorialController>();
    root.Add<TutorialSoundManager>();
    root.Add<TutorialHapticsManager>();
    root.Add<HalvOnboardingBGHandler>();
    root.Add<SceneObjectLoader>()._objectDictionary[OnboardingObjects::Stadium] = {{"Ground", &BuildGround}};
    AddMatchEffects(root);
    AddCamera();

    const BatsmanRig rig = Rigs::AddTutorialBatsman(&root);
    // Inside the box that he can walk in, so that the first step is no jump.
    rig.batsmanParent->SetLocalPosition({0.3F, 0, 0.6F});
    AddBatting(root, rig);
    AddWaitingBall(root);

    GameObject& soles = rig.batsmanParent->AddChild("Soles");
    soles.SetLocalPosition(kSolesFromCarrier);
    auto& guides = root.Add<TutorialBatsmanMovementGuides>();
    guides.batsmanParent = rig.batsmanParent;
    // Each mark is the ground that ends its walk, moved from under the carrier to under the soles.
    for (std::size_t walk = 0; walk < guides.movementAids.size(); ++walk) {
        Rect ground = TutorialBatsmanMovementGuides::WalkEnd(walk);
        ground.x += kSolesFromCarrier.x;
        ground.y += kSolesFromCarrier.z;
        guides.movementAids[walk] = AddMark(root, ground);
    }
    guides.arrow = AddArrow(root);

    auto& movement = root.Add<TutorialBatsmanMovement>();
    movement.batsmanParent = rig.batsmanParent;
    movement.animator = rig.batsman.animator;
    movement.fixedJoyStickBatsmanMovement =
        AddBattingTutorialScreen({soles, guides.movementAids[0], guides.movementAids[1]});
}

}  // namespace

void RegisterOnboardingScene() {
    Scenes::Register(kOnboardingScene, &BuildOnboardingScene);
}

}  // namespace brix
