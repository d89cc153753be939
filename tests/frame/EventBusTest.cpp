/*
 * Pins down how the event bus orders, nests and ends its listeners, and how a payload is read and
 * printed. Recorder and its relatives append a letter per call, so the order of a dispatch reads
 * as a short string such as "BA". The global allocation functions are replaced for the whole
 * program, which lets one test prove that a dispatch takes no memory. Listeners are added either
 * straight on the bus or through a component, whose enabled period or lifetime then bounds them.
 */
#include <cstdlib>
#include <new>

#include "FrameTest.h"
#include "game/frame/state/GameResult.h"
#include "game/frame/state/ShotType.h"

namespace {
// One counter per thread, so allocations on other threads neither race with a test nor disturb its
// count.
thread_local std::size_t allocations = 0;
}

// Counts every allocation of this test program, however small or short-lived.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for a size of zero, so one byte is asked for instead and null means
    // failure alone.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
// The blocks come from malloc above, so they must go back through free. The default array forms
// forward to these functions and need no versions of their own.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace brix {
namespace {

using EventBusTest = EngineTest;
using Bus = HalvEventHandler;

constexpr EventID kEvent = EventID::EVENT_END_OF_OVER;
constexpr EventID kOtherEvent = EventID::EVENT_WICKET_LOST;

// Has one handler without a payload and one with it, as the bus takes both shapes.
struct Recorder : Component {
    void A() { heard += 'A'; }
    void B(const Payload&) { heard += 'B'; }
    // Clears first, so the result covers this one event. If a listener throws, nothing is
    // returned, but heard keeps the letters gathered up to then.
    std::string HeardAt(EventID event) {
        heard.clear();
        Bus::TriggerEvent(event);
        return heard;
    }

    std::string heard;
};

// B is subscribed at creation and A on enabling, so a fresh subscriber hears "BA" and a disabled
// one "B".
struct Subscriber : Recorder {
    void OnCreate() override { ListenUntilDestroyed(this, kEvent, &Subscriber::B); }
    void OnEnable() override { Listen(this, kEvent, &Subscriber::A); }
};

TEST_F(EventBusTest, DuplicatesRunTwiceAndAreRemovedLastFirst) {
    Recorder recorder;
    Bus::AddListener(kEvent, {&recorder, &Recorder::A});
    Bus::AddListener(kEvent, {&recorder, &Recorder::B});
    Bus::AddListener(kEvent, {&recorder, &Recorder::A});
    EXPECT_EQ(recorder.HeardAt(kEvent), "ABA");
    // From "ABA" the later A goes first, leaving "AB", then "B". The third removal finds no A and
    // changes nothing.
    for (const char* left : {"AB", "B", "B"}) {
        Bus::RemoveListener(kEvent, {&recorder, &Recorder::A});
        EXPECT_EQ(recorder.HeardAt(kEvent), left);
    }
}

TEST_F(EventBusTest, ADispatchKeepsItsListNestsAndEndsAtAnException) {
    Recorder recorder;
    ListenUntilDestroyed(&recorder, kOtherEvent, &Recorder::B);
    // Removes A in the middle of the dispatch that is about to reach it, then raises a second
    // event from inside. The first run still gives "BA", B from the nested event and A from the
    // list as it stood at the start; the second run gives "B".
    ListenUntilDestroyed(&recorder, kEvent, [&] {
        Bus::RemoveListener(kEvent, {&recorder, &Recorder::A});
        Bus::TriggerEvent(kOtherEvent);
    });
    ListenUntilDestroyed(&recorder, kEvent, &Recorder::A);
    EXPECT_EQ(recorder.HeardAt(kEvent), "BA");
    EXPECT_EQ(recorder.HeardAt(kEvent), "B");

    // The nested dispatch records B and then throws. The exception passes through the outer
    // dispatch too, so the A subscribed again below is not reached.
    ListenUntilDestroyed(&recorder, kOtherEvent, [] { throw std::runtime_error("fault"); });
    ListenUntilDestroyed(&recorder, kEvent, &Recorder::A);
    EXPECT_THROW(recorder.HeardAt(kEvent), std::runtime_error);
    EXPECT_EQ(recorder.heard, "B");
}

TEST_F(EventBusTest, ListenLastsForTheEnabledPeriod) {
    GameObject& object = GameObject::Create("Subscriber");
    auto& subscriber = object.Add<Subscriber>();
    EXPECT_EQ(subscriber.HeardAt(kEvent), "BA");
    object.SetActive(false);
    EXPECT_EQ(subscriber.HeardAt(kEvent), "B");
    // Listen is tied to an enabled period, so calling it on an inactive component is an error
    // rather than a subscription that would never end.
    EXPECT_THROW(Listen(&subscriber, kEvent, &Subscriber::A), std::logic_error);
    object.SetActive(true);
    EXPECT_EQ(subscriber.HeardAt(kEvent), "BA");
    subscriber.SetEnabled(false);
    EXPECT_EQ(subscriber.HeardAt(kEvent), "B");

    int calls = 0;
    // Unlike Listen, this is accepted while the component is disabled.
    ListenUntilDestroyed(&subscriber, kEvent, [&] { ++calls; });
    object.Destroy();
    // Destruction has taken effect after this step, so subscriber must not be touched from here
    // on.
    Step();
    Bus::TriggerEvent(kEvent);
    EXPECT_EQ(calls, 0);
}

/// Keeps what the subscriber reads, and subscribed after it.
struct Keeper : Component {
    void OnEnable() override {
        // The pointer is read when the event comes, not when subscribing. That matters because
        // OnEnable runs inside Add, before the test can assign heard.
        ListenFirst(this, kEvent, [this] { *heard += 'K'; });
    }

