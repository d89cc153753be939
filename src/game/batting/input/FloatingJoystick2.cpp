#include "game/batting/input/FloatingJoystick2.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/effects/HapticsManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

/// The base's size, and its centre as seen from the finger, for first drags from one angle up to another.
struct Shape {
    ShotType shot;
    float fromAngle;
    float toAngle;
    Vector2 size;
    Vector2 offset;
};

constexpr float kAnyAngle = 361;

// clang-format off
constexpr Shape kFrontCameraShapes[] = {
    {ShotType::Pulls,        0,        30, {400, 400}, { 200,  200}},
    {ShotType::Pulls,       30,        50, {400, 400}, { 200,  150}},
    {ShotType::Pulls,       50,        86, {400, 400}, { 200,  100}},
    {ShotType::Pulls,       86,       150, {400, 400}, { 200,   50}},
    {ShotType::Pulls,      150,       160, {450, 400}, { 225, -200}},
    {ShotType::Cuts,       220,       230, {450, 400}, {-225, -150}},
    {ShotType::Cuts,       230,       275, {400, 400}, {-200,    0}},
    {ShotType::Cuts,       275,       290, {400, 400}, {-200,   50}},
    {ShotType::Cuts,       290,       360, {400, 400}, {-200,  100}},
    {ShotType::Drives,       0, kAnyAngle, {500, 300}, {   0, -150}},
    {ShotType::PullDrives,   0, kAnyAngle, {500, 300}, {   0, -150}},
    {ShotType::CutDrives,    0, kAnyAngle, {500, 300}, {-200, -150}},
};
constexpr Shape kRearCameraShapes[] = {
    {ShotType::Pulls,        0, kAnyAngle, {500, 600}, {-250,    0}},
    {ShotType::Cuts,         0, kAnyAngle, {400, 450}, { 200,    0}},
    {ShotType::Drives,       0, kAnyAngle, {600, 400}, {   0,  200}},
    {ShotType::PullDrives,   0, kAnyAngle, {600, 400}, {   0,  200}},
    {ShotType::CutDrives,    0, kAnyAngle, {600, 400}, {   0,  200}},
};
// clang-format on

void SetSprite(const RectTransform& rect, const Sprite& sprite) {
    if (Image* image = rect.gameObject->Get<Image>()) image->sprite = sprite;
}

}  // namespace

void FloatingJoystick2::OnStart() {
    Joystick::OnStart();
    background->SetAnchoredPosition(defaultPosition);
    ListenUntilDestroyed(this, EventID::TUTORIAL_STAGE_COMPLETED, &FloatingJoystick2::SimulateOnPointerUp);
}

void FloatingJoystick2::Press(const PointerEvent& event) {
    currentEventData = event.Live();
    PlaceBase(event.position);
    picked.reset();
    Joystick::Press(event);
    UpdateJoystickSprite(backgroundSprite[0], handleSprite[1]);
    UpdateHandleSize(kPressedHandleSize);
    if (HapticsManager::instance) HapticsManager::instance->DoHapticsOnInputGettingSelected();
}

void FloatingJoystick2::Drag(const PointerEvent& event) {
    // Each report in turn, whenever it is handed out: the same reports pick the same place at any frame rate.
    const std::deque<FingerPath::Report>& reports = Path().Reports();
    // Moves that share the stamp of the pick's report are one with it: the last of them tells where the finger was.
    const bool isPickedNow = picked && !reports.empty() && picked->reportedAt == reports.back().time;
    if (isHeld && (!picked || isPickedNow) && reports.size() > 1 && FromCentre(event.position).Length() > pickLength) {
        const FingerPath::Report& here = reports.back();
        if (!picked) {
            const auto [crossed, place] = Crossing(reports[reports.size() - 2], here);
            picked = Picked{.time = crossed, .place = place, .reportedAt = here.time};
        }
        // The pace is taken over several of a fast screen's reports, so that stamps of whole milliseconds and moves
        // taken in together count for little, but only over the way that the path knows: not before the finger's
        // last rest, nor on the way into the first report after it, whose set-off the path guesses.
        const std::size_t first = Path().FirstSinceRest(reports.size() - 1);
        const FingerPath::Report& rest = reports[first - 1];
        const bool isGuessed = Path().IsSetOffGuessed(first);
        const double known = isGuessed ? reports[first].time : reports[first].setOff;
        if (here.time - kPaceSpan >= known) {
            picked->paceFrom = {here.time - kPaceSpan, Path().At(here.time - kPaceSpan)};
        } else {
            // From the first report after the rest (or the moves that share the press's stamp) where the set-off is
            // guessed, else from the report that the finger set off from.
            picked->paceFrom = {known, isGuessed ? reports[first].place : rest.place};
        }
        // A drag picked just after its rest has its pace from the reports that follow, as they come; meanwhile it
        // has that of the way since the finger set off, or as the path guesses it.
        TakePace(here.time > known ? picked->paceFrom : std::pair{reports[first].setOff, rest.place}, here);
    } else if (isHeld && picked && (!picked->isPaceKnown || picked->paceTo == reports.back().time) &&
               reports.size() > 1) {
        // Only moves complete it: the shape's own call after a lift, which comes in the same frame at some rates and
        // not at others, would take it on to where the finger lifted.
        const FingerPath::Report& here = reports.back();
        if (here.time - reports[reports.size() - 2].time > kLongestTouchGap) {
            picked->isPaceKnown = true;  // It rested before its way told the whole span.
        } else if (here.time > picked->paceFrom.first) {
            TakePace(picked->paceFrom, here);
        }
    }
    Joystick::Drag(event);
}

