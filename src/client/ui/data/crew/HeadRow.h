#pragma once

#include <string>

namespace client::ui::data::crew {

// One row of a line-up head strip: a member's head, or a picture of the shared icon atlas for a
// free slot, the next locked slot, the titles entry or the bench entry.
struct HeadRow {
    static constexpr const char* FULL = "full";
    static constexpr const char* OPEN = "open";
    static constexpr const char* LOCK = "lock";
    static constexpr const char* CHENGHAO = "chenghao";
    static constexpr const char* SUB_TEAM = "subTeam";
    // The strip of the line-up page and that of the home page.
    static constexpr const char* STRIP_TEAM = "team";
    static constexpr const char* STRIP_NORMAL = "normal";

    std::string type;
    int role_id = 0;  // "full" only
    int poolid = 0;   // "full" only
    // The picture's name in the shared icon atlas; empty for "full".
    std::string bgImage;
    // The strip the row belongs to; empty for another player's strip.
    std::string pos;

    bool operator==(const HeadRow&) const = default;
};

}  // namespace client::ui::data::crew
