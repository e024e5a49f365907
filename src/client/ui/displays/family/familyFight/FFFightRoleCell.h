#pragma once

#include "client/ui/displays/fight/FightRoleCell.h"

namespace client::ui::displays::family::familyFight {

// A row of the guild-war replay is the story fight's row: a pair of fighters with their faces,
// names and HP, the slide-in (with or without the left face) and the defeat marks.
using FFFightRoleCell = fight::FightRoleCell;

}  // namespace client::ui::displays::family::familyFight
