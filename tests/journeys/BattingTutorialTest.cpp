/*
 * Plays the batting tutorial with fingers on the screen and checks that every stage can be
 * finished, and that no ball is hit without a swing. The fixture leads the player to the first
 * ball or the first walk; the tests then drag, and follow the result through
 * TutorialController::currentStage and the event log. Walking is judged by geometry, with the
 * drawn marks and the figure's soles measured on the ground. The parameterised tests repeat the
 * same lessons with other drags, frame rates and edges of the marks.
 */
#include <algorithm>

#include "Journey.h"
#include "content/screens/tutorial/GestureLoop.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasQuery.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/tutorial/batting/BattingStages.h"
#include "game/tutorial/batting/TutorialController.h"
#include "game/tutorial/batting/world/TutorialBatsmanMovementGuides.h"

namespace brix {
namespace {

using namespace BattingStage;

// Points on a screen of 1920 by 1080, with y growing upwards: a drag down, as for a drive, has a
// negative y.
constexpr Vector2 kMovementStick{330, 350};
constexpr Vector2 kShotStick{1445, 377};
// In the order in which the stages start, which is not the order of their numbers: 11 is followed
// by 7.
const std::vector<int> kSingleStickPath{1, 2, 3, 4, 5, 9, 11, 7, 8};

constexpr Vector2 OnGround(Vector3 point) {
    return {point.x, point.z};
}

/// The ground under a mark's drawing, with x and z as the rectangle's x and y.
Rect Drawn(const GameObject& mark) {
    // The corners start inside out, min above max, so that the first vertex sets both of them. A
    // mark without any vertex would leave them so.
    Vector2 min{1e9F, 1e9F};
    Vector2 max = -min;
    for (const auto& renderer : mark.GetAllInChildren<MeshRenderer>()) {
        const Matrix place = renderer->gameObject->WorldMatrix();
        for (const Vertex& vertex : renderer->mesh->vertices) {
            const Vector3 at = place.Point(vertex.position);
            min = {std::min(min.x, at.x), std::min(min.y, at.z)};
            max = {std::max(max.x, at.x), std::max(max.y, at.z)};
        }
    }
    return Rect::Between(min, max);
}

/// The middle of the ground that the figure's soles cover, as its skinned meshes are bent now.
Vector2 SolesOf(const GameObject& figure) {
    constexpr float kSoleHeight = 0.05F;
    Vector2 min{1e9F, 1e9F};
    Vector2 max = -min;
    for (const auto& renderer : figure.GetAllInChildren<SkinnedMeshRenderer>()) {
        // A mesh that is switched off is not seen and must not widen the box.
        if (!renderer->gameObject->IsActiveSelf()) continue;
        for (std::size_t i = 0; i < renderer->mesh->vertices.size(); ++i) {
            Vector3 at;
            const Skin::Influence& influence = renderer->skin->influences[i];
            for (std::size_t k = 0; k < influence.joints.size(); ++k) {
                const std::uint16_t joint = influence.joints[k];
                // meshToBone takes the vertex from the mesh to the space of its joint, and the
                // bone's matrix takes it from there to where the bone is now. The weights blend
                // the results: two joints that would put it at x 1.0 and 1.2, with 0.5 each, put
                // it at 1.1.
                const Matrix bent = renderer->bones[joint]->WorldMatrix() * renderer->skin->joints[joint].meshToBone;
                at += bent.Point(renderer->mesh->vertices[i].position) * influence.weights[k];
            }
            // Keeps the vertices near the ground, which is taken to be at height 0. The measure is
            // therefore good only while the feet are down.
            if (at.y > kSoleHeight) continue;
            min = {std::min(min.x, at.x), std::min(min.y, at.z)};
            max = {std::max(max.x, at.x), std::max(max.y, at.z)};
        }
    }
    // The centre of the box and not the mean of the vertices, which would lean towards the part
    // with the finest mesh.
    return Rect::Between(min, max).Center();
}

class BattingTutorial : public Journey {
protected:
    BattingTutorial() { options.offline = true; }

    void Arrive() { Do("until text Accept\n wait 0.6\n tap Accept\n until scene 4_Onboarding"); }

    // Waits for this very stage, not for one at or past it, since stage numbers do not rise
    // steadily along the path. It returns false when the time is up and leaves the failure to the
    // caller.
    bool Reaches(int stage, double seconds = 120) {
        return Game().WaitUntil([stage] { return TutorialController::currentStage == stage; }, seconds);
    }

