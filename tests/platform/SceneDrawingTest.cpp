/*
 * Renders small scenes through the real view and checks where colours land against where the
 * camera projects the same world points. The fixture sets up the camera, sky and grass; tests add
 * objects with Place, capture a picture and compare FindPatch with PixelOf. Flat, unlit colours
 * and no fog keep pixels close to the colours asked for, which the search by colour relies on. One
 * test counts draw calls instead of pixels, and the last checks which steps throw when an asset
 * cannot be used.
 */
#include "ViewTest.h"

#include "engine/animation/Animator.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "platform/PlatformError.h"

namespace brix {
namespace {

constexpr Color kGrass{0, 1, 0};
constexpr Color kSky{0, 0, 1};
constexpr Color kRed{1, 0, 0};

MaterialPtr Flat(Color color) {
    return std::make_shared<Material>(Material{.color = color, .unlit = true});
}

// Lighting changes how strong the red is, so lit figures are found by proportion and not by an
// exact colour. Pure grass and sky have no red and fail the first condition.
bool IsReddish(Color seen) {
    return seen.r > 0.1F && seen.r > 2 * seen.g;
}

/// Flat grass under a flat sky, seen along -z as in a match.
class SceneDrawing : public ViewTest {
protected:
    SceneDrawing() {
        camera.gameObject->SetPosition({0, 2, 6});
        camera.gameObject->LookAt({0, 1, 0});
        auto& environment = GameObject::Create("Sky").Add<Environment>();
        environment.sky = {{0, kSky}};
        // Fog would tint colours with distance and take them out of reach of the exact colour
        // search.
        environment.fogStrength = 0;
        Place({}).Add<MeshRenderer>(Primitives::Disc(30), Flat(kGrass));
    }

    static GameObject& Place(Vector3 position) {
        GameObject& object = GameObject::Create("Thing");
        object.SetPosition(position);
        return object;
    }

    Vector2 PixelOf(Vector3 world) const {
        const Vector2 pixel = camera.WorldToScreen(world).XY() * Display::PixelsPerUnit();
        // Screen points count upwards from the bottom, pictures downwards from the top: at a
        // height of 720, a point 200 pixels up lies at y = 520.
        return {pixel.x, Display::PixelSize().y - pixel.y};
    }

