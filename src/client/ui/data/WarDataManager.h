#pragma once

#include <array>
#include <string>

namespace client::ui::data {

// What a fight flow hands the fight pages: how soon the next playback may be skipped, the page
// the result page returns to, and a story chapter's fight background. One instance for the
// run (DataCenter::warData); logout resets none of it.
class WarDataManager {
public:
    static constexpr int JUMP_ROUND_REST = 4;
    static constexpr int CHAPTER_COUNT = 27;
    // The fight background of chapter c at position c - 1.
    static const std::array<int, CHAPTER_COUNT> bgArr;

    // 0 skip at once, 1 after 10 s, 2 after 20 s, 3 or more never; 4 at rest.
    int jumpRound = JUMP_ROUND_REST;
    // A page id for the result page to return to; empty: the default of the report's type.
    std::string fightFromPage;

    // The background of the chapter as text; a chapter outside 1..27 takes the nearest one.
    static std::string getBgId(int chapter);
};

}  // namespace client::ui::data