void FloatingJoystick2::TakePace(std::pair<double, Vector2> from, const FingerPath::Report& to) {
    // Stamps of whole milliseconds: a screen's reports a span apart may be stamped a millisecond less.
    constexpr double kStampSlack = 0.001;
    picked->way = to.place - from.second;
    picked->took = to.time - from.first;
    picked->paceTo = to.time;
    // Moves that share the stamp of the report that ends the span tell where the finger was at its end.
    picked->isPaceKnown = to.time - picked->paceFrom.first >= kPaceSpan - kStampSlack;
}

std::optional<Vector2> FloatingJoystick2::PickPlace() const {
    return picked ? std::optional(picked->place) : std::nullopt;
}

std::optional<StickPick> FloatingJoystick2::Pick() const {
    if (!picked) return std::nullopt;
    const Vector2 radius = background->Size() / 2;
    const float moved = Vector2{picked->way.x / radius.x, picked->way.y / radius.y}.Length();
    // No report still to come can tell more once the finger has lifted or rested.
    const bool isKnown = picked->isPaceKnown || Path().KnownUntil(Time::RealNow()) > Path().Reports().back().time;
    return StickPick{FromCentre(picked->place), picked->time,
                     picked->took > 0 ? moved / static_cast<float>(picked->took) : 0, isKnown};
}

std::pair<double, Vector2> FloatingJoystick2::Crossing(const FingerPath::Report& inside,
                                                       const FingerPath::Report& past) const {
    // The path goes straight from one report to the next, so it crosses once. Both are halved down to well under a
    // microsecond and a hundredth of a unit, so that they hang on the finger and not on its reports. The place is
    // found on the way between the two: a move with the press's stamp jumps there at the press.
    constexpr int kHalvings = 40;
    const auto isPast = [this](Vector2 place) { return FromCentre(place).Length() > pickLength; };
    double from = inside.time;
    double to = past.time;
    float near = 0;
    float far = 1;
    for (int halving = 0; halving < kHalvings; ++halving) {
        const double middle = (from + to) / 2;
        (isPast(Path().At(middle)) ? to : from) = middle;
        const float share = (near + far) / 2;
        (isPast(Lerp(inside.place, past.place, share)) ? far : near) = share;
    }
    return {to, Lerp(inside.place, past.place, far)};
}

Vector2 FloatingJoystick2::FromCentre(Vector2 place) const {
    const Vector2 offset = place - background->gameObject->Position().XY();
    const Vector2 radius = background->Size() / 2;
    return {offset.x / radius.x, offset.y / radius.y};
}

void FloatingJoystick2::LetGo() {
    picked.reset();
    Joystick::LetGo();
}

void FloatingJoystick2::Release(const PointerEvent& event) {
    Joystick::Release(event);
    // A picked shot is read against the base where the finger was pressed, and puts it back at rest once it is set.
    if (!picked) background->SetAnchoredPosition(defaultPosition);
    UpdateJoystickSprite(backgroundSprite[0], handleSprite[0]);
    UpdateHandleSize(kRestingHandleSize);
}

void FloatingJoystick2::UpdateJoystickShape(ShotType shotType, float angle, Vector2 place) {
    using Shapes = std::span<const Shape>;
    Vector2 offset;
    for (const Shape& shape : HalvaneConfig::USE_FRONT_CAM ? Shapes(kFrontCameraShapes) : Shapes(kRearCameraShapes)) {
        if (shape.shot != shotType || angle < shape.fromAngle || angle >= shape.toAngle) continue;
        background->SetSize(shape.size);
        offset = shape.offset;
    }
    PlaceBase(place, offset);
    Drag(*currentEventData);
}

void FloatingJoystick2::ResetJoystickShape(bool keepsBase) {
    if (!IsHeld() && !keepsBase) background->SetAnchoredPosition(defaultPosition);
    background->SetSize({kRestingBaseSize, kRestingBaseSize});
    UpdateHandleSize(kRestingHandleSize);
}

void FloatingJoystick2::UpdateJoystickSprite(const Sprite& bg, const Sprite& handleImage) {
    SetSprite(*background, bg);
    SetSprite(*handle, handleImage);
}

void FloatingJoystick2::UpdateHandleSize(float size) {
    handle->SetSize({size, size});
}

void FloatingJoystick2::PassSpriteReference(const StickSprites& backgrounds, const StickSprites& handles) {
    backgroundSprite = backgrounds;
    handleSprite = handles;
}

}  // namespace brix
