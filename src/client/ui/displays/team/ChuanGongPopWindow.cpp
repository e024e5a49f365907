/*
 * Lists the transfer stones and lets a tap on a row either hand that stone to the transfer page or
 * buy one. configUI copies the stones from the bag data into _stones, and the list draws its rows
 * from that copy. A later bag goes through setData and setCount, which change the copy and give it
 * to the list again. onStone reads the same copy, so the button a row shows and what a tap on it
 * does follow one count.
 */
#include "client/ui/displays/team/ChuanGongPopWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/team/DiscipleTransPage.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/displays/team/GrowthStyles.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::team {

namespace {

using kit::Builder;

constexpr float ROW_HEIGHT = 130;
constexpr float HEIGHT = 520;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

kit::Look stoneLook(bool use) {
    kit::Look look = kit::looks::redBig(use ? "text_use_up" : "text_buy_up");
    look.downIcon = use ? "text_use_down" : "text_buy_down";
    return look;
}

}  // namespace

ChuanGongPopWindow::ChuanGongPopWindow() : KLPopupWindow(true, false) {
    addAtlas(ATLAS);
    setDesignHeight(HEIGHT);
    // The pool is opened before configUI makes the list, so its callback has to check that _list
    // is there.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* list = _list.get()) list->flatten();
    });
}

ChuanGongPopWindow::~ChuanGongPopWindow() = default;

void ChuanGongPopWindow::configUI() {
    setTitle(TITLE);
    auto& bag = dataCentre().bagData;
    if (bag) {
        // With no stored bag the request goes out and the rows are still built; setData brings
        // their counts up to date when a bag arrives.
        if (!bag->storedBag()) bag->requestOpenBag();
        for (auto& stone : bag->getChuanGongJuans())
            _stones.push_back({stone.itemId, std::move(stone.name), std::move(stone.desc), stone.quantity});
    }
    const Builder panel(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    _list = &panel.list<Stone>(panel.fill({.top = 10, .right = 10, .bottom = 10, .left = 10}),
                               {.rowHeight = ROW_HEIGHT, .gap = 8},
                               [this](kit::Cell& cell, const Stone& stone) { ChuanGongBagRender(cell, stone); });
    _list->setRows(_stones);
}

void ChuanGongPopWindow::ChuanGongBagRender(kit::Cell& cell, const Stone& stone) {
    const int row = cell.row();
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    cell.build().put(std::make_unique<components::ItemIcon>(stone.itemId, _pool.id()), kit::centreLeft(10));
    // The name and the description stop short of the button at the row's right end.
    cell.text(stone.name, {125, 8, 225, 30}, team::growthStyles::rowTitle());
    cell.text(stone.desc, {125, 40, 225, 50}, team::growthStyles::row());
    cell.text("数量：" + std::to_string(stone.count), {125, 92, 200, 30}, team::growthStyles::row());
    // The handler keeps the row number, not the stone, so a tap acts on the count held at that
    // moment: a row with 0 offers buying, and once setCount gives it 1 it offers use.
    cell.button(stoneLook(stone.count > 0), kit::centreRight(-10), [this, row] { onStone(row); });
}

void ChuanGongPopWindow::setData(const std::shared_ptr<net::data::item::ItemBagData>& bag) {
    // Before the atlas is loaded and the list is built there are no rows to update, so the bag is
    // ignored.
    if (!bag || !atlasLoadComplete() || !_list) return;
    for (std::size_t row = 0; row < _stones.size(); ++row)
        for (const auto& item : bag->items.value())
            if (item.itemid == _stones[row].itemId) {
                setCount(int(row), item.quantity);
                break;
            }
}

void ChuanGongPopWindow::setCount(int row, int count) {
    if (row < 0 || row >= int(_stones.size())) return;
    _stones[std::size_t(row)].count = count;
    if (auto* list = _list.get()) list->setRows(_stones);
}

void ChuanGongPopWindow::onStone(int row) {
    if (row < 0 || row >= int(_stones.size())) return;
    const Stone& stone = _stones[std::size_t(row)];
    if (stone.count > 0) {
        DiscipleTransPage* page = DiscipleTransPage::onStage();
        // Without a transfer page on the stage the tap does nothing and this window stays open.
        if (!page) return;
        if (auto& bag = dataCentre().bagData) bag->selectJuanZhou = stone.itemId;
        page->setSelectJuanZhou(stone.itemId);
        // Closing comes last, since stone is a reference into this window's own _stones.
        closeWindow();
        return;
    }
    // One stone from the props shelf; the bag update that follows refreshes the row.
    if (auto& shop = dataCentre().cashShopData) shop->buyArticle(stone.itemId, 1);
}

void ChuanGongPopWindow::dispose() {
    if (disposed()) return;
    // The role data must not keep this window in chuangongPop once it is disposed of.
    if (auto& crew = dataCentre().roleData) crew->chuangongPop = nullptr;
    _pool.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::team
