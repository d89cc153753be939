/*
 * Brings drags, wheel notches and direct calls to rest on whole pages. They all pass through
 * SetPage, which stops the present movement before another starts and reports a page only when it
 * changes.
 */
#include "engine/ui/PagedView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiTweens.h"

namespace brix {
namespace {

constexpr float kSnapSeconds = 0.4F;
/// A drag turns the page when, carried on for kCarrySeconds, it would cover this share of one.
constexpr float kTurnShare = 0.15F;
constexpr float kCarrySeconds = 0.15F;

}  // namespace

void PagedView::ScrollToPage(int index) {
    SetPage(index);
    Tweens::AnchoredMove(*content, Axis::X, OffsetOf(page), kSnapSeconds).SetEase(Ease::OutCubic).UseRealTime();
}

void PagedView::JumpToPage(int index) {
    SetPage(index);
    SetOffset(OffsetOf(page));
}

void PagedView::OnWheel(float notches) {
    // Further notches are ignored until the content is within this share of its page, so one spin
    // does not skip pages.
    const bool underWay = std::abs(Offset() - OffsetOf(page)) > pageWidth * kTurnShare;
    if (notches != 0 && !underWay) ScrollToPage(page + (notches < 0 ? 1 : -1));
}

void PagedView::OnRelease(float distance) {
    // At a width of 1920 a turn takes 288: a drag of -100 at velocity -1300 carries to -295, so it
    // goes on to the next page.
    const float carried = distance + velocity * kCarrySeconds;
    const float position = -Offset() / pageWidth;
    const bool turns = std::abs(carried) >= pageWidth * kTurnShare;
    ScrollToPage(static_cast<int>(!turns        ? std::round(position)
                                  : carried < 0 ? std::ceil(position)
                                                : std::floor(position)));
}

void PagedView::SetPage(int index) {
    StopMovement();
    index = std::clamp(index, 0, std::max(0, pageCount - 1));
    if (index == page) return;
    page = index;
    onPageChanged(page);
}

}  // namespace brix
