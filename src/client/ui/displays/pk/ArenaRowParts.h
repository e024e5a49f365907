#pragma once

#include <memory>
#include <string>

#include "client/ui/data/ArenaListRow.h"
#include "client/ui/kit/Builder.h"
#include "engine/ui/List.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::components {
class KLIconLabel;
}

namespace client::ui::displays::pk {

// What the rows of the arena's challenge list and of the cross-server ladder share.
namespace rowParts {

// The arena's own atlas, shared by the rows of every tab.
inline constexpr const char* ATLAS = "ui_pk";
// A row's height, and the scroll step the lists use to bring the own row into view.
inline constexpr float ROW_HEIGHT = 152;
inline constexpr float ROW_GAP = 8;

// A button whose skins (and icon) are the screen's own atlas, not the shared icon atlas.
kit::Look own(const kit::Builder::Atlas& atlas, std::string up, std::string down, std::string icon = {});
// The height, in design pixels, a tab view has from its top down to the bottom bar.
float viewHeight();
// The height of a list below `top` that shows whole rows only.
float listHeight(float top, float rowHeight, float gap);
// Text on a row's dark wood background and on the light own row.
kit::TextStyle onRow(bool light, bool bold = false);
// The same in the small size, on one line.
kit::TextStyle small(bool light);

// The own row's background, refresh button (a score request) and score lines; gives the
// player's own name.
std::string ownRow(kit::Cell& cell, const data::ArenaListRow& row);
// The action button's look of a row kind: strike back, attack, or view the line-up.
kit::Look actionLook(const std::string& type);
// The first `limit` characters (code points) of a text.
std::string cut(const std::string& text, std::size_t limit);
// The characters (code points) of a text.
std::size_t length(const std::string& text);

// Up to three head cells of the line-up, 110 apart: face pictures for a row of server 0,
// crew heads otherwise. None takes touches.
void heads(kit::Cell& cell, const data::ArenaListRow& row);
// A tap on the row outside its button opens the player window, on a row with a server id.
void playerTap(kit::Cell& cell, const data::ArenaListRow& row, bool invite);
// The rank as a large white figure at the left, and "+" with the points under it.
void rankAndPoints(kit::Cell& cell, const data::ArenaListRow& row);
// The level label at the name's height, near the middle.
void level(kit::Cell& cell, int level, float x);
// The level label itself, for a row that places it.
std::unique_ptr<components::KLIconLabel> levelLabel(int level);
// Where the own row ("me") is in a list of rows; -1 when there is none.
int ownRowIndex(const std::vector<data::ArenaListRow>& rows, bool rankedOnly);
// A challenge of an attack or strike-back row: the token window with no challenges left, the
// energy offer with less than one energy, else the request (`send`) behind the busy overlay.
void challenge(int challengesLeft, const std::function<void()>& send);
// A player name as plain text inside the game's markup.
std::string escaped(const std::string& name);

}  // namespace rowParts

}  // namespace client::ui::displays::pk
