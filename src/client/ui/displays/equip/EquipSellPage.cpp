/*
 * Shows the equipment that can be sold as rows with tick boxes and sends the ticked pieces for
 * sale. The bag arrives from the data centre or through setData, and build makes the rows and a
 * fresh _ticks vector from it, where entry i belongs to row i. OK reads the ticks back as uids,
 * passing through a confirmation if a high-grade piece is among them, and both ways end in
 * sellAndLeave.
 */
#include "client/ui/displays/equip/EquipSellPage.h"

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/listRender/EquipSellElementRender.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/ListLook.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace client::ui::displays::equip {

namespace {

using components::listRender::EquipSellElementRender;
using data::EquipDataManager;
using kit::Builder;

constexpr float DIVIDER_Y = 10;
constexpr float LIST_TOP = 30;

EquipDataManager& manager() { return *croe::GameHandle::getInstance().data().equipData; }

void toEquipPage() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::EQUIP_PAGE);
}

}  // namespace

EquipSellPage::EquipSellPage() : UIWindow(1) { addAtlas(ATLAS); }

EquipSellPage::~EquipSellPage() = default;

void EquipSellPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void EquipSellPage::initUI() {
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    const Builder page(*this, atlas, _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const auto board = kit::titledBoard(page, TITLE);
    const Builder& content = board.content;
    engine::ui::Button& ok =
        page.button("btn_ok", page.width() - page.regionSize("btn_ok").width - 20, 10, [this] { onOk(); });
    // The pressed picture is set only if the atlas has it.
    if (auto down = common::KLUtil::getImage("btn_ok1", atlas)) ok.setDownSkin(std::move(down));
    _ok = &ok;
    content.nine(atlas, "tiaowen", {20, 20, 1, 1}, {20, DIVIDER_Y, content.width() - 40, 8});
    const kit::Box box = content.fill({.top = LIST_TOP, .right = 20, .bottom = 20, .left = 20});
    _list = &content.list<data::EquipRow>(
        box, {.rowHeight = EquipSellElementRender::HEIGHT, .gap = EquipSellElementRender::GAP},
        [this](kit::Cell& cell, const data::EquipRow& row) {
            const auto& rows = _list.get()->rows();
            // The row's index is its distance from the start of the list's own storage, so the
            // third element gives 2. This holds only while the list passes references into that
            // vector, not copies.
            const auto at = static_cast<std::size_t>(&row - rows.data());
            EquipSellElementRender::fill(cell, row, at < _ticks.size() && _ticks[at], [this, at, &cell] {
                // toggle changes only the stored tick; refilling the cell is what makes the box
                // show it.
                toggle(at);
                cell.refill();
            });
        });
    // Must come before the setData call below, which builds no rows while this is false.
    _built = true;
    if (auto stored = croe::GameHandle::getInstance().data().get(Keys::EQUIP_BAG_DATA))
        setData(kit::From<Keys::EQUIP_BAG_DATA>{}, stored);
    else
        manager().requestOpenBag();
}

void EquipSellPage::setData(kit::From<Keys::EQUIP_BAG_DATA>,
                            const std::shared_ptr<net::data::equip::EquipBagData>& bag) {
    _bag = bag;
    // A bag without equipment leaves the rows as they are.
    if (_built && inStage() && !bag->equips.empty()) build();
}

void EquipSellPage::build() {
    auto* list = _list.get();
    if (!list) return;
    auto rows = manager().getEquipSellList(_bag.get(), list->poolId(), manager().selectType);
    // The ticks are reset before setRows, so any cell filled from then on finds one entry per new
    // row, and no old tick falls on a different piece.
    _ticks.assign(rows.size(), false);
    list->setRows(std::move(rows));
}

void EquipSellPage::toggle(std::size_t row) {
    // An index outside the current rows is ignored.
    if (row < _ticks.size()) _ticks[row] = !_ticks[row];
}

// Collects uids in row order: ticks of true, false, true give those of rows 0 and 2. Both sizes
// bound the loop, so neither container is read past its end.
std::vector<std::string> EquipSellPage::tickedUids() const {
    std::vector<std::string> uids;
    const auto* list = _list.get();
    if (!list) return uids;
    for (std::size_t i = 0; i < _ticks.size() && i < list->size(); ++i)
        if (_ticks[i]) uids.push_back(list->rows()[i].uid);
    return uids;
}

// Stops at the first ticked row with apt 2 or lower. Ticked rows of apt 4 and 2 bring up the
// question; rows of 3 and 4 are sold at once.
void EquipSellPage::onOk() {
    if (const auto* list = _list.get())
        for (std::size_t i = 0; i < _ticks.size() && i < list->size(); ++i)
            if (_ticks[i] && list->rows()[i].apt <= 2) {
                // A piece of the two highest grades asks first; nothing goes yet.
                croe::GameHandle::getInstance().addPopNoticeWindow(CONFIRM_TITLE, CONFIRM_TEXT,
                                                                   [self = engine::core::NodeRef<EquipSellPage>(this)] {
                                                                       // The notice can outlive the page, so the page is
                                                                       // reached through a node reference, and a page that
                                                                       // is gone sells nothing.
                                                                       if (auto* page = self.get()) page->confirmSale();
                                                                   });
                return;
            }
    sellAndLeave(tickedUids());
}

// The ticks are read again here, so the sale follows their state at the moment of confirming.
void EquipSellPage::confirmSale() { sellAndLeave(tickedUids()); }

// With nothing ticked no request is sent. The page is left either way, without waiting for the
// reply.
void EquipSellPage::sellAndLeave(const std::vector<std::string>& uids) {
    if (!uids.empty()) manager().requestSellEquip(uids);
    toEquipPage();
}

void EquipSellPage::dispose() {
    _subscriptions.clear();
    _bag.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::equip
