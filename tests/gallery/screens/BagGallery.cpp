// The bag page with the seed's items, and the item windows in the states a player meets them.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/LibaoData.h"
#include "client/ui/displays/bag/BaoXiangInfoWindow.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using namespace client::ui::displays::bag;
using client::net::data::item::SimpleItemData;

// Item lists for the windows are put together from id and quantity pairs by this helper, while the
// bag page gets a whole reply parsed from JSON. The bag is saved in the data centre before its
// page opens; the item windows take what they show through their constructors and read no bag set
// up here. Negative ids stand in the same lists as ordinary item ids and go through the same
// fields.
SimpleItemData entry(int id, int quantity) {
    SimpleItemData item;
    item.itemid = id;
    item.quantity = quantity;
    return item;
}

// The development world's starting bag, as its bag reply gives it.
std::shared_ptr<client::net::data::item::ItemBagData> seedBag() {
    // One entry differs from the rest: 23030001 carries an "extra" object with its own name,
    // description and nested items, so the bag also holds an item whose text and contents come
    // with the reply.
    const auto seed = engine::codec::Json::parse(R"({"items": [
        {"itemid": 24000001, "quantity": 5}, {"itemid": 25010001, "quantity": 12},
        {"itemid": 23000002, "quantity": 2}, {"itemid": 25050002, "quantity": 1},
        {"itemid": 24000081, "quantity": 3}, {"itemid": 25000001, "quantity": 3},
        {"itemid": 23030001, "quantity": 1, "extra": {"name": "船长见面礼", "desc": "送给新船长的见面礼，内容因人而异。",
         "items": [{"itemid": 24000002, "quantity": 3}, {"itemid": -2, "quantity": 8000}]}},
        {"itemid": 25070001, "quantity": 4}, {"itemid": 24000071, "quantity": 2}]})");
    auto bag = std::make_shared<client::net::data::item::ItemBagData>();
    // Goes through the record's own reader, so the keys above must match those of a real bag
    // reply.
    bag->fromObject(seed);
    return bag;
}

GALLERY_SCREEN(BagPanel, seed) {
    // The save has to come before showPage, since no bag is pushed to the page once it is open.
    client::croe::GameHandle::getInstance().data().save(client::game::dataCenter::ClientDataType::BAG_DATA, seedBag());
    showPage("0105");
}

GALLERY_SCREEN(LiBaoInfoWindow, received) {
    openWindow(std::make_unique<LiBaoInfoWindow>(LiBaoInfoWindow::Items{
        entry(-1, 500), entry(-2, 8000), entry(24000001, 3), entry(25010001, 1), entry(22010001, 1)}));
}

GALLERY_SCREEN(LiBaoInfoWindow, preview) {
    // Same window class as the screen above; the LIBAO argument is what makes this one the
    // preview, where the other relies on the default.
    openWindow(std::make_unique<LiBaoInfoWindow>(LiBaoInfoWindow::Items{entry(24000002, 3), entry(-2, 8000)},
                                                 LiBaoInfoWindow::LIBAO));
}

GALLERY_SCREEN(BaoXiangInfoWindow, one) {
    auto result = std::make_shared<client::net::data::item::LibaoData>();
    result->itemid = 25010001;
    result->items.assign({entry(-1, 500), entry(24000001, 3)});
    openWindow(std::make_unique<BaoXiangInfoWindow>(result));
}

GALLERY_SCREEN(BaoXiangInfoWindow, ten) {
    auto result = std::make_shared<client::net::data::item::LibaoData>();
    result->itemid = 25010001;
    result->items.assign({entry(-2, 12000), entry(24000001, 6), entry(24000002, 4)});
    // The result holds only the chest's id and the summed contents, nothing about how many were
    // opened; the second argument is what tells the window that it was ten.
    openWindow(std::make_unique<BaoXiangInfoWindow>(result, true));
}

GALLERY_SCREEN(ItemInfoWindow, chest) { openWindow(std::make_unique<ItemInfoWindow>(25010001)); }

GALLERY_SCREEN(ItemInfoWindow, viewOnly) {
    // TITLE is spelled out only to reach the third argument, the view-only flag, which the chest
    // screen leaves at its default.
    openWindow(std::make_unique<ItemInfoWindow>(24000081, ItemInfoWindow::TITLE, true));
}

}  // namespace
}  // namespace gallery