    Camera& camera = GameObject::Create("Camera").Add<Camera>();
};

TEST_F(SceneDrawing, AFigureIsLitShadowedAndAnimatedAtEverySize) {
    auto& sun = GameObject::Create("Sun").Add<Light>();
    // The light falls at 45 degrees towards +x, so a point at height h throws its shadow h further
    // along x. The middle of the body, 1.1 up, is therefore expected to shade the ground around x
    // = 1.1.
    sun.gameObject->SetEulerAngles({45, 90, 0});
    sun.castsShadows = true;

    const auto model = Model::Load("models/bowler.glb");
    const auto materials = model->CopyMaterials();
    for (const MaterialPtr& material : materials) *material = {.color = kRed};
    GameObject& figure = model->Instantiate(nullptr, materials);
    const std::string firstBone = figure.GetInChildren<SkinnedMeshRenderer>()->bones.front()->name;
    // Read before the animator is added, so the clip starts from the bone's resting place and
    // lifts it by exactly one unit in one second.
    const Vector3 start = figure.FindDescendant(firstBone)->LocalPosition();
    const auto hop = std::make_shared<AnimationClip>(AnimationClip{
        .length = 1, .positions = {{.node = firstBone, .times = {0, 1}, .values = {start, start + Vector3::Up()}}}});
    auto& animator = figure.Add<Animator>();

    for (const platform::PixelSize size : {platform::PixelSize{1280, 720}, {1024, 768}, {2340, 1080}}) {
        SCOPED_TRACE(size.width);
        // A new controller starts the hop afresh for each size; otherwise the body would not be
        // back at its starting height after the Run(1) of the size before.
        animator.SetController(
            std::make_shared<AnimatorController>(AnimatorController{{{.states = {{.name = "Hop", .clip = hop}}}}}));
        Resize(size);
        const Bitmap picture = view.Capture();
        // The tolerance grows with the picture: 36 pixels at a height of 720, 54 at 1080.
        const float tolerance = static_cast<float>(size.height) / 20;
        ASSERT_EQ(picture.width, size.width);

        const Patch body = FindPatch(picture, IsReddish);
        EXPECT_LT(Distance(body.centre, PixelOf({0, 1.1F, 0})), tolerance);
        EXPECT_LT(FindPatch(picture, kSky).centre.y, body.centre.y);
        // Shadow is recognised as grass whose green has dropped from 1 to about 0.61, still with
        // next to no red.
        const Patch shadow = FindPatch(picture, [](Color c) { return c.r < 0.03F && std::abs(c.g - 0.61F) < 0.02F; });
        EXPECT_LT(Distance(shadow.centre, PixelOf({1.1F, 0, 0})), tolerance);
        EXPECT_LT(shadow.centre.x, body.centre.x) << "+x is to the left of this camera";

        Run(1);
        // After one second the clip has raised the body from 1.1 to 2.1.
        EXPECT_LT(Distance(FindPatch(view.Capture(), IsReddish).centre, PixelOf({0, 2.1F, 0})), tolerance);
    }

    // Counts just the strongly lit part of the figure, so that turning the sun off shows as a loss
    // of area even though the figure stays reddish.
    const auto isBright = [](Color seen) { return IsReddish(seen) && seen.r > 0.75F; };
    const int litArea = FindPatch(view.Capture(), isBright).area;
    sun.intensity = 0;
    EXPECT_LT(FindPatch(view.Capture(), isBright).area, litArea / 2);
}

TEST_F(SceneDrawing, EveryPrimitiveShowsItsFrontWhereTheCameraSaysItIs) {
    const Vector3 place{1.5F, 0.5F, 1};
    auto& renderer = Place(place).Add<MeshRenderer>(nullptr, Flat(kRed));
    // The half turn brings the front of the upright quad round to the camera, which stands on the
    // +z side; the shapes lying flat are seen from above.
    renderer.gameObject->SetEulerAngles({0, 180, 0});
    for (const MeshPtr& mesh : {Primitives::Quad({0.3F, 0.3F}), Primitives::GroundQuad({0.3F, 0.3F}),
                                Primitives::Ring(0.1F, 0.2F), Primitives::Sphere(0.2F)}) {
        renderer.mesh = mesh;
        EXPECT_LT(Distance(FindPatch(view.Capture(), kRed).centre, PixelOf(place)), 2);
    }
    // The screen point must carry its depth as well, or the way back could not end at the same
    // place.
    EXPECT_LT(Distance(camera.ScreenToWorld(camera.WorldToScreen(place)), place), 0.001F);

    // From within, a solid with all its faces turned outwards shows nothing.
    renderer.gameObject->SetPosition(camera.gameObject->Position());
    // The camera now sits at the middle of the renderer, and each solid is big enough to enclose
    // it.
    for (const MeshPtr& mesh : {Primitives::Sphere(1), Primitives::Cylinder(1, 2), Primitives::Box({2, 2, 2})}) {
        renderer.mesh = mesh;
        EXPECT_EQ(FindPatch(view.Capture(), kRed).area, 0);
    }
}

TEST_F(SceneDrawing, WhatIsHiddenOnAnotherLayerOrOutOfViewIsNotDrawn) {
    const auto calls = [this] {
        view.Present();
        return view.LastCounts().calls;
    };
    // The grass and the sky cost calls of their own, so later counts are compared with this one.
    const int empty = calls();
    auto& ball = Place({0, 1, 0}).Add<MeshRenderer>(Primitives::Sphere(0.2F), Flat(kRed));
    EXPECT_EQ(calls(), empty + 1);
    ball.SetEnabled(false);
    EXPECT_EQ(calls(), empty);
    ball.SetEnabled(true);
    ball.layer = 3;
    EXPECT_EQ(calls(), empty);
    // Back on the drawn layer first, so that the position alone can be what hides the ball.
    ball.layer = kWorldLayer;
    ball.gameObject->SetPosition({9, 1, 0});
    EXPECT_EQ(calls(), empty);
}

TEST_F(SceneDrawing, TextAndParticlesComeAndGo) {
    auto& text = Place({0, 1.5F, 0}).Add<WorldText>();
    text.gameObject->SetEulerAngles({0, 180, 0});
    text.color = kRed;
    // The W has far more ink than the full stop, so the red centre lies left of the middle.
    // Mirrored text would put it on the right.
    text.text = "W   .";
    EXPECT_LT(FindPatch(view.Capture(), kRed).centre.x, PixelOf({0, 1.5F, 0}).x - 10) << "it reads from the left";
    // Emptied so that its red is not counted with the particles.
    text.text.clear();

    auto& burst = Place({0, 1.5F, 0}).Add<ParticleSystem>();
    burst.style = {.shape = ParticleStyle::Shape::Flake, .colors = {kRed}};
    Run(0.5);
    EXPECT_GT(FindPatch(view.Capture(), IsReddish).area, 100);
    // By 1.1 seconds in all, the burst must have faded and stopped by itself.
    Run(0.6);
    EXPECT_EQ(FindPatch(view.Capture(), IsReddish).area, 0);
    EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(SceneDrawing, AMissingAssetIsAnError) {
    EXPECT_ANY_THROW(Model::Load("models/none.glb"));
    EXPECT_ANY_THROW(Model::Load("shaders/surface.vert"));
    // Adding the renderer must succeed even with a texture that does not exist; the error comes
    // when the picture is drawn.
    Place({}).Add<MeshRenderer>(Primitives::Sphere(1), Material::Overlay(kRed, Texture{"none"}));
    EXPECT_THROW(view.Capture(), platform::PlatformError);
}

}  // namespace
}  // namespace brix
