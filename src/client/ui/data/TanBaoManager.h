#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Connection.h"

namespace client::ui::data {

class TanBaoManager;

// The data centre's dice board model.
TanBaoManager& tanbaoData();

// One prize of the dice board, typed from its table entry.
struct TanBaoItemInfo {
    // The prize's key in the prize table (0 upward); the board's replies name prizes by it.
    int index = 0;
    // A negative code of TanBaoManager (TYPE_YUANBAO ... TYPE_SHAIZI) or an item id; 0 for an
    // entry of a kind the board does not know.
    int itemid = 0;
    // The money amount, the number of items or of dice.
    int count = 0;
    // The display level: it picks the skill and material pictures and names; over 4 glows.
    int level = 0;
    // The same as itemid.
    int type = 0;

    bool operator==(const TanBaoItemInfo&) const = default;
};

// One row of the gains window: a kind of prize and how much of it the board has brought.
struct TanBaoGainRow {
    int type = 0;
    int itemid = 0;
    int level = 0;
    int count = 0;
    // The icon pool the row's item icons load through, and the atlas of its skill and material
    // pictures.
    int poolid = 0;
    std::string atlas;

    bool operator==(const TanBaoGainRow&) const = default;
};

// The dice board's model: the prize table typed into prizes with their levels, and the server's
// tally of won prizes turned into the rows of the gains window. The board's screens ask it for
// the board's requests; it takes no key itself: the dice board page fills both fields.
class TanBaoManager {
public:
    // How long after the dice cell's tap the board's state is asked for.
    static constexpr int QUERY_DELAY_MS = 500;

    static constexpr int TYPE_YUANBAO = -1;
    static constexpr int TYPE_YINBI = -2;
    static constexpr int TYPE_SKILL = -3;
    static constexpr int TYPE_CAILIAO = -4;
    static constexpr int TYPE_SANBEI = -5;
    static constexpr int TYPE_SHAIZI = -6;
    // The prayer item and the cultivation token.
    static constexpr int XUYUAN_ITEM = 24000043;
    static constexpr int BIGUAN_ITEM = 24000053;

    // The typed prize table, the prize of key k at position k; none until the dice board page
    // first draws (it fills it then, once).
    std::optional<std::vector<TanBaoItemInfo>> tanbaoItems;
    // The last gains tally: per prize key, how often it was won; none before the first reply.
    std::optional<std::vector<int>> gains;

    // The prize table of the static tables, each prize at its key (a gap holds a prize of code
    // 0); empty when the table has no dice board prizes.
    static std::vector<TanBaoItemInfo> getTanBaoItems();
    // One table entry typed: its code and level by its kind word, quantity and key.
    static TanBaoItemInfo typed(int key, std::string_view kind, int quantity);
    // The gains window's rows for the current tally: gold, silver, one per skill and material
    // prize of the table, the prayer item and the cultivation token, zero counts included;
    // none before the first tally. A tally entry past the table counts nothing, and a prize the
    // tally does not reach counts 0.
    std::vector<TanBaoGainRow> getGainsData(const std::string& atlas, int poolId) const;

    // The dice cell's open state (the free rolls of today).
    void requestOpen();
    // The board's state: its squares, the piece's square and the free rolls.
    void requestQuery();
    // The board's state half a second from now (after the switch to the board); a later call
    // replaces a pending one.
    void requestQueryLater();
    bool queryPending() const { return _query.connected(); }
    // One roll.
    void requestDie();
    // The tally of what the board has brought.
    void requestQueryGain();

private:
    engine::core::Connection _query;
};

}  // namespace client::ui::data
