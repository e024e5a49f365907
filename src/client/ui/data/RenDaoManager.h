#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/data/RenDaoItem.h"

namespace client::net::data::spirit {
class SpiritData;
class SpiritPanelData;
}  // namespace client::net::data::spirit

namespace client::ui::data {

class RenDaoManager;

// The data centre's shells manager, the one the shell screens and windows work with.
RenDaoManager& rendaoData();

// The shells. The owned shells are the data centre's stored "openRenDaoPage" record and the
// shells each member holds are in the stored "teamRes" line-up: the manager keeps no shell list
// of its own, edits those two records in place (storing them again informs no screen) and builds
// every shell list anew from them and table "Spirit" at each call. Its fields are what the shell
// pages hand each other across a page switch.
class RenDaoManager {
public:
    using Atlas = RenDaoItem::Atlas;
    using SpiritData = net::data::spirit::SpiritData;
    // A list of rows of up to four shells.
    using Rows = std::vector<std::vector<RenDaoItem>>;

    static constexpr int ROW_SIZE = 4;
    // Shells nobody holds that a player can carry; buying stops there.
    static constexpr int CARRY_LIMIT = 100;
    // Only ids above this draw a shell picture.
    static constexpr long long FIRST_SHELL_ID = 26000000;
    // Shells that lead the owned and the exchange lists.
    static constexpr long long FIRST_LEADING_ID = 26000031;
    static constexpr long long LAST_LEADING_ID = 26000037;
    // Shells that take positions 4 and 5 of the exchange list.
    static constexpr long long FOURTH_EXCHANGE_ID = 26000042;
    static constexpr long long FIFTH_EXCHANGE_ID = 26000043;
    static constexpr const char* SHELLS_PAGE = "0503";
    static constexpr const char* LEVEL_UP_PAGE = "0504";
    static constexpr const char* PICKER_PAGE = "0505";
    static constexpr const char* CREW_PAGE = "02";

    RenDaoManager() = default;
    RenDaoManager(const RenDaoManager&) = delete;
    RenDaoManager& operator=(const RenDaoManager&) = delete;

    // --- what the shell pages hand each other ---
    // The shell the level-up page raises; none once that page has closed.
    std::shared_ptr<RenDaoItem> shengji_item;
    // The uids chosen to be consumed, in the order chosen, and the aptitude of each.
    std::optional<std::vector<std::string>> shengji_item_arr;
    std::optional<std::vector<int>> shengji_apt_arr;
    // The shells page's open tab: 0 buy, 1 exchange, 2 owned.
    int tabSelect = 0;
    // The crew page's shell slot the picker fills; -1 before a slot was tapped.
    int pos = -1;
    // Where the level-up page returns.
    std::string enterType = SHELLS_PAGE;

    // --- view models ---
    // A shell of a record (owned, held, or a prize made up as level 1).
    RenDaoItem getRenDaoItemBySpiritData(const SpiritData& spirit, int poolId, Atlas atlas = nullptr) const;
    // A shell shown from the table by its id (a prize); none without a row.
    std::optional<RenDaoItem> getRenDaoItemByItemId(long long itemId, int poolId, Atlas atlas = nullptr) const;

    // --- the records ---
    // A shell changed (a push, or the level-up reply): it replaces the stored shell of its uid
    // in the owned record and the holder's slot, is removed from both when its quantity is -1,
    // or is appended. Nothing is pushed to the screens.
    void onUpdateSpiritInfo(const std::shared_ptr<SpiritData>& spirit);
    // Removes the owned shell of that uid.
    void deleteOpenRenDaoRes(const SpiritData& spirit);
    // A bought shell goes to the front of the owned record, an exchanged one to its end; either
    // replaces a stored shell of its uid instead, so no shell is listed twice. False when no
    // owned record is stored.
    bool putBought(const SpiritData& spirit);
    bool putExchanged(const SpiritData& spirit);
    // A level-up was answered: the consumed shells leave the owned record and the raised one
    // takes the level and experience of the reply.
    void applyLevelUp(const std::vector<std::string>& consumed, const SpiritData& raised);

    // --- lists, built anew at each call ---
    // The buy tab: the owned shells newest first, in rows of four.
    Rows getRenDaoItemListData(int poolId) const;
    // The shells offered for soul points.
    std::vector<RenDaoItem> getRenDaoItemsByCanDuiHuan(int poolId, Atlas atlas = nullptr) const;
    // Every owned shell, held ones included, in the owned list's order.
    std::vector<RenDaoItem> getOwenRenDaoItems(int poolId, Atlas atlas = nullptr) const;
    // The level-up page's candidates: unheld shells but the one raised, in rows of four; the
    // last row is always there, empty when the count is a multiple of four.
    Rows getRenDaoShengJiListData(int poolId) const;
    // Owned shells nobody holds.
    int getRenDaototalCount() const;

    // --- levels (sheet "LevelUp") ---
    // The highest level of the sheet: the level-up preview stops there and a shell of that level
    // cannot be raised.
    static int getRenDaoMaxLevel();
    // The total experience at which a shell of that aptitude leaves the level (clamped to the
    // sheet's levels).
    static int getLevelUpTotalExpByLevel(int level, int apt);

    // --- hand-overs between the shell pages ---
    // Opens the level-up page for a shell, which returns to enterType ("02" or "0503").
    void startLevelUp(const RenDaoItem& item, const std::string& returnPage);
    // The level-up page closed.
    void endLevelUp();

    // --- requests ---
    // The owned shells, the current trader and the free buys used (module 32, action 1).
    void requestOpenPanel();
    // The soul points (action 3).
    void requestQuerySoul();
    // A shell for soul points (action 4).
    void requestExchangeSpirit(long long itemId);
    // A buy from the current trader: 0 one, 1 for gold, 10 ten at once (action 5).
    void requestLearnSpirit(int type);
    // Raises shengji_item by consuming the chosen shells (action 2).
    void requestLevelUp();
    // Puts a shell into the crew page's chosen member and slot (module 9, action 8); sends
    // nothing while no member or slot is known. True when it was sent.
    bool requestChangeSpirit(const std::string& uid);

    // The owned record; null when none is stored.
    static std::shared_ptr<net::data::spirit::SpiritPanelData> panel();
};

}  // namespace client::ui::data
