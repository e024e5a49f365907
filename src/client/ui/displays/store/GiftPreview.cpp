#include "client/ui/displays/store/GiftPreview.h"

#include "client/net/data/EcmaConvert.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"

namespace client::ui::displays::store::GiftPreview {

namespace {

constexpr int SILVER = -2;

int number(const engine::codec::Json& object, const char* key) {
    const auto it = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && it != object.end() ? net::data::EcmaConvert::toInt32(*it) : 0;
}

const engine::codec::Json* member(const engine::codec::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

bag::LiBaoInfoWindow::Items contents(const engine::codec::Json& itemRow) {
    bag::LiBaoInfoWindow::Items items;
    const auto* spec = member(itemRow, "spec");
    const auto* params = spec ? member(*spec, "params") : nullptr;
    if (!params) return items;
    auto add = [&items](int id, int quantity) {
        net::data::item::SimpleItemData item;
        item.itemid = id;
        item.quantity = quantity;
        items.push_back(std::move(item));
    };
    if (const auto* list = member(*params, "items"); list && list->is_array())
        for (const auto& entry : *list) add(number(entry, "id"), number(entry, "count"));
    if (const auto* money = member(*params, "money"); money && number(*money, "point") > 0)
        add(SILVER, number(*money, "point"));
    return items;
}

void show(bag::LiBaoInfoWindow::Items items) {
    components::Loading::showLoading();
    components::KLPopUpManager::addPopUp(
        std::make_unique<bag::LiBaoInfoWindow>(std::move(items), bag::LiBaoInfoWindow::LIBAO));
}

}  // namespace client::ui::displays::store::GiftPreview
