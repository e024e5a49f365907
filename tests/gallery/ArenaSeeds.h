#pragma once

#include <memory>

namespace client::net::data::arena {
class ArenaPanel;
}

namespace gallery::seeds {

// A level-30 captain with gold, silver and energy, as the arena states see him.
void seedArenaPlayer();
// An arena panel at `rank` with a ladder of rivals from `first` up, their servers numbered from
// `serverBase` (0: all of this server).
std::shared_ptr<client::net::data::arena::ArenaPanel> arenaPanel(double rank, int serverBase, int first = 3);

}  // namespace gallery::seeds