    std::string* heard = nullptr;
};

TEST_F(EventBusTest, ListenFirstGoesAheadOfThoseWhoSubscribedBefore) {
    auto& subscriber = GameObject::Create("Subscriber").Add<Subscriber>();
    GameObject& object = GameObject::Create("Keeper");
    object.Add<Keeper>().heard = &subscriber.heard;
    EXPECT_EQ(subscriber.HeardAt(kEvent), "KBA");
    // Enabling again subscribes anew. The subscriber's A returns to the end, and the keeper goes
    // back to the front although the others were there before it.
    for (GameObject* again : {subscriber.gameObject.Get(), &object}) {
        again->SetActive(false);
        again->SetActive(true);
        EXPECT_EQ(subscriber.HeardAt(kEvent), "KBA") << again->name;
    }
    object.SetActive(false);
    EXPECT_EQ(subscriber.HeardAt(kEvent), "BA");
}

TEST_F(EventBusTest, NoMemoryIsTakenForADispatch) {
    Recorder recorder;
    int calls = 0;
    for (int i = 0; i < 3; ++i) ListenUntilDestroyed(&recorder, kEvent, [&calls] { ++calls; });
    // A text of 5000 characters does not fit inside a string object, so any copy of the payload
    // would show up as an allocation.
    const Payload payload = PayloadTable{{"Outcome", 4}, {"Text", std::string(5000, 'x')}};
    const std::size_t before = allocations;
    // A count of zero would mean that the replaced operator new is not in use, and the comparison
    // below would prove nothing.
    ASSERT_GT(before, 0U);
    Bus::TriggerEvent(kEvent, payload);
    Bus::TriggerEvent(kEvent, GameResult::WIN);
    // No listener is subscribed to this one, so the total stays at three listeners times two
    // events, which is 6.
    Bus::TriggerEvent(EventID::EVENT_COUNT);
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(calls, 6);
}

TEST(PayloadTest, ReadsOnlyAsWhatItHolds) {
    struct Record {
        int count = 0;
    };
    // An enum can be read as its number and a number as an enum, but one enum cannot be read as
    // another, nor a float as a double. The JSON keeps the order in which the keys were given.
    const Payload table = PayloadTable{{"result", GameResult::WIN}, {"speed", 1.5F}, {"key", "0_1_17"}, {"runs", 2}};
    EXPECT_EQ(table["result"].Get<GameResult>(), GameResult::WIN);
    EXPECT_EQ(table["result"].Get<int>(), 4);
    EXPECT_EQ(table["runs"].Get<ShotType>(), ShotType::Cuts);
    EXPECT_EQ(table["key"].Get<std::string>(), "0_1_17");
    EXPECT_EQ(Payload::Of(Record{7}).Get<Record>().count, 7);

    EXPECT_THROW(table["result"].Get<ShotType>(), std::runtime_error);
    EXPECT_THROW(table["speed"].Get<double>(), std::runtime_error);
    EXPECT_THROW(table["missing"], std::runtime_error);
    EXPECT_THROW(table.Get<Record>(), std::runtime_error);
    EXPECT_THROW(Payload().Get<bool>(), std::runtime_error);
    EXPECT_EQ(table.ToJson(), R"({"result":4,"speed":1.5,"key":"0_1_17","runs":2})");
}

/// A record that says what it is in logs.
struct Sound {
    std::string clip;
};

// Printing goes through a Payload of the text, which adds the quotes.
std::string PayloadJson(const Sound& sound) {
    return Payload(sound.clip).ToJson();
}

TEST(PayloadTest, ShowsARecordThatSaysWhatItIsByThatAlsoInAList) {
    EXPECT_EQ(Payload::Of(Sound{"bat_hit"}).ToJson(), R"("bat_hit")");
    EXPECT_EQ(Payload::Of(std::vector<Sound>{{"a"}, {"b"}}).ToJson(), R"(["a","b"])");
}

TEST(PayloadTest, ShowsAListByItsItems) {
    // Strings are quoted, an empty list still prints its brackets, lists may nest, tables become
    // objects and enums appear as numbers, WIN as 4.
    const std::pair<Payload, const char*> cases[] = {
        {Payload::Of(std::vector<std::string>{"4", "W"}), R"(["4","W"])"},
        {Payload::Of(std::vector<int>{}), "[]"},
        {Payload::Of(std::vector<std::vector<float>>{{1.5F}, {}}), "[[1.5],[]]"},
        {Payload::Of(std::vector<PayloadTable>{{{"Outcome", 4}}}), R"([{"Outcome":4}])"},
        {Payload::Of(std::vector<GameResult>{GameResult::WIN}), "[4]"},
    };
    for (const auto& [payload, json] : cases) EXPECT_EQ(payload.ToJson(), json);
}

}  // namespace
}  // namespace brix
