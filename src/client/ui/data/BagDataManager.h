#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/game/dataCenter/Hook.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/codec/Json.h"

namespace client::net::data::item {
class ExpCardUseRes;
class ItemBagData;
class ItemData;
class LibaoData;
class SimpleItemData;
}  // namespace client::net::data::item
namespace client::ui::components {
class VJBaseControl;
}  // namespace client::ui::components

namespace client::ui::data {

// The player's item bag and the owned counts every feature asks for. The bag itself is the
// ItemBagData stored under the UI key "BagData": each operation reads it afresh and patches it
// in place, and nothing stored means the bag was never loaded (before the first bag reply and
// after a logout). Entries match by item id alone; the first in list order wins.
class BagDataManager {
public:
    using Json = engine::codec::Json;
    using Window = std::unique_ptr<components::VJBaseControl>;
    using ItemData = net::data::item::ItemData;
    using ItemBagData = net::data::item::ItemBagData;
    using LibaoData = net::data::item::LibaoData;
    using ExpCardUseRes = net::data::item::ExpCardUseRes;

    // The training scroll crew training spends.
    static constexpr int XIU_LIAN_JUAN_ZHOU = 25070001;
    // The two inherit stones of experience transfer, in this order.
    static constexpr std::array<int, 2> chuanChengJuanZhous{25050001, 25050002};

    // The items-received window ("获得物品"), which every feature that hands out items opens.
    static constexpr kit::OpenKey<std::vector<net::data::item::SimpleItemData>> GAINED_ITEMS_WINDOW{
        "GAINED_ITEMS_WINDOW"};
    // The experience card's result over the crew (its row is in the window table).
    static constexpr kit::OpenKey<ExpCardUseRes> EXP_CARD_RESULT_WINDOW{"EXP_CARD_RESULT_WINDOW"};
    // What a gift pack or a chest gave (ten chests at once when tenTimes); its window answers
    // the item windows that asked for the use.
    struct Opened {
        std::shared_ptr<LibaoData> res;
        bool tenTimes = false;
    };
    static constexpr kit::OpenKey<Opened> OPENED_WINDOW{"OPENED_WINDOW"};

    // The screens of other features the bag keeps informed; each unset one is skipped (the
    // unset-hook check reads `list`).
    struct Hooks {
        game::dataCenter::HookList list;
        // The inherit-stone picker, while it is open, re-reads its stone counts.
        game::dataCenter::Hook<void(const std::shared_ptr<ItemBagData>& bag)> stonePickerSetData{list,
                                                                                                 "stonePickerSetData"};
        // The arena challenge item window, while it is open, shows the pushed count.
        game::dataCenter::Hook<void(const ItemData& item)> useItemWindowUpdate{list, "useItemWindowUpdate"};
        // The activity hub page, while it is on stage, redraws its item counts.
        game::dataCenter::Hook<void()> qiYuItemDataChanged{list, "qiYuItemDataChanged"};
    };

    BagDataManager() = default;
    BagDataManager(const BagDataManager&) = delete;
    BagDataManager& operator=(const BagDataManager&) = delete;

    Hooks hooks;
    // The inherit stone the experience transfer spends; the stone picker writes it. A logout
    // keeps it.
    int selectJuanZhou = 25050002;

    // Asks the server for the bag (module 7, action 1); the reply comes back as onOpenBag.
    void requestOpenBag();
    // Uses one of an owned item (a gift pack or a chest opens; the reply names what it gave).
    void requestUseItem(int itemid);
    // Opens `count` of an owned chest at once.
    void requestOpenBoxes(int itemid, int count);
    // Feeds an experience card to a crew member.
    void requestUseExpCard(int itemid, int roleid);

    // The bag reply: stored whole, so the bag screen receives it at once.
    void onOpenBag(std::shared_ptr<ItemBagData> bag);
    // A push of one owned item: a count of 0 or less removes its entry, a positive one replaces
    // the entry whole or joins the end of the list. The bag is stored again either way.
    void onItemUpdate(std::shared_ptr<ItemData> item);
    // What a gift pack or a chest gave (action 4), and what ten chests gave (action 6).
    void onOpenLibao(std::shared_ptr<LibaoData> res);
    void onOpenBoxes(std::shared_ptr<LibaoData> res);
    void onUseExpCardRes(std::shared_ptr<ExpCardUseRes> res);

    // The count of the first entry with that id; 0 without one or before the bag is loaded.
    // Sends nothing.
    int getItemCount(int itemid) const;
    // The stored entry itself, or null. Before the bag is loaded it asks for the bag and gives
    // null. The entry is valid until the bag next changes: read it at once.
    ItemData* getItemInBag(int itemid);
    // An inherit stone the transfer page offers: its name and description from its row of the
    // special items' table, and how many the bag holds (0 without an entry).
    struct InheritStone {
        int itemId = 0;
        std::string name;
        std::string desc;
        int quantity = 0;
    };
    // The inherit stones that have a table row, in their order.
    std::vector<InheritStone> getChuanGongJuans();
    // Adds delta to the first entry's count; pushes nothing, removes nothing.
    void updateItemCount(int itemid, int delta);

    // The stored bag, or null when it was never loaded.
    std::shared_ptr<ItemBagData> storedBag() const;

private:
    void showResult(const std::shared_ptr<LibaoData>& res, bool tenTimes);
};

}  // namespace client::ui::data
