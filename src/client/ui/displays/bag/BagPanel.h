#pragma once

#include <memory>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::item {
class ItemBagData;
}
namespace client::ui::kit {
template <class Record>
class List;
}

namespace client::ui::displays::bag {

// The bag page "0105": every owned item but crew and souls, gift packs first, then chests,
// then everything else, each group by id; one row per item with the action its kind allows.
// It shows the bag stored under "BagData" and sorts that stored list; every delivery rebuilds
// the rows where the list was scrolled to.
class BagPanel : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::BAG_DATA> {
public:
    using ItemData = net::data::item::ItemData;
    using BagRecord = std::shared_ptr<net::data::item::ItemBagData>;

    static constexpr const char* ATLAS = "ui_bag";
    static constexpr const char* TITLE = "txt_bag";
    static constexpr const char* TIP = "您拥有的除卡牌和灵魂以外的所有物品";
    // The one gift pack whose picture previews nothing.
    static constexpr long long NO_PREVIEW_PACK = 23010001;
    static constexpr int TEN_CHESTS = 10;

    BagPanel();
    ~BagPanel() override;

    void setData(kit::From<game::dataCenter::ClientDataType::BAG_DATA>, const BagRecord& bag) override;

    // Gift packs 10000, chests 1000, everything else 0: the higher group first.
    static int groupOf(long long itemid);
    static void sortItems(std::vector<ItemData>& items);
    // The entries the page can draw, in order; each one it cannot draw leaves a trace line and
    // stays in the bag.
    static std::vector<ItemData> rowsOf(const std::vector<ItemData>& items);
    // What a gift pack's picture previews: its own contents for a dynamic pack, else its table
    // row's items, then silver and gold.
    static std::vector<net::data::item::SimpleItemData> previewOf(const ItemData& entry);

    void onMain(const ItemData& entry);
    void onTenTimes(const ItemData& entry);
    void onFrame(const ItemData& entry);

    // Null until the page has built its list.
    kit::List<ItemData>* list() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void showList();

    Atlas _atlas;
    BagRecord _bag;
    // Bumped by each bag that arrives; showList skips a bag it has already shown.
    int _bagVersion = 0;
    int _shownVersion = -1;
    bool _built = false;
    engine::core::NodeRef<kit::List<ItemData>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::bag
