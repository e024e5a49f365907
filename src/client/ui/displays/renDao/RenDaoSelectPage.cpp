/*
 * Shows a list in which at most one row is marked and sends that row's uid when OK is tapped. The
 * list is filled at once if the manager already has the panel data; otherwise it is requested and
 * setData fills the list when it arrives. The mark is a row index held in _selected, which the
 * renderer compares with each row it draws, so a changed mark is seen only after a refill.
 */
#include "client/ui/displays/renDao/RenDaoSelectPage.h"

#include <string>

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/ui/displays/renDao/RenDaoRowParts.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace client::ui::displays::renDao {

namespace {

using kit::Builder;
using Manager = data::RenDaoManager;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }

constexpr float LIST_TOP = 90;

}  // namespace

RenDaoSelectPage::RenDaoSelectPage() : UIWindow(1) { addAtlas(ATLAS); }

RenDaoSelectPage::~RenDaoSelectPage() = default;

void RenDaoSelectPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void RenDaoSelectPage::initUI() {
    UIWindow::initUI();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    page.image("txt_changerendao", kit::at(20, 15));
    engine::ui::Button& ok = page.button("btn_ok", 0, 10, [this] { onOk(); });
    if (auto down = common::KLUtil::getImage("btn_ok_down", getAtlas(ATLAS))) ok.setDownSkin(std::move(down));
    // The button is made at a provisional place and moved once it exists, after its pressed
    // picture has been set.
    page.moveTo(ok, kit::topRight(-20, 10));
    _ok = &ok;
    const kit::Box box = page.fill({.top = LIST_TOP, .right = 30, .bottom = 40, .left = 30});
    page.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1},
              {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    _list = &page.list<data::RenDaoItem>(
        box, {.rowHeight = ROW_HEIGHT, .gap = 2},
        [this](kit::Cell& cell, const data::RenDaoItem& item) { RenDaoSelectListRender(cell, item); });
    // With stored data no request is needed. Without it the list stays empty until
    // OPEN_RENDAO_PAGE arrives.
    if (Manager::panel())
        showList();
    else
        data::rendaoData().requestOpenPanel();
}

void RenDaoSelectPage::setData(kit::From<Keys::OPEN_RENDAO_PAGE>,
                               const std::shared_ptr<net::data::spirit::SpiritPanelData>&) {
    showList();
}

// The mark is dropped before the rows are replaced: it is an index, and the same number could mean
// another shell in the new list. Data arriving while the page is open therefore clears the
// player's mark too.
void RenDaoSelectPage::showList() {
    auto* list = _list.get();
    if (!list) return;
    _selected = -1;
    list->setRows(data::rendaoData().getOwenRenDaoItems(list->poolId(), getAtlas(ATLAS)));
}

void RenDaoSelectPage::RenDaoSelectListRender(kit::Cell& cell, const data::RenDaoItem& item) {
    rowParts::background(cell);
    // The shell is given its level as a count, but the badge is hidden, since the level label from
    // details already shows it.
    rowParts::shell(cell, item, item.level).showCount(false);
    rowParts::details(cell, item, rowParts::Value::CURRENT);
    rowParts::holder(cell, item.zhuangbeizhe.empty() ? std::string() : HELD + item.zhuangbeizhe);
    const bool marked = cell.row() == _selected;
    // The tap belongs to the radio picture alone, so a row whose picture is missing can't be
    // marked. The index is captured by value because the cell may later be filled for another row.
    if (auto* radio = cell.build()
                          .withAtlas(GameUI::atlas_icon())
                          .image(marked ? "radio_big_selected" : "radio_big", kit::bottomRight(-20, -15)))
        cell.onTapOn(*radio, [this, index = cell.row()] { toggle(index); });
}

// With row 3 marked, a tap on 3 gives -1 (none) and a tap on 5 moves the mark to 5. The refill
// redraws the old and the new row alike.
void RenDaoSelectPage::toggle(int row) {
    _selected = _selected == row ? -1 : row;
    if (auto* list = _list.get()) list->refill();
}

// The page is left whether or not a row is marked; the request goes out only for an index inside
// the current list. It is sent before the swap, while the list can still be read.
void RenDaoSelectPage::onOk() {
    if (auto& team = centre().teamData) team->curTeamView = false;
    const auto* list = _list.get();
    if (list && _selected >= 0 && _selected < static_cast<int>(list->size()))
        data::rendaoData().requestChangeSpirit(list->rows()[std::size_t(_selected)].uid);
    if (GameUI* ui = GameUI::current()) ui->swapPage(Manager::CREW_PAGE);
}

void RenDaoSelectPage::dispose() {
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::renDao
