/*
 * Checks when objects, scenes, routines, tasks, signals and delayed calls begin and end, mostly by
 * the exact order of lines in a shared log. Doomed destroys its own object from within a callback,
 * and the free coroutines below write a line when their wait is over or throw on purpose. Since
 * frames advance just through Step() and Run(), a check placed before the next step shows what
 * happened at once and what was put off.
 */
#include "ProbeTest.h"
#include "engine/assets/Assets.h"
#include "engine/async/Waits.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/ObjectTweens.h"

namespace brix {
namespace {

using Lifetime = ProbeTest;

TEST_F(Lifetime, SceneHooksAndNoticesComeInOrder) {
    Scenes::Register("S", Unowned([this] {
                         // b is a child of a, so it follows a when a is switched off and is
                         // destroyed with it.
                         AddProbe("b", AddProbe("a").gameObject.Get());
                         AddProbe("hidden").gameObject->SetActive(false);
                     }));
    Scenes::Loaded().Add(Unowned([this] { log.push_back("loaded"); }));
    Scenes::Unloaded().Add(Unowned([this] { log.push_back("unloaded"); }));

    const auto load = Scenes::Load("S");
    load->allowActivation = false;
    Step(3);
    EXPECT_THAT(log, IsEmpty());
    load->allowActivation = true;
    Step();
    // Hooks come in waves over the whole scene, not object by object, and the loaded notice falls
    // between enable and start. The hidden object gets no hook at all until it is first activated.
    EXPECT_THAT(TakeLog(), ElementsAre("a create", "b create", "a enable", "b enable", "loaded", "a start", "b start"));

    GameObject::Find("a")->SetActive(false);
    GameObject::Find("hidden")->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("a disable", "b disable", "hidden create", "hidden enable"));

    const Ref<GameObject> child = GameObject::Find("a/b");
    Scenes::Unload("S");
    Step();
    // a and b were already disabled and get no second disable. The hidden object was activated
    // with no step before the unload, so it has no start either.
    EXPECT_THAT(TakeLog(), ElementsAre("hidden disable", "a destroy", "b destroy", "hidden destroy", "unloaded"));
    // A Ref turns empty when its object dies, and using it then throws instead of touching the
    // dead object.
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetActive(true), std::logic_error);
}

TEST_F(Lifetime, CopiesArriveOnALaterFrameAfterThatFramesUnloads) {
    Scenes::Register("Old", [] {});
    Scenes::Register("New", [] {});
    Scenes::Load("Old");
    Scenes::Load("New");
    Step();
    Assets::Register("Thing", Template{"Thing", [](GameObject&) {}});

    const AssetHandle copy = Assets::Instantiate("Thing", nullptr);
    const AssetHandle released = Assets::Instantiate("Thing", nullptr);
    const AssetHandle unknown = Assets::Instantiate("Nothing", nullptr);
    released.Release();
    // Asked for after the copies but carried out before them in the same frame, so the copy must
    // land in New. Had it landed in Old, it would be gone.
    Scenes::Unload("Old");
    EXPECT_FALSE(copy.IsDone());
    Step();

    ASSERT_TRUE(copy.Instance());
    EXPECT_EQ(copy.Instance()->name, "Thing(Clone)");
    EXPECT_EQ(copy.Instance()->GetScene().name, "New");
    // One root means that the released request and the unknown name made no object.
    EXPECT_EQ(Scenes::AllRoots().size(), 1U);
    EXPECT_TRUE(unknown.IsDone() && !unknown.Succeeded());
}

/// Destroys its own object from each kind of callback, and goes on touching itself.
class Doomed : public Component {
public:
    // Goes on using the component after Destroy(), so the component has to last at least until the
    // callback returns.
    void Die() {
        gameObject->Destroy();
        gameObject->SetActive(false);
        ++calls;
    }
    Routine DieInRoutine() {
        co_await NextFrame();
        Die();
        co_await NextFrame();
        ADD_FAILURE() << "a routine outlived its object";
    }
    // Unlike the routine above, the task is expected to run on after its object is destroyed. It
    // writes through the pointer at its end, so the flag must outlive it.
    Task DieInTask(bool* survived) {
        co_await NextFrame();
        Die();
        co_await Seconds(0.2);
        *survived = !IsAlive() && calls == 1;
    }

    int calls = 0;
};

