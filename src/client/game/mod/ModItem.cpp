#include "client/game/mod/ModItem.h"

#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/LibaoData.h"
#include "client/ui/data/BagDataManager.h"

namespace client::game::mod {

namespace {
ui::data::BagDataManager& bag() { return *support::data().bagData; }
}  // namespace

void ModItem::onOpenBag(std::shared_ptr<net::data::item::ItemBagData> data) {
    support::trace("onOpenBag", *data);
    bag().onOpenBag(std::move(data));
}

void ModItem::onItemUpdate(std::shared_ptr<net::data::item::ItemData> data) {
    support::traceIndented("onItemUpdate", *data);
    bag().onItemUpdate(std::move(data));
}

void ModItem::onOpenLibao(std::shared_ptr<net::data::item::LibaoData> data) {
    support::trace("onOpenLibao", *data);
    bag().onOpenLibao(std::move(data));
}

void ModItem::onOpenBoxes(std::shared_ptr<net::data::item::LibaoData> data) {
    support::trace("onOpenBoxes", *data);
    bag().onOpenBoxes(std::move(data));
}

void ModItem::onUseExpCardRes(std::shared_ptr<net::data::item::ExpCardUseRes> data) {
    support::trace("onUseExpCardRes", *data);
    bag().onUseExpCardRes(std::move(data));
}

}  // namespace client::game::mod
