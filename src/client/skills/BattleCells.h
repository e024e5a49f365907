#pragma once

#include <array>
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace client::skills {

// The face cells of a fight screen the clips play over: for team 1 and team 2, one row per
// round, one cell per position. The screen owns the cells; skills keep checked references.
struct BattleCells {
    using Row = std::vector<engine::display::DisplayObject*>;
    std::array<std::vector<Row>, 2> sides;

    // The cell of a team (1 or 2) at a round row and position, or null when the table lacks it.
    engine::display::DisplayObject* at(int team, int row, int pos) const;
};

}  // namespace client::skills
