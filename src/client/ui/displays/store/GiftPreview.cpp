/*
 * Turns an item row's pack contents into a list that the preview window can show, and opens that
 * window.
 */
#include "client/ui/displays/store/GiftPreview.h"

#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"

namespace client::ui::displays::store::GiftPreview {

namespace {

constexpr int SILVER = -2;

}  // namespace

// Entries are neither merged nor filtered, so an id listed twice gives two entries. A pack with
// item 7 times 3 and 500 points gives (7, 3) and then (-2, 500); with 0 points the second is left
// out.
bag::LiBaoInfoWindow::Items contents(const ::client::common::dat::ItemRow* itemRow) {
    bag::LiBaoInfoWindow::Items items;
    if (!itemRow || !itemRow->spec.params) return items;
    const auto& params = *itemRow->spec.params;
    auto add = [&items](int id, int quantity) {
        net::data::item::SimpleItemData item;
        item.itemid = id;
        item.quantity = quantity;
        items.push_back(std::move(item));
    };
    for (const auto& entry : params.items) add(entry.id, entry.count);
    if (params.money.point > 0) add(SILVER, params.money.point);
    return items;
}

void show(bag::LiBaoInfoWindow::Items items) {
    components::Loading::showLoading();
    components::KLPopUpManager::addPopUp(
        std::make_unique<bag::LiBaoInfoWindow>(std::move(items), bag::LiBaoInfoWindow::LIBAO));
}

}  // namespace client::ui::displays::store::GiftPreview
