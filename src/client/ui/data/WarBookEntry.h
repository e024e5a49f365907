#pragma once

namespace client::ui::data {

// One entry of the handbook's grid: a crew member, a piece of equipment or a skill of the
// tables, and how far the player has met it.
struct WarBookEntry {
    static constexpr int UNSEEN = 0;
    static constexpr int SEEN = 1;
    static constexpr int OWNED = 2;

    long long id = 0;
    int show = UNSEEN;

    bool operator==(const WarBookEntry&) const = default;
};

}  // namespace client::ui::data
