#pragma once

#include "engine/ui/ScrollView.h"

namespace brix {

/// A sideways scroll view that comes to rest on whole pages. The content's anchored x is 0 on the first page, and one
/// page width less on each next. Disable the component to lock it; ScrollToPage still works then.
class PagedView : public ScrollView {
public:
    PagedView() { horizontal = true; }

    int pageCount = 1;
    float pageWidth = 1920;
    Signal<int> onPageChanged;

    /// The page that is shown, or that it is on its way to.
    int Page() const { return page; }
    /// An index out of range goes to the nearest page.
    void ScrollToPage(int index);
    void JumpToPage(int index);

    void OnWheel(float notches) override;

private:
    Range ScrollRange() const override { return {0, OffsetOf(pageCount - 1)}; }
    void OnRelease(float distance) override;
    float OffsetOf(int index) const { return -pageWidth * static_cast<float>(index); }
    void SetPage(int index);

    int page = 0;
};

}  // namespace brix
