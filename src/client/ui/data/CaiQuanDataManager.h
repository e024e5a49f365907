#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/ui/kit/OpenKey.h"
#include "engine/core/InterfaceRef.h"

namespace client::net::data::huodong {
class CaiQuanDoResult;
class CaiQuanPairData;
class CaiQuanQueryReuslt;
}  // namespace client::net::data::huodong
namespace client::ui::components {
class KLPopupWindow;
}  // namespace client::ui::components

namespace client::ui::data {

class CaiQuanDataManager;

// The data centre's stakes game model.
CaiQuanDataManager& caiQuanData();

// The stakes game: rock, scissors, paper against the host for up to three stake pairs of the
// server's offer. The server alone draws the outcome; the player's throw only animates the
// hands and is never sent. The model keeps the current offer, the offer as it stood at the
// last throw (what the result window shows), the chosen row, the last throw and the outcome.
// One instance for the run.
class CaiQuanDataManager {
public:
    // The ids of the game's own money: silver and gold.
    static constexpr int SILVER = 1;
    static constexpr int GOLD = 5;
    // Throw codes; (k + 1) mod 3 beats k.
    static constexpr int SCISSORS = 0;
    static constexpr int ROCK = 1;
    static constexpr int PAPER = 2;
    // Outcomes of a throw reply.
    static constexpr int LOST = 0;
    static constexpr int EVEN = 1;
    static constexpr int WON = 2;
    // An offer that comes this soon after a throw reaches the screens this much later, so that
    // the outcome's animation plays over the old rows.
    static constexpr double OFFER_AFTER_THROW_MS = 2000;
    static constexpr int OFFER_DELAY_MS = 1000;
    static constexpr const char* NO_ITEM_NOTICE = "物品不存在";

    // The throw window (rock, scissors, paper) a stake row opens; an offer that arrives closes
    // an open one.
    static constexpr kit::OpenKey<kit::NoRecord, components::KLPopupWindow> THROW_WINDOW{"THROW_WINDOW"};

    CaiQuanDataManager();
    ~CaiQuanDataManager();
    CaiQuanDataManager(const CaiQuanDataManager&) = delete;
    CaiQuanDataManager& operator=(const CaiQuanDataManager&) = delete;

    // The row of the chosen pair (0 to 2), the player's last throw code and the outcome of the
    // last accepted throw.
    int caiQuanItemIndex = 0;
    int lastCaiQuan = ROCK;
    int lastResult = LOST;

    // --- what a stake is ---
    // The name of a stake or prize: silver, gold, else its table row's name; an unknown id as
    // its decimal text.
    static std::string getItemName(int itemId);
    // Whether the player can put up the stake: money by the balance; equipment by the first
    // unworn piece of strength at most 1; bag items by their count; a skill by one unused
    // level-1 copy (its count is not compared). Any other kind: false.
    static bool hasItemWithLevel1(int itemId, int count);
    // The uid of the owned thing a throw stakes: "" for money, the piece, item or skill that
    // hasItemWithLevel1 finds; none when there is none (a missing item bag is asked for).
    static std::optional<std::string> getItemUid(int itemId);
    static bool isItemMoney(int itemId) { return itemId == SILVER || itemId == GOLD; }
    // The throw that beats a throw, and the one it beats.
    static int beats(int code) { return (code + 1) % 3; }
    static int beatenBy(int code) { return (code + 2) % 3; }
    // The host's throw for the player's throw and an outcome: the one the throw beats for a
    // win, the same for an even game, the one that beats it for a loss.
    static int hostThrow(int playerThrow, int outcome);

    // --- state ---
    // The current offer; null until the first reply.
    std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt> caiQuanItemPairs() const { return _itemsData; }
    // The pair of the chosen row in the current offer, and in the offer at the last throw.
    const net::data::huodong::CaiQuanPairData* getCurrentCaiQuanData() const;
    const net::data::huodong::CaiQuanPairData* getCachedCaiQuanData() const;
    // Notes now as the time of the last throw and takes the snapshot of the current offer.
    void cacheCaiQuanData();
    // How many rows of the offer a player of that VIP level is given: the third only from VIP
    // 4 and when the offer has one.
    static int filledRows(const net::data::huodong::CaiQuanQueryReuslt& offer, int vipLevel);

    // --- requests ---
    // The offer; and for each of the equipment, item and skill bags not stored yet, that bag.
    void requestQueryItems();
    void requestMissingBags();
    // A stake row's play button: chooses the row and opens the throw window.
    void openThrowWindow(int index);
    // A throw of the chosen row: takes the stake's uid; without one the notice says the item
    // is gone and nothing is sent (false). Otherwise snapshots the offer, closes the throw
    // window and sends the row and uid (the throw itself stays here).
    bool throwAt(int code);

    // --- replies ---
    // An offer: closes an open throw window and pushes the offer under "caiQuan", a second late
    // when a throw was sent less than two seconds ago.
    void onUpdateQueryResult(std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt> result);
    // A throw's outcome: when accepted, asks again for the bag of the staked thing, keeps the
    // outcome and pushes it under "caiQuanResult".
    void onCaiQuanResult(std::shared_ptr<net::data::huodong::CaiQuanDoResult> result);

private:
    std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt> _itemsData;
    std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt> _itemsDataCache;
    // When the last throw was sent (the client's clock, milliseconds); none before one.
    std::optional<double> _lastCaiQuanTimer;
    engine::core::InterfaceRef<components::KLPopupWindow> _throwWindow;
};

}  // namespace client::ui::data