    /// Leaves the player at the first ball, with the stick on show.
    void WalkToFirstBall() {
        Arrive();
        Do("autoplay expert");
        ASSERT_TRUE(Reaches(kFirstDrive));
        // The three seconds let the ball arrive and the stick appear after autoplay has let go.
        Do("autoplay off\n wait 3");
    }

    /// Leaves him at the first walk with both feet down, and measures where his soles are.
    void ArriveAtTheFirstWalk() {
        Arrive();
        Do("until text \"Drag and HOLD to walk\"\n wait 0.5");
        // Soles() depends on this and the next line, so a test must come through here before it
        // asks where he stands.
        carrier = GameObject::Find("Onboarding/batsmanParent");
        // Kept as an offset from the carrier, because the feet leave the ground as he walks and
        // could not be measured then.
        solesFromCarrier = SolesOf(*GameObject::Find("Footing/Batsman")) - OnGround(carrier->Position());
    }

    /// The middle of his soles in his stance, as x and z, measured once about his carrier.
    Vector2 Soles() const { return OnGround(carrier->Position()) + solesFromCarrier; }

    /// Leaves the finger down.
    void Drag(Vector2 from, Vector2 by, int frames) {
        // The press has a frame to itself, and then the finger moves in equal parts: 300 in 20
        // frames is 15 a frame, ending exactly at from + by. With 0 frames it is a press alone.
        Game().Down(0, from);
        Game().Step();
        for (int frame = 1; frame <= frames; ++frame) {
            Game().Move(0, from + by * static_cast<float>(frame) / static_cast<float>(frames));
            Game().Step();
        }
    }

    // Each game has a log of its own, so the list starts afresh after Quit. The test that quits
    // halfway relies on this when it expects the whole path once.
    std::vector<int> StagesSoFar() {
        std::vector<int> stages;
        for (const auto& event : Game().Events().All()) {
            if (event.name == "TUTORIAL_STAGE_START")
                stages.push_back(Json::Parse(event.payload, "stage")["Stage"].Int());
        }
        return stages;
    }

