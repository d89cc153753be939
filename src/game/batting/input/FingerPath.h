#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "engine/math/Vector.h"

namespace brix {

/// A screen reports a moving finger at least this often: until then, a finger that has not been reported since it
/// last moved may be in the middle of a move. It is longer than the time between reports that come 30 times a second.
inline constexpr double kLongestTouchGap = 0.05;

/// Where one finger was, from its press on, by the moments that its screen or mouse reported it on the real clock:
/// the one input that batting reads, so that a stroke depends on the finger and not on when frames come.
///
/// The finger went straight from each report to the next, and stayed where it was last reported until the next
/// report. A report that comes longer than `kLongestTouchGap` after the one before follows a rest: the finger set off
/// from its rest half the time between its screen's reports before it, the mean of all the moments at which it may
/// have, and that time is learnt from the reports of a moving finger. Reports with one moment are one: the last of
/// them tells where the finger was then. They are moves that came together (a fast mouse, or moves just as the window
/// listened), each of them one of the screen's reports in turn, so the way to them took that many of its reports.
/// A lift is reported with the place where the finger left: a moving finger kept its pace up to there, and stayed
/// until the lift's moment.
class FingerPath {
public:
    struct Report {
        double time = 0;
        Vector2 place;
        /// When the finger set off on its way here from the report before. A move with the press's own stamp set off
        /// before it, as the finger moved while it pressed.
        double setOff = 0;
        /// How many of the screen's reports came with this moment.
        int moves = 1;
    };

    /// Starts the path afresh.
    void Press(double time, Vector2 place);
    void Move(double time, Vector2 place);
    void Lift(double time, Vector2 place);

    bool IsEmpty() const { return reports.empty(); }
    /// The reports since the press, oldest first, over the last half second at least.
    const std::deque<Report>& Reports() const { return reports; }
    std::optional<double> PressedAt() const { return pressedAt; }
    std::optional<double> LiftedAt() const { return liftedAt; }
    /// Where the finger was at that moment; before the first report, where it pressed.
    Vector2 At(double time) const;
    /// Up to this moment the path is known for good, at `now`: no report still to come can change it. A finger that
    /// has not been reported for longer than `kLongestTouchGap` has been still, until shortly before the next report.
    double KnownUntil(double now) const;
    /// The index of the first report at or after that moment, or the count of reports if none is.
    std::size_t IndexAt(double time) const;
    /// The first report since the press or the finger's last rest on the way to the report of that index.
    std::size_t FirstSinceRest(std::size_t index) const;
    /// Whether the finger set off on its way to that report at a moment that the path guessed: after a rest, or on the
    /// move as it pressed.
    bool IsSetOffGuessed(std::size_t index) const {
        return index > 0 && reports[index].setOff != reports[index - 1].time;
    }

private:
    void Add(double time, Vector2 place, bool isMove);
    /// When the finger set off on its way to the last report: only a move with the press's stamp may have set off
    /// before the report that it follows.
    double LastSetOff(bool mayPrecedeLast) const;

    std::deque<Report> reports;
    std::optional<double> pressedAt;
    std::optional<double> liftedAt;
    /// The time between two reports of a moving finger: the middle one of the last few, for one odd gap or a press
    /// from another screen should not change it, and a sixtieth of a second before any are seen.
    double ReportGap() const;

    /// The last few of those times; the screen's rate outlives a press.
    std::deque<double> reportGaps;
    /// The time from the report before the last one to it, if it is among them: shared out over its moves.
    std::optional<double> lastGap;
};

}  // namespace brix
