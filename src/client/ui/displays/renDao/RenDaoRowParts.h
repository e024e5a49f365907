#pragma once

#include <string>

#include "client/ui/data/RenDaoItem.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::renDao {

class RenDaoCell;

// The parts the shell list rows share (the owned tab's, the picker's and the exchange tab's):
// the row's ground, the shell's icon cell at its left end, and beside it the name, the aptitude
// badge, the level and the attribute values.
namespace rowParts {

// The value shown after each attribute's icon: the current one with its sign, or the level-1
// value without one.
enum class Value { CURRENT, BASE };

void background(kit::Cell& cell);
// The open icon cell with its data and the count written on its badge.
RenDaoCell& shell(kit::Cell& cell, const data::RenDaoItem& item, int count);
// The name, the aptitude badge, the level label (when asked) and the attribute labels.
void details(kit::Cell& cell, const data::RenDaoItem& item, Value value, bool level = true);
// A small text at the row's top right ("已装备给" and the holder); nothing for an empty text.
void holder(kit::Cell& cell, const std::string& text);

}  // namespace rowParts

}  // namespace client::ui::displays::renDao