TEST_F(Lifetime, DestroyingAnObjectFromItsOwnCallbacksIsHarmless) {
    Signal<> signal;
    bool taskSurvived = false;
    const std::vector<std::function<void(Doomed&)>> ways{
        [](Doomed& self) { self.StartRoutine(self.DieInRoutine()); },
        [&](Doomed& self) { self.DieInTask(&taskSurvived); },
        [](Doomed& self) {
            CallEvery(0.01, 0.01, {&self, &Doomed::Die});
        },
        [](Doomed& self) {
            Tweens::Scale(*self.gameObject, 2, 1).OnUpdate({&self, &Doomed::Die});
        },
        [&](Doomed& self) {
            signal.Add(&self, &Doomed::Die);
            // Added twice so that a second entry is still waiting when the first has destroyed its
            // owner.
            signal.Add(&self, &Doomed::Die);
            signal();
        }};
    for (const auto& start : ways) {
        const Ref<Doomed> doomed = GameObject::Create("doomed").Add<Doomed>();
        CallAfter(0.3, {doomed, [] { ADD_FAILURE() << "a delayed call outlived its owner"; }});
        start(*doomed);
        // Long enough for the delayed call at 0.3 s, the task's 0.2 s wait and the one-second
        // tween to have shown themselves.
        Run(1.5);
        signal();
        EXPECT_FALSE(doomed);
    }
    EXPECT_TRUE(taskSurvived);
}

TEST_F(Lifetime, AListenerRemovedInMidCallStillRunsOnce) {
    auto& counter = GameObject::Create("counter").Add<Doomed>();
    Signal<> signal;
    // Removes the next listener while the call is under way. That listener still runs in this call
    // and is gone in the second, hence one call in all.
    signal.Add(Unowned([&] { signal.Remove({&counter, &Doomed::Die}); }));
    signal.Add(&counter, &Doomed::Die);
    signal();
    signal();
    EXPECT_EQ(counter.calls, 1);
}

// The text and the wait are taken by value because the coroutine outlives the caller's
// temporaries. The log is a bare pointer and must outlive the routine.
Routine Note(Log* log, std::string what, Wait wait) {
    co_await wait;
    log->push_back(what);
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine CallThrow(Log* log) {
    co_await Note(log, "inner", NextFrame());
    // The exception passes through this await and ends the calling routine too, so the line after
    // it must not be logged.
    co_await Throw();
    log->push_back("went on after a failure");
}

Task Until(Log* log, const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    log->push_back("until");
}

TEST_F(Lifetime, WaitsEndInOrderAndOnlyGameTimeStandsStill) {
    auto& owner = GameObject::Create("owner").Add<Doomed>();
    const bool isTrue = true;
    owner.StartRoutine(Note(&log, "game", Seconds(0.5)));
    owner.StartRoutine(Note(&log, "real", RealSeconds(0.5)));
    owner.StartRoutine(Note(&log, "end", EndOfFrame()));
    // The condition is already true, yet the task must not log before a frame has run.
    Until(&log, &isTrue);
    owner.StartRoutine(Note(&log, "next", NextFrame()));
    owner.StartRoutine(Note(&log, "stopped", NextFrame())).Stop();
    EXPECT_THAT(log, IsEmpty());

    Time::SetScale(0);
    Run(1);
    // "end" was started before "until" and "next" but waits for the frame to close. "game" is
    // absent because no game time passes at scale 0.
    EXPECT_THAT(TakeLog(), ElementsAre("until", "next", "end", "real"));
    Time::SetScale(1);
    // Half a second is 30 steps of 1/60 s, so after 29 the wait is still open.
    Step(29);
    EXPECT_THAT(log, IsEmpty());
    Step();
    EXPECT_THAT(log, ElementsAre("game"));
}

TEST_F(Lifetime, FaultsAreReportedAndTheLoopGoesOn) {
    auto& owner = GameObject::Create("owner").Add<Doomed>();
    owner.StartRoutine(CallThrow(&log));
    CallAfter(0.1, [] { Ref<GameObject>()->Destroy(); });
    owner.StartRoutine(Note(&log, "later", Seconds(0.2)));
    Run(0.5);
    EXPECT_THAT(log, ElementsAre("inner", "later"));
    EXPECT_THAT(Diagnostics::TakeErrors(), ElementsAre("routine: boom", "task: use of an absent brix::GameObject"));
}

}  // namespace
}  // namespace brix
