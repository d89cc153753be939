/*
 * Reports on the game: its state, the nodes on the screen, the logged events and a picture. The
 * first three write into the answer, and the picture goes to a file. Times and rectangles are
 * rounded to keep the answers short.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Diagnostics.h"
#include "engine/device/Display.h"
#include "engine/ui/CanvasQuery.h"
#include "platform/render/PictureFiles.h"
#include "platform/window/GameView.h"
#include "playtest/Observations.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brix::commands {
namespace {

constexpr int kSmallestShot = 16;
constexpr int kLargestShot = 4096;

// To three decimals: 12.34567 becomes 12346 after the rounding and 12.346 in the end.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// "1280x720" is cut at the first x into "1280" and "720". Each half is then read as an argument of
// its own, which holds it to the limits for a side.
Vector2 ParseSize(const std::string& word) {
    const std::size_t cross = word.find('x');
    if (cross == word.npos) throw UsageError("a size looks like 1280x720");
    const auto side = [](const std::string& digits) {
        return static_cast<float>(Arguments(digits).Integer(kSmallestShot, kLargestShot));
    };
    return {side(word.substr(0, cross)), side(word.substr(cross + 1))};
}

/// Gives the display another size for as long as it lives.
class DisplayResize {
public:
    explicit DisplayResize(Vector2 pixels) { Display::SetPixelSize(pixels); }
    ~DisplayResize() { Display::SetPixelSize(before); }

private:
    // Set before the constructor's body runs, so it holds the size from before the change.
    // Assigned after SetPixelSize, it would keep the new size for good.
    const Vector2 before = Display::PixelSize();
};

}  // namespace

void State(Playtest& playtest, Arguments&, Answer& answer) {
    const observe::Score score = observe::CurrentScore();
    const observe::Progress progress = observe::CurrentProgress();
    answer["time"] = Rounded(playtest.Elapsed());
    answer["scene"] = observe::SceneName();
    answer["screen"] = observe::ScreenName();
    answer["level"] = progress.level;
    answer["runs"] = score.runs;
    answer["wickets"] = score.wickets;
    answer["balls"] = score.balls;
    answer["target"] = score.target;
    answer["coins"] = progress.coins;
    answer["lives"] = progress.lives;
    answer["stars"] = progress.stars;
    answer["errors"] = Diagnostics::ErrorCount();
}

void Ui(Playtest&, Arguments&, Answer& answer) {
    // The empty array is put in first, so the answer has "nodes" even when nothing is visible.
    Answer& nodes = answer["nodes"] = Answer::array();
    for (const auto& node : VisibleNodes()) {
        const Rect& rect = node.rect;
        // The JSON library makes an object of a list of pairs that start with a string, and an
        // array of the four plain numbers.
        nodes.push_back({{"name", node.name},
                         {"text", node.text},
                         {"rect", {Rounded(rect.x), Rounded(rect.y), Rounded(rect.width), Rounded(rect.height)}},
                         {"control", node.control}});
    }
}

void Events(Playtest& playtest, Arguments&, Answer& answer) {
    Answer& events = answer["events"] = Answer::array();
    for (const auto& [time, name, payload] : playtest.Events().TakeUnreported()) {
        // With exceptions off, a payload that is not JSON comes back as discarded instead of
        // throwing. So {"a":1} is answered as an object, and a bare word as a string.
        const Answer parsed = Answer::parse(payload, nullptr, false);
        events.push_back(
            {{"time", Rounded(time)}, {"name", name}, {"payload", parsed.is_discarded() ? Answer(payload) : parsed}});
    }
}

void Shot(Playtest& playtest, Arguments& arguments, Answer&) {
    const std::string file = arguments.Word();
    const Vector2 size = arguments.IsEmpty() ? Display::PixelSize() : ParseSize(arguments.Word());
    arguments.ExpectEnd();
    // Comes after all arguments are read, so a faulty line leaves the display alone. It lasts
    // until the function ends, so the old size also returns when the capture or the writing
    // throws.
    const DisplayResize resize(size);
    platform::WritePng(playtest.View().Capture(), file);
}

}  // namespace brix::commands
