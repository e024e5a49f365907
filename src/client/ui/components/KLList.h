#pragma once

#include "engine/ui/List.h"

namespace client::ui::components {

// The list of every scrolled list of rows: the kit's list, plus scrolling a horizontal strip to
// its ends, re-caching the rows' drawing once late icons arrived, and disposing its rows.
class KLList : public engine::ui::List {
public:
    KLList();
    ~KLList() override;

    // The horizontal position to 0 or to its maximum, redrawn at once.
    void srollToTop();
    void srollToBottom();
    // Flattens every row in the view port again.
    void childrenFlatten();
    // Kept for the screens that set it; it has no effect and reads 0.
    double scrollerDelayMoveDuration() const { return 0; }
    void setScrollerDelayMoveDuration(double) {}

    void dispose() override;
};

}  // namespace client::ui::components
