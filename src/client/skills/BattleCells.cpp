/*
 * Finds a cell with each index checked before use; team 1 reads sides[0], team 2 reads sides[1],
 * and any other team gives null.
 */
#include "client/skills/BattleCells.h"

namespace client::skills {

engine::display::DisplayObject* BattleCells::at(int team, int row, int pos) const {
    if (team != 1 && team != 2) return nullptr;
    const auto& rows = sides[std::size_t(team - 1)];
    if (row < 0 || std::size_t(row) >= rows.size()) return nullptr;
    const auto& cells = rows[std::size_t(row)];
    if (pos < 0 || std::size_t(pos) >= cells.size()) return nullptr;
    return cells[std::size_t(pos)];
}

}  // namespace client::skills
