/*
 * Draws a help film from a clip key instead of decoding a video. The key names the control scheme
 * and the stage, the stage leads to a Film, and the Film gives the swing. ReleasePicture sets up
 * the gesture and the knob for the current clip; after that OnLateUpdate poses the knob, bat, ball
 * and spark from the gesture's clock, so they cannot drift apart.
 */
#include "content/screens/tutorial/GestureVideoPlayer.h"

#include <algorithm>

#include "content/screens/tutorial/GestureLoop.h"
#include "content/theme/Kit.h"
#include "engine/ui/Mask.h"
#include "game/frame/util/StringExtensions.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

using namespace ui;

struct Film {
    ShotType shot;
    const char* name;
    /// Of the hand.
    Vector2 sweep;
    /// Where the bat is held, and its turn from hanging straight down at the start and the end of the swing.
    Vector2 grip;
    float backlift;
    float finish;
    /// Canvas units a second.
    Vector2 ballVelocity;
};

// Angles are in degrees, positive anticlockwise from hanging down. The ball's sideways velocity
// has the sign of `finish`, so it leaves towards the side where the bat ends. The first entry is
// also the fallback in FilmOf.
constexpr Film kFilms[] = {
    {ShotType::Drives, "drive", {0, -1}, {0, 62}, 100, -100, {-420, 150}},
    {ShotType::Cuts, "cut", {-1, 0}, {30, 62}, 70, -110, {-460, -40}},
    {ShotType::Pulls, "pull", {1, 0}, {-30, 62}, -70, 110, {460, 120}},
};

constexpr char kSinglePrefix[] = "single/";
constexpr char kButtonsPrefix[] = "buttons/";
constexpr float kStickRadius = 80;
constexpr float kBatLength = 150;
/// From the grip to the middle of the blade.
constexpr float kSweetSpot = 112;
/// The bat's picture leans by this much.
constexpr float kBatLean = 42;
constexpr float kSparkSeconds = 0.3F;

int StageShown(const VideoClip& clip) {
    // "single/3" gives 3. A key without a slash is parsed whole, because npos + 1 wraps to 0.
    return StringExtensions::ToInt(clip.key.substr(clip.key.find('/') + 1));
}

const Film& FilmOf(const VideoClip& clip) {
    const Film* film = std::ranges::find(kFilms, BattingStage::TaughtShot(StageShown(clip)), &Film::shot);
    return film == std::end(kFilms) ? kFilms[0] : *film;
}

}  // namespace

GestureVideoPlayer& GestureVideoPlayer::Add(GameObject& screen) {
    auto& player = screen.Add<GestureVideoPlayer>();

    const BoxStyle grass{.radius = 18, .top = Color::Hex(0x2B8A43), .bottom = Color::Hex(0x4DBB5E)};
    // A square of 270 on the right; the stick gets the remaining 250 on the left. The masks cut
    // off what leaves either part, such as the ball in flight.
    GameObject& field = *AddBox(screen, RightStrip(0, kSize.y), grass).gameObject;
    field.Add<Mask>();
    player.spark = AddPicture(field, Sized(130, 130), "fx/burst", kYellow);
    player.ball = AddPicture(field, Sized(44, 44), "icons/ball_white");
    // A node without size at the handle, so that turning it swings the bat about the grip. The
    // picture hangs below it, turned by kBatLean to stand upright.
    player.bat = AddNode(field, "Grip", Sized(0, 0));
    AddPicture(player.bat, Center(0, 14 - kBatLength / 2, kBatLength, kBatLength), "icons/bat")
        .gameObject->SetLocalEulerAngles({0, 0, kBatLean});

    GameObject& stick = AddNode(screen, "Stick", LeftStrip(0, kSize.x - kSize.y));
    stick.Add<Mask>();
    AddPicture(stick, Sized(2.3F * kStickRadius, 2.3F * kStickRadius), "sticks/base");
    player.knob = AddPicture(stick, Sized(kStickRadius, kStickRadius), "sticks/knob");
    player.gesture = GestureLoop::Add(stick, 110);
    return player;
}

VideoClip GestureVideoPlayer::ClipOf(int shotStage, bool isSingleJoystick) {
    return {(isSingleJoystick ? kSinglePrefix : kButtonsPrefix) + std::to_string(shotStage)};
}

void GestureVideoPlayer::ReleasePicture() {
    const Film& film = FilmOf(clip);
    gesture->from = film.sweep * -kStickRadius;
    // The ball's level tilts the end of the sweep, and normalizing keeps that end on the stick's
    // rim. For a cut the hand starts at (80, 0); a level of 0 ends it at (-80, 0), a level of 1
    // near (-57, 57).
    gesture->to = (film.sweep + Vector2{0, BattingStage::BallLevel(StageShown(clip))}).Normalized() * kStickRadius;
    gesture->Restart();
    knob->sprite = {clip.key.starts_with(kButtonsPrefix) ? std::string("sticks/") + film.name : "sticks/knob"};
    knob->gameObject->SetLocalScale({-1, 1, 1});
}

void GestureVideoPlayer::OnLateUpdate() {
    const Film& film = FilmOf(clip);
    knob->GetRect().SetAnchoredPosition(gesture->Fingertip());
    bat->SetLocalPosition(Vector3::From(film.grip));
    bat->SetLocalEulerAngles({0, 0, math::Lerp(film.backlift, film.finish, gesture->Progress())});

    // SinceMidway is 0 when Progress is one half, and then the bat is at the mean of its two
    // angles. For the cut that is -20 degrees, which puts the contact near (-8, -43).
    const Quaternion atContact = Quaternion::Euler(0, 0, (film.backlift + film.finish) / 2);
    const Vector2 contact = film.grip + (atContact * Vector3{0, -kSweetSpot, 0}).XY();
    const float flown = gesture->SinceMidway();
    // Until contact the ball waits at the meeting point; the clamp keeps negative time from moving
    // it backwards.
    ball->GetRect().SetAnchoredPosition(contact + film.ballVelocity * std::max(flown, 0.0F));
    spark->GetRect().SetAnchoredPosition(contact);
    spark->color.a = flown < 0 ? 0 : math::Clamp01(1 - flown / kSparkSeconds);
}

}  // namespace brix
