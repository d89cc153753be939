#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/batting/bat/FaceOpening.h"
#include "game/delivery/ball/FakeCollisionType.h"
#include "game/frame/events/Payload.h"

namespace brix {

class Animator;
class Joystick;

/// Decides, once a delivery, that the ball is hit: when it has entered an assist volume and passes the bat. The kind of
/// volume gives the direction and the quality; the swipe, the delivery and the spot on the bat give the force.
///
/// It looks once a frame's animation has placed bat and ball, and meets the ball where it passed the bat within the
/// frame, with the bat placed, turned and its face open as the finger's path had the stick at that moment. A frame is
/// judged once that path is known up to its end: in the frame itself if a report after it has come, or a report or so
/// later.
class BatCollisionController : public Component {
public:
    static inline Ref<BatCollisionController> Instance;

    /// A clean drive or pull goes the way of its right axis, as the face sends it.
    Ref<GameObject> bat;
    Ref<GameObject> batTopRef;
    Ref<GameObject> batBottomRef;
    /// The volume that is kept level with the bat.
    Ref<GameObject> cutShotFollowerObj;
    /// Its right axis is where a clean cut flies off a fully open face.
    Ref<GameObject> directionCutsPerfectShot;
    // Edges leave along the up axes of these.
    Ref<GameObject> driveDirectionOE;
    Ref<GameObject> pullsDirectionOE;
    Ref<GameObject> cutsDirectionOE;
    Ref<GameObject> directionIE;
    float baseForce = 14;
    /// The swing of the bat that hits, and how far through its stroke that is, from 0 at the backlift to 1 at the far
    /// rim, or none while it is in no stroke: the face opens with its pace.
    Ref<Animator> swing;
    std::optional<float> (*sweepProgress)(const Animator& swing) = nullptr;

    /// The force that a swipe of that speed adds: 1 to 3.
    static float SwipeTerm(float swipeSpeed);

    /// With the face as it is now.
    void HitTheBall(Vector3 contactPoint);
    /// Announces the other phone's hit once the ball here has come as far.
    Routine WaitTillReachedBattingClientZ(Payload table);
    bool HasBall2ReachedContactPoint() const;
    /// The ball has come to the stumps: the frames still waiting for the finger's path are judged with the path as it
    /// stands, since a ball that passed the bat in them was met before it got there. Says whether that hit it.
    bool SettleBeforeTheStumps();

