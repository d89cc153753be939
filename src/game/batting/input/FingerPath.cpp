#include "game/batting/input/FingerPath.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace brix {
namespace {

/// The reports of this long are kept, in seconds: longer than a frame can be, and than any reading looks back.
constexpr double kKept = 0.5;

}  // namespace

void FingerPath::Press(double time, Vector2 place) {
    reports.clear();
    pressedAt = time;
    liftedAt.reset();
    lastGap.reset();
    Add(time, place, false);
}

void FingerPath::Move(double time, Vector2 place) {
    if (reports.empty() || liftedAt) return;
    // Two moves in a row tell how often the screen reports a finger on the move; a press or a lift may come between
    // two of its reports.
    const bool followsMove = reports.size() > 1;
    const double gap = time - reports.back().time;
    Add(time, place, true);
    if (followsMove && gap <= 0) {
        // One more report with the last one's moment: the time before it is shared out over one more.
        if (lastGap) reportGaps.back() = *lastGap / reports.back().moves;
        return;
    }
    lastGap.reset();
    if (!followsMove || gap > kLongestTouchGap) return;
    constexpr std::size_t kGapsKept = 9;
    lastGap = gap;
    reportGaps.push_back(gap);
    if (reportGaps.size() > kGapsKept) reportGaps.pop_front();
}

double FingerPath::ReportGap() const {
    // Above nothing: the fastest mice report 8000 times a second, several to each of the window's millisecond stamps.
    constexpr double kShortestGap = 1.0 / 8000;
    if (reportGaps.empty()) return 1.0 / 60;
    std::vector<double> sorted(reportGaps.begin(), reportGaps.end());
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return std::max(*middle, kShortestGap);
}

void FingerPath::Lift(double time, Vector2 place) {
    if (reports.empty() || liftedAt) return;
    // The lift tells where the finger left, which a move at its stamp may have told first: the two are one report.
    if (reports.size() > 1 && reports.back().time >= time) reports.pop_back();
    // A screen tells of a lift at its next report, with the place where the finger left: a finger on the move kept
    // its pace that far, and stood there until the lift as reported.
    if (reports.size() > 1 && time - reports.back().time <= kLongestTouchGap) {
        const Report& last = reports.back();
        const Report& before = reports[reports.size() - 2];
        const double took = last.time - last.setOff;
        const double pace = took > 0 ? Distance(before.place, last.place) / took : 0;
        const double arrived = pace > 0 ? last.time + Distance(last.place, place) / pace : time;
        if (arrived < time) Add(arrived, place, false);
    }
    Add(time, place, false);
    liftedAt = reports.back().time;
}

void FingerPath::Add(double time, Vector2 place, bool isMove) {
    if (!reports.empty()) {
        Report& last = reports.back();
        time = std::max(time, last.time);
        // The press stays where the base was placed from.
        if (time == last.time && reports.size() > 1) {
            last.place = place;
            if (isMove) {
                ++last.moves;
                last.setOff = LastSetOff(true);
            }
            return;
        }
        reports.push_back({time, place, time});
        reports.back().setOff = LastSetOff(isMove);
    } else {
        reports.push_back({time, place, time});
    }
    while (reports.size() > 2 && reports[1].time < time - kKept) reports.pop_front();
}

double FingerPath::LastSetOff(bool mayPrecedeLast) const {
    const Report& to = reports.back();
    const Report& from = reports[reports.size() - 2];
    if (to.time > from.time && to.time - from.time <= kLongestTouchGap) return from.time;
    // After a rest, the first of its moves set off half a report before it came; a move with the press's stamp was
    // reported as the finger pressed, on its way since the report before.
    const double setOff = to.time - (to.moves - 0.5) * ReportGap();
    return mayPrecedeLast && to.time == from.time ? setOff : std::max(from.time, setOff);
}

std::size_t FingerPath::IndexAt(double time) const {
    return static_cast<std::size_t>(std::ranges::lower_bound(reports, time, {}, &Report::time) - reports.begin());
}

std::size_t FingerPath::FirstSinceRest(std::size_t index) const {
    while (index > 1 && reports[index].time > reports[index - 1].time &&
           reports[index].time - reports[index - 1].time <= kLongestTouchGap)
        --index;
    return index;
}

Vector2 FingerPath::At(double time) const {
    if (reports.empty()) return {};
    const std::size_t next = IndexAt(time);
    if (next == 0) return reports.front().place;
    if (next == reports.size()) return reports.back().place;
    const Report& from = reports[next - 1];
    const Report& to = reports[next];
    // At the ends, the places themselves: a lerp can come out a hair off, and a still finger would seem to move.
    if (time <= to.setOff) return from.place;
    if (time >= to.time) return to.place;
    return Lerp(from.place, to.place, static_cast<float>((time - to.setOff) / (to.time - to.setOff)));
}

double FingerPath::KnownUntil(double now) const {
    if (reports.empty() || liftedAt) return std::numeric_limits<double>::infinity();
    const double last = reports.back().time;
    return now - last > kLongestTouchGap ? std::max(last, now - ReportGap() / 2) : last;
}

}  // namespace brix
