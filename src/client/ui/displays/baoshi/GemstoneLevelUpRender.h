#pragma once

namespace client::ui::kit {
class Cell;
}

namespace client::ui::displays::baoshi {

struct StoneRow;

// A row of the level-up tab: the gem with its description, level and attribute, the count
// held, and the level-up button, which opens the merge window while enough are held and the
// gem is below the highest level.
class GemstoneLevelUpRender {
public:
    static void fill(kit::Cell& cell, const StoneRow& row);
    static bool canLevelUp(const StoneRow& row);
};

}  // namespace client::ui::displays::baoshi