    long Count(std::string_view event) {
        return std::ranges::count(Game().Events().All(), event, &EventLog::Entry::name);
    }
    static bool Shows(std::string_view text) {
        // Compares whole texts, so a label that merely contains the words does not count.
        return std::ranges::count(VisibleNodes(), text, &VisibleNode::text) > 0;
    }
    static int WelcomeCoins() { return PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::CoinReward); }

private:
    Ref<GameObject> carrier;
    Vector2 solesFromCarrier;
};

TEST_F(BattingTutorial, LeadsANewPlayerFromAnEmptyFolderToTheFirstLevel) {
    // With the network on, the sign-in prompt comes first and has to be skipped before the terms
    // can be accepted.
    options.offline = false;
    Do("until text Skip\n wait 0.6\n tap Skip");
    Arrive();
    const Json state =
        Do("autoplay novice\n until scene 3_CricketSim 120\n until event EVENT_BOTH_READY_DELIVERY\n state");

    EXPECT_EQ(StagesSoFar(), kSingleStickPath);
    EXPECT_EQ(state["level"].Int(), 1);
    EXPECT_EQ(state["screen"].String(), "SinglePlayerHUD");
    EXPECT_EQ(WelcomeCoins(), 5000);
}

TEST_F(BattingTutorial, ThreeButtonsTakeTheLongerPath) {
    // Must be set before the tutorial starts, as its path depends on it.
    HalvaneConfig::USE_SINGLE_JOYSTICK = false;
    Arrive();
    Do("autoplay expert\n until scene 3_CricketSim 180");
    // The single stick's path with stages 10, 6, 12 and 13 added.
    EXPECT_EQ(StagesSoFar(), (std::vector{1, 2, 3, 4, 5, 9, 10, 6, 11, 12, 13, 7, 8}));
    // This path has eight balls, from the first drive to the last, and each needs a swing of its
    // own.
    EXPECT_GE(Count("EVENT_ON_SHOT_JOYSTICK_DOWN"), 8) << "a ball was hit without a swing";
}

TEST_F(BattingTutorial, WithThreeButtonsEveryBallWaitsAndIsMetByFollowingTheHand) {
    HalvaneConfig::USE_SINGLE_JOYSTICK = false;
    WalkToFirstBall();
    // The entries are the stages that follow each ball. The player stands at the first drive when
    // the loop begins, so kCut is what his first hit leads to.
    for (const int next : {kCut, kLowCut, kHighCut, kPull, kLowPull, kHighPull, kLastDrive, kCongratulation}) {
        const int stage = TutorialController::currentStage;
        Game().Wait(5);
        ASSERT_EQ(TutorialController::currentStage, stage) << "the ball was hit without a swing";
        const auto& guides = GameObject::Find("GameplayUi/Guides")->Children();
        // The guide of the current stage is the one that is switched on.
        const auto shown = std::ranges::find_if(guides, &GameObject::IsActiveSelf);
        ASSERT_NE(shown, guides.end());
        const GestureLoop* hand = (*shown)->GetInChildren<GestureLoop>();
        // The drag copies the length and direction of the hand's movement on show but starts at
        // the stick, so the test does just what the player is shown.
        Drag(kShotStick + hand->from, hand->to - hand->from, 20);
        Game().Up(0);
        ASSERT_TRUE(Reaches(next, 3.5)) << "stuck at stage " << stage;
    }
}

struct PlainDrag {
    // Becomes the name of the test through PrintTo, so it must be unique in its suite and made of
    // letters, digits or underscores.
    const char* name;
    Vector2 from;
    float length;
    int frames;
    /// Degrees off the taught direction.
    float stray = 0;
    int frameRate = 60;
    bool lifts = true;
    /// How far short of `from` the finger goes down, against the way it is dragged.
    float behind = 0;
};

void PrintTo(const PlainDrag& drag, std::ostream* out) {
    *out << drag.name;
}

class BattingTutorialDrag : public BattingTutorial, public testing::WithParamInterface<PlainDrag> {};

TEST_P(BattingTutorialDrag, MeetsEveryBallAtTheFirstTry) {
    const PlainDrag drag = GetParam();
    // Set before the game starts. Drags are counted in frames, so their time depends on it: 2
    // frames at 15 a second take 0.13 s, and 15 frames at 144 take 0.10 s.
    options.frame = 1.0 / drag.frameRate;
    WalkToFirstBall();
    // Each taught direction with the stage that a hit leads to: down, left, right and down again.
    const std::pair<Vector3, int> lessons[] = {
        {{0, -1, 0}, kCut}, {{-1, 0, 0}, kPull}, {{1, 0, 0}, kLastDrive}, {{0, -1, 0}, kCongratulation}};
    for (const auto& [way, next] : lessons) {
        // A stray of 20 degrees leaves 0.94 of the drag along the taught way, and the rest goes
        // sideways.
        const Vector2 along = (Quaternion::Euler(0, 0, drag.stray) * way).XY();
        // FromBehind starts 150 before the point and drags 300, so it ends 150 past it.
        // ShortFromBehind starts 200 before it and drags 200, so it ends on the point itself.
        Drag(drag.from - along * drag.behind, along * drag.length, drag.frames);
        if (drag.lifts) Game().Up(0);
        ASSERT_TRUE(Reaches(next, 3.5)) << "stuck at stage " << TutorialController::currentStage;
        // Counted after the hit has been made, so any contact in the next two seconds is the bat
        // touching the new ball without a swing.
        const long contacts = Count("TUTORIAL_BALL2_CONTACT_WITH_BAT");
        Game().Wait(2);
        ASSERT_EQ(Count("TUTORIAL_BALL2_CONTACT_WITH_BAT"), contacts) << "the resting bat touched the ball";
        // A finger held into the next stage is lifted here, so that the next drag can begin with a
        // fresh press.
        if (!drag.lifts) Game().Up(0);
    }
}

INSTANTIATE_TEST_SUITE_P(, BattingTutorialDrag,
                         testing::Values(PlainDrag{"Steady", kShotStick, 300, 20},
                                         PlainDrag{"Short", kShotStick, 200, 15},
                                         PlainDrag{"Creeping", kShotStick, 300, 120},
                                         PlainDrag{"Flick", kShotStick, 360, 3},
                                         PlainDrag{"QuickAndShort", kShotStick, 200, 4},
                                         PlainDrag{"FromBehind", kShotStick, 300, 20, 0, 60, true, 150},
                                         PlainDrag{"ShortFromBehind", kShotStick, 200, 8, 0, 60, true, 200},
                                         PlainDrag{"FlickOnASlowMachine", {960, 900}, 800, 2, 0, 15},
                                         PlainDrag{"StrayingOneWay", {960, 600}, 350, 15, 20, 144},
                                         PlainDrag{"StrayingTheOther", {960, 600}, 350, 15, -20},
                                         PlainDrag{"HeldIntoTheNextStage", kShotStick, 300, 20, 0, 60, false}),
                         testing::PrintToStringParamName());

/// A short drag from the shot stick's centre, as a finger makes it: a few moves 0.03 s apart, then up.
struct ShortDrag {
    const char* name;
    float length;
    int moves;
};

void PrintTo(const ShortDrag& drag, std::ostream* out) {
    *out << drag.name;
}

class BattingTutorialShortDrag : public BattingTutorial, public testing::WithParamInterface<ShortDrag> {};

TEST_P(BattingTutorialShortDrag, MeetsTheDrivesTheCutAndThePull) {
    // Seconds, not frames. With a pause before every move and one before the lift, four moves keep
    // the finger down for 0.15 s.
    constexpr double kBetweenMoves = 0.03;
    const ShortDrag drag = GetParam();
    WalkToFirstBall();
    const std::pair<Vector2, int> lessons[] = {
        {{0, -1}, kCut}, {{-1, 0}, kPull}, {{1, 0}, kLastDrive}, {{0, -1}, kCongratulation}};
    for (const auto& [way, next] : lessons) {
        const int stage = TutorialController::currentStage;
        Game().Wait(1);
        Game().Down(0, kShotStick);
        for (int move = 1; move <= drag.moves; ++move) {
            Game().Wait(kBetweenMoves);
            // Equal parts again: 90 in four moves passes 22.5, 45 and 67.5.
            Game().Move(0, kShotStick + way * drag.length * static_cast<float>(move) / static_cast<float>(drag.moves));
        }
        Game().Wait(kBetweenMoves);
        Game().Up(0);
        // A miss is recorded but does not end the test. The long drag below takes the player on,
        // so one run reports on all four shots.
        if (Reaches(next, 3.5)) continue;
        ADD_FAILURE() << "the ball of stage " << stage << " was not met";
        // A long drag goes on to the next shot.
        Drag(kShotStick, way * 300, 20);
        Game().Up(0);
        ASSERT_TRUE(Reaches(next, 3.5)) << "stuck at stage " << stage;
    }
}

INSTANTIATE_TEST_SUITE_P(, BattingTutorialShortDrag,
                         testing::Values(ShortDrag{"ShortInFour", 90, 4}, ShortDrag{"QuickInThree", 150, 3},
                                         ShortDrag{"InFour", 155, 4}, ShortDrag{"LongInSix", 300, 6}),
                         testing::PrintToStringParamName());

TEST_F(BattingTutorial, APressThatHardlyMovesTheStickMeetsNoBall) {
    WalkToFirstBall();
    // The contacts made so far by real hits. It is brought up to date after each of them, so the
    // next light press is compared with the right total.
    long contacts = 0;
    for (const auto& [way, next] : {std::pair{Vector2{0, -1}, kCut}, {{-1, 0}, kPull}, {{1, 0}, kLastDrive}}) {
        const int stage = TutorialController::currentStage;
        // 20 in two frames is enough to touch the stick but not to swing. The finger then rests
        // for half a second before it is lifted, and neither the press nor the lift may reach the
        // ball.
        Drag(kShotStick, way * 20, 2);
        Do("wait 0.5\n up 0\n wait 0.5");
        ASSERT_EQ(Count("TUTORIAL_BALL2_CONTACT_WITH_BAT"), contacts) << "stage " << stage;
        // A full drag shows that the ball was still there to be hit, and leads to the next stage.
        Drag(kShotStick, way * 300, 20);
        Game().Up(0);
        ASSERT_TRUE(Reaches(next, 3.5)) << "stuck at stage " << stage;
        contacts = Count("TUTORIAL_BALL2_CONTACT_WITH_BAT");
        Do("wait 1");
    }
}

TEST_F(BattingTutorial, OneUnbrokenDragWalksToBothMarks) {
    Arrive();
    Do("until text \"Drag and HOLD to walk\"\n wait 0.5");
    Drag(kMovementStick, {150, -100}, 10);
    ASSERT_TRUE(Reaches(kSecondWalk, 3));
    // The finger is still down from Drag and goes to the other side of the stick in one move. The
    // second walk must answer to it without a new press.
    Game().Move(0, kMovementStick + Vector2{-130, 130});
    EXPECT_TRUE(Reaches(kFirstDrive, 3));
}

TEST_F(BattingTutorial, WalkingOntoEachMarkEndsItsWalkThere) {
    ArriveAtTheFirstWalk();
    const auto& guides = *GameObject::Find("Onboarding")->Get<TutorialBatsmanMovementGuides>();
    for (const auto& [mark, next] :
         {std::pair{guides.movementAids[0], kSecondWalk}, {guides.movementAids[1], kFirstDrive}}) {
        // A player who steers straight at the middle of the mark, as one would with a finger.
        const auto way = [&] { return Soles() - OnGround(mark->Position()); };
        Game().Down(0, kMovementStick);
        const bool isDone = Game().WaitUntil(
            [&] {
                // The stick's directions run against the ground's x and z. With the mark at x 1
                // and the soles at 0, way() is -1 in x, and the finger goes 120 to the left to
                // walk him there.
                Game().Move(0, kMovementStick + way().Normalized() * 120);
                return TutorialController::currentStage == next;
            },
            6);
        Game().Up(0);
        ASSERT_TRUE(isDone) << "stuck at stage " << TutorialController::currentStage;
        EXPECT_LT(way().Length(), 0.25F) << "the walk ended off its mark";
        Game().Wait(0.5);
    }
}

/// For each walk, the edge of its mark to step onto, as the way out of the mark across that edge (x and z).
struct MarkEdges {
    const char* name;
    // The first entry is for the first walk and the second for the second. Each is a unit step
    // along x or z.
    std::array<Vector2, 2> outward;
};

void PrintTo(const MarkEdges& edges, std::ostream* out) {
    *out << edges.name;
}

class BattingTutorialMarkEdge : public BattingTutorial, public testing::WithParamInterface<MarkEdges> {};

// He stands on a mark when the middle of his soles does, and he can reach every part of it.
TEST_P(BattingTutorialMarkEdge, SteppingJustOntoTheDrawnMarkEndsTheWalk) {
    // Half as far again as he walks in a frame.
    constexpr float kStep = 0.025F;
    ArriveAtTheFirstWalk();
    const auto& guides = *GameObject::Find("Onboarding")->Get<TutorialBatsmanMovementGuides>();

    for (const int walk : {0, 1}) {
        const int next = walk == 0 ? kSecondWalk : kFirstDrive;
        const Rect drawn = Drawn(*guides.movementAids[walk]);
        // From the middle towards the edge, stopping kStep short of it. On a mark 1 wide that is
        // 0.5 - 0.025 = 0.475 from the centre, so he stands just inside.
        const Vector2 spot = drawn.Center() + GetParam().outward[walk] * (drawn.Size() / 2 - Vector2{kStep, kStep});
        // Where he was last seen before the walk ended: the next stage walks him away at once.
        Vector2 at = Soles();
        Game().Down(0, kMovementStick);
        // The result is not looked at: he may also stop on the spot with the stage unchanged. The
        // check after the wait decides.
        Game().WaitUntil(
            [&] {
                // Tested before the position is taken, so that at keeps the last place from before
                // the stage changed.
                if (TutorialController::currentStage == next) return true;
                at = Soles();
                const Vector2 gap = spot - at;
                Game().Move(0, kMovementStick + Vector2{-gap.x, -gap.y}.Normalized() * 120);
                return gap.Length() < kStep / 2;
            },
            6);
        Game().Up(0);
        // Gives the stage time to change if he came to rest on the spot in the last frame.
        Game().Wait(0.1);
        ASSERT_EQ(TutorialController::currentStage, next)
            << "walk " << walk << ": standing on the drawn mark at " << at.x << ", " << at.y << " did nothing";
        // The position may be a frame old, and he covers less than kStep in a frame, so that much
        // is allowed outside the mark.
        const Vector2 slack{kStep, kStep};
        EXPECT_TRUE(Rect::Between(drawn.Min() - slack, drawn.Max() + slack).Contains(at))
            << "walk " << walk << " ended off the drawn mark, at " << at.x << ", " << at.y;
        Game().Wait(0.5);
    }
}

// The four entries together take each of the two marks across all four of its edges.
INSTANTIATE_TEST_SUITE_P(, BattingTutorialMarkEdge,
                         testing::Values(MarkEdges{"NearSides", {{{1, 0}, {-1, 0}}}},
                                         MarkEdges{"NearEnds", {{{0, -1}, {0, 1}}}},
                                         MarkEdges{"FarSides", {{{-1, 0}, {1, 0}}}},
                                         MarkEdges{"FarEnds", {{{0, 1}, {0, -1}}}}),
                         testing::PrintToStringParamName());

TEST_F(BattingTutorial, CoachCountsMissesAndNothingIsHitWithoutASwing) {
    WalkToFirstBall();
    // Thirty seconds without a touch must cost no attempt: the first miss below still brings the
    // first call.
    Game().Wait(30);
    // The start of the stage was the first attempt.
    for (const char* call : {"Hit the BALL!", "Come On CHAMP!", "Come On CHAMP!", "Come On CHAMP!",
                             "Focus on the BALL...", "Focus on the BALL..."}) {
        Drag(kShotStick, {0, -20}, 2);
        // The hint is away while the finger is down and must be back once it is lifted.
        EXPECT_FALSE(Shows("Drag DOWN to drive"));
        Do("up 0\n wait 0.5");
        EXPECT_TRUE(Shows(call)) << call;
        EXPECT_TRUE(Shows("Drag DOWN to drive"));
    }
    // Six misses in all. The event is expected twice, as often as the call to focus on the ball.
    EXPECT_EQ(Count("EVENT_MAX_STAGE_ATTEMPT_REACHED"), 2);
    EXPECT_EQ(Count("TUTORIAL_BALL2_CONTACT_WITH_BAT"), 0);

    Drag(kShotStick, {0, -300}, 15);
    Do("up 0\n wait 4");
    EXPECT_TRUE(Shows("Hit the BALL!"));
}

TEST_F(BattingTutorial, SurvivesRandomFingersAndMinimisingAtEveryStage) {
    Arrive();
    // A fixed seed, so that a failure can be played again with the same numbers.
    RandomGenerator dice(7);
    const auto anywhere = [&dice] { return Vector2{dice.Value() * 1920, dice.Value() * 1080}; };
    // Stops before the last stage, which has no next stage whose start could show that it is past.
    for (std::size_t i = 0; i + 1 < kSingleStickPath.size(); ++i) {
        const auto isPast = [&] { return StagesSoFar().size() > i + 1; };
        for (int gesture = 0; gesture < 25 && !isPast(); ++gesture) {
            Game().Down(1, anywhere());
            Drag(anywhere(), (anywhere() - anywhere()) * dice.Value(), dice.Range(0, 8));
            // Every fifth gesture is interrupted with both fingers still down, so they are lifted
            // only after the game has come back.
            if (gesture % 5 == 0) Do("minimise\n wait 2\n restore");
            Game().Wait(dice.Value() / 4);
            Game().Up(0);
            Game().Up(1);
        }
        // Random fingers may not finish a stage in 25 gestures. The novice then does, which shows
        // that they left it in a state that can still be finished.
        Do("autoplay novice");
        ASSERT_TRUE(Game().WaitUntil(isPast, 60)) << "stuck at stage " << TutorialController::currentStage;
        Do("autoplay off");
    }
    Do("until scene 3_CricketSim");
    EXPECT_EQ(StagesSoFar(), kSingleStickPath);
}

TEST_F(BattingTutorial, QuittingStartsItAgainUntilItIsFinished) {
    WalkToFirstBall();
    // Quits with the walks done and the balls still to come. The next start must lead into the
    // tutorial again, from its first stage.
    Quit();
    Do("until scene 4_Onboarding\n autoplay expert");
    ASSERT_TRUE(Reaches(kCongratulation));
    EXPECT_EQ(StagesSoFar(), kSingleStickPath);
    // The congratulation counts as finished although the game is quit there, so the next start
    // goes to the map with the coins in place.
    Quit();

    Do("until screen Home\n wait 3");
    EXPECT_EQ(Do("state")["scene"].String(), kMainMenuScene);
    EXPECT_EQ(WelcomeCoins(), 5000);
}

TEST_F(BattingTutorial, AReplayPaysNothingAndEndsOnTheMap) {
    Arrive();
    // Set after the tutorial has opened, since a player marked as finished would not be led into
    // it at the start.
    PlayerPrefWrapper::SetPlayerPrefsBool(PlayerPrefKeys::OnboardingStatus, true);
    PlayerPrefWrapper::SetPlayerPrefsBool(PlayerPrefKeys::IsRewarded, true);
    // Five seconds more on the map, with autoplay off, to see that nothing leads him away from it.
    const Json state = Do("autoplay expert\n until scene 2_MainMenu 120\n autoplay off\n wait 5\n state");
    EXPECT_EQ(state["scene"].String(), kMainMenuScene);
    EXPECT_EQ(state["screen"].String(), "Home");
    EXPECT_EQ(WelcomeCoins(), 0);
}

}  // namespace
}  // namespace brix
