#pragma once

namespace client::ui::kit {

// How a typed list lays its rows out, in design pixels.
struct ListLook {
    float rowHeight = 100;
    float gap = 0;
    // 0: the list's width (rows left to right need a width).
    float rowWidth = 0;
    // Rows left to right instead of top to bottom.
    bool horizontal = false;
    // Each cell draws from one cached batch once filled.
    bool flatten = true;
    // A row's tap outlives the list's scroll: only a sideways move cancels it, so a finger that
    // scrolls the list and lifts on a row taps it.
    bool tapsSurviveScroll = false;
    // New rows (setRows) put the list back at its top this many milliseconds later: 0 at once,
    // -1 never (the list keeps its place, within the new rows' length).
    int toTopAfterMs = -1;
};

}  // namespace client::ui::kit