    void ToggleBall3TriggeredVar(bool flag) { isBall3Triggered = flag; }
    void ToggleIsTriggeredVar(bool flag) { isTriggered = flag; }
    void ToggleCheckJoystickSwipeDistanceVar(bool flag) { checkJoystickSwipeDistance = flag; }
    void ToggleCanTrackBall2(bool flag) { canTrackBall2 = flag; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Callback_Both_Ready_Delivery();
    void Callback_Bowler_At_Release_Frame();
    Routine MeasureStickPath();
    void LogStickPath() const;
    void Callback_Ball2_Input_Received(const Payload& key);
    void Callback_Ball3_Data_From_Opponent(const Payload& table);
    /// The ways that the bat sends the ball, as it and its markers point: the swing's line, a clean cut's off a fully
    /// open face, and each edge's. Each has a length of 1.
    struct Ways {
        Vector3 line;
        Vector3 openCut;
        Vector3 driveEdge;
        Vector3 pullEdge;
        Vector3 cutEdge;
        Vector3 insideEdge;
    };
    /// Where the ball is met, and the swing as it was then: the face, the swipe's term, the ways that the bat sends
    /// the ball and whether the ball came nearer the handle than the toe.
    struct Meeting {
        Vector3 point;
        BatFace face;
        float swipeTerm = 0;
        Ways ways;
        bool isNearHandle = false;
        /// On the real clock.
        double time = 0;
        /// The bat was in a stroke then, not at rest.
        bool isInStroke = false;
    };
    Meeting MeetingAt(Vector3 point) const;
    /// The sweep's progress at a moment of the real clock, which the face is judged on.
    struct SweepReading {
        double time = 0;
        std::optional<float> progress;
    };
    /// Where the bat's handle and toe are, the ways that it sends the ball, and the stick and the face's turn that put
    /// it there.
    struct BatPlace {
        Vector3 top;
        Vector3 bottom;
        Ways ways;
        Vector2 stick;
        Quaternion face;
        bool IsNearHandle(Vector3 point) const { return Distance(point, top) < Distance(point, bottom); }
        /// On the way from here to `next`, `share` of the way there: the bat moves and turns steadily within a frame.
        BatPlace Towards(const BatPlace& next, float share) const;
    };
    BatPlace PlaceOfTheBat() const;
    /// Where the bat would be, and its z, were the stick and the face as given, if the rig can place it so: in a match,
    /// while a shot is chosen.
    std::optional<std::pair<BatPlace, float>> PlaceAs(Vector2 stick, Quaternion turnedFace) const;
    /// The delivered ball and the bat as a frame left them, with the sweep then.
    struct Places {
        Vector3 ball;
        float batZ = 0;
        BatPlace bat;
        SweepReading sweep;
        /// The volumes had learnt of the ball by then.
        bool isArmed = false;
        /// How far the ball's clip had played then, in its lengths.
        float flight = 0;
    };
    /// The local shot stick, whose finger's path places the bat; none for the other phone's.
    static const Joystick* LocalStick();
    /// Up to when the shot stick's path is known for good.
    static double KnownUntil();
    /// Whether the stroke is under way at that moment: from where it set off until it was let go of.
    bool IsInStroke(double realTime) const;
    /// The sweep's progress at that moment, by the stick's path, or as the swing stands now without one.
    SweepReading SweepAt(double realTime) const;
    /// The bat at a moment between two frames: placed as the stick and the face's turn then put it, within a stroke,
    /// or on its way from one frame's place to the next.
    std::pair<BatPlace, float> BatAt(double realTime, const Places& before, const Places& after) const;
    /// Both at a moment between two frames.
    Places PlacesAt(double realTime, const Places& before, const Places& after) const;
    /// The ball `share` of the game's time from one frame to the next, where its clip put it then.
    Vector3 BallAt(float share, const Places& before, const Places& after) const;
    /// The face as the sweep had opened it at that moment, which is after the reports that it has been told of.
    BatFace FaceAt(double realTime) const;
    /// Tells the face of the reports of the finger up to that moment.
    void FeedFace(double until);
    /// Tells `opening` of the reports of the finger after `from` and up to `until`.
    void Feed(FaceOpening& opening, double from, double until) const;
    /// The assist path: hits the ball once it is in a volume and has passed the bat.
    void FollowBall2(const Places& now);
    /// Judges the span from one frame to the next, if the finger's path is known far enough, and says whether it did:
    /// to the span's end, or to where the ball passed the bat.
    bool Judge(const Places& before, const Places& after, bool isSettled = false);
    /// Where the ball passed the bat between two frames, if it did, with the swing as it was at that moment.
    std::optional<Meeting> CrossingBetween(const Places& before, const Places& after) const;
    /// Where the ball passed the bat on the way from one place of both to the next, if it did.
    std::optional<Meeting> Crossing(const Places& before, const Places& after) const;
    /// The force that the swipe added at that moment of the real clock, as its pace was published for it.
    float SwipeTermAt(double realTime) const;
    void Hit(Meeting meeting);
    static float ContactSpot(FakeCollisionType volume, bool isNearHandle);
    static Vector3 HitDirection(FakeCollisionType volume, const Meeting& meeting);

    Ref<GameObject> ball2;
    Vector3 battingClientBall2Z;
    float currentForce = 0;
    /// The force that the delivery's pace adds.
    float ball2Speed = 1;
    bool canTrackBall2 = false;
    /// The ball has been hit.
    bool isBall3Triggered = false;
    /// A ball has touched the bat's own trigger.
    bool isTriggered = false;
    bool hasGameEnded = false;

    FaceOpening face;
    /// The face has been told of the finger's reports up to this moment.
    double faceFedUntil = 0;
    /// Where the stroke under way set off, on the real clock.
    std::optional<double> strokeFrom;
    /// The frames not yet judged while the ball is coming, oldest first: the first has been judged up to.
    std::deque<Places> frames;
    /// Where the ball first passed the bat before it was known to be in a volume, as the swing was then: the volumes
    /// learn of the ball's way a frame or more late.
    std::optional<Meeting> unmetCrossing;
    /// When the shot stick was last let go of, on the real clock, since it was pressed: as its finger lifted, which
    /// may be before the frame that reports it.
    std::optional<double> letGoAt;

    /// How far the stick has travelled while the ball was coming. Only the development log reads it.
    struct StickPath {
        double startTime = 0;
        Vector2 lastPosition;
        float distance = 0;
    } stickPath;
    bool checkJoystickSwipeDistance = false;
};

}  // namespace brix
