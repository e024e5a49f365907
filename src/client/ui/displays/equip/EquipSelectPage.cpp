/*
 * Lists the pieces that can replace the equipment in one slot and sends the change for the chosen
 * row. The bag comes from the data centre or through setData and is kept in _data; fill turns it
 * into rows under the current order flag, and fillRow draws a row and hooks up its taps. The
 * choice is a single row index that toggle changes, fill clears and onOk reads. Row 0 and the OK
 * button also carry two tutorial steps, the first leading on to the second.
 */
#include "client/ui/displays/equip/EquipSelectPage.h"

#include <utility>

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/pop/RankPopWindow.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/ListBase.h"
#include "client/ui/kit/ListLook.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::equip {

namespace {

using components::listRender::EquipRowParts::iconLabel;
using data::EquipDataManager;
using kit::Builder;

// Leaves room for the title line and for the sort and filter buttons, which sit at 80.
constexpr float LIST_TOP = 160;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
EquipDataManager& manager() { return *centre().equipData; }

// Takes the middle in the object's own coordinates, then converts it to global ones: a 60 by 40
// object converts the point (30, 20).
engine::display::Point centreOf(const engine::display::DisplayObject& object) {
    return object.localToGlobal({object.width() / 2, object.height() / 2});
}

}  // namespace

// The piece is taken here, before a row's pop-up can change the manager's selectEquip; fill
// depends on this early copy.
EquipSelectPage::EquipSelectPage() : UIWindow(1), _replaced(manager().selectEquip) { addAtlas(ATLAS); }

EquipSelectPage::~EquipSelectPage() = default;

void EquipSelectPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void EquipSelectPage::initUI() {
    UIWindow::initUI();
    const float top = title::TitleInfoUI::bottom();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(top));
    page.image("txt_changeequip", 20, 15);
    const Builder icons = page.withAtlas(GameUI::atlas_icon3());
    // Makes a header button from the icon atlas. The pressed picture is optional: without a
    // "_down" region the button keeps its default look.
    auto button = [&](const char* up, float x, float y, std::function<void()> handler) {
        engine::ui::Button& made = icons.button(up, x, y, std::move(handler));
        if (auto down = common::KLUtil::getImage(std::string(up) + "_down", GameUI::atlas_icon3()))
            made.setDownSkin(std::move(down));
        return &made;
    };
    // Right-aligned with a margin of 20: on a page 640 wide, a button 120 wide starts at 500.
    _ok = button("btn_ok", page.width() - icons.regionSize("btn_ok").width - 20, 10, [this] { onOk(); });
    _sort = button("btn_sort", 20, 80, [this] { onSort(); });
    // Sort starts at 20, so adding its width to 40 leaves a gap of 20 between the two buttons.
    _filter = button("btn_filter", 40 + icons.regionSize("btn_sort").width, 80, [this] { onFilter(); });
    const kit::Box box = page.fill({.top = LIST_TOP, .right = 30, .bottom = 20, .left = 30});
    // The shadow reaches 10 past the list box on each side, so a box 580 wide gets a shadow 600
    // wide.
    page.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1},
              {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    _list = &page.list<data::EquipRow>(box,
                                       {.rowHeight = components::listRender::EquipRowParts::ROW_HEIGHT,
                                        .gap = components::listRender::EquipRowParts::ROW_GAP},
                                       [this](kit::Cell& cell, const data::EquipRow& row) { fillRow(cell, row); });
    // A stored bag fills the list at once. Otherwise the page stays without rows until the
    // requested bag comes in through setData.
    if (auto stored = centre().get(Keys::EQUIP_BAG_DATA))
        setData(kit::From<Keys::EQUIP_BAG_DATA>{}, stored);
    else
        manager().requestOpenBag();
    // Runs after the buttons are made, since the OK step needs _ok and its position.
    showGuideView();
}

void EquipSelectPage::setData(kit::From<Keys::EQUIP_BAG_DATA>,
                              const std::shared_ptr<net::data::equip::EquipBagData>& bag) {
    // The bag is kept even off stage, and onSort can later rebuild the rows from it without a new
    // request.
    _data = bag;
    if (inStage()) fill();
}

void EquipSelectPage::fill() {
    auto* list = _list.get();
    if (!list || !_data) return;
    // The list leaves out the piece being replaced, whatever a row's pop-up chose since.
    EquipDataManager& equip = manager();
    // The manager is shared, so its selectEquip is only lent the replaced piece while the rows are
    // worked out.
    auto chosen = std::exchange(equip.selectEquip, _replaced);
    list->setRows(equip.getEquipSelectListData(_data.get(), list->poolId(), equip.selectEquipPos, true, _isOrder));
    // Puts back what was selected before. Any return added between the exchange and this line
    // would leave the wrong piece selected for others.
    equip.selectEquip = std::move(chosen);
    // The index belongs to the old rows; after a new sort or bag the same number could mean
    // another piece.
    _selected = -1;
}

void EquipSelectPage::fillRow(kit::Cell& cell, const data::EquipRow& row) {
    namespace parts = components::listRender::EquipRowParts;
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    auto& icon = cell.itemIcon(row.equip_id, kit::centreLeft(10));
    // The content is captured by value, so a later tap does not depend on the row reference, which
    // may not outlive the next setRows.
    cell.onTapOn(icon, [content = row.content] {
        components::KLPopUpManager::addPopUp(std::make_unique<EquipInfoPanel>(content, 1), true);
    });
    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    cell.text(row.name, {115, 8, 300, 30}, name);
    const Builder shared = cell.build().withAtlas(GameUI::atlas_icon());
    shared.image("icon_apt_" + std::to_string(row.apt), 112, 40);
    iconLabel(shared, "level", std::to_string(row.level), kit::at(160, 42), 70);
    // The cast drops the fraction without rounding: 153.8 is shown as 153.
    iconLabel(shared, row.attrType, std::to_string(static_cast<long long>(row.attr)), kit::at(245, 42), 100);
    cell.text("价值：", {115, 76, 80, 28}, parts::line());
    iconLabel(shared, "gold", std::to_string(row.price), kit::at(190, 74));
    // The badge name is built from the level, so 3 gives "dengjie_3"; 0 or 11 draws no badge.
    if (row.jingLianLevel >= 1 && row.jingLianLevel <= 10)
        cell.build()
            .withAtlas(GameUI::atlas_equip_jinglian())
            .image("dengjie_" + std::to_string(row.jingLianLevel), kit::at(320, 70), 0.8f);
    if (!row.teamMemberName.empty()) {
        kit::TextStyle holder = parts::line();
        holder.hAlign = engine::display::TextField::HAlign::RIGHT;
        // The box ends 10 short of the right edge: in a cell 580 wide it runs from 250 to 570.
        cell.text("已装备给" + row.teamMemberName, {cell.width() - 330, 8, 320, 28}, holder);
    }
    engine::display::Image* radio = parts::mark(cell, cell.row() == _selected, kit::bottomRight(-20, -15));
    if (!radio) return;
    // The row number is copied when the cell is filled, so the handler toggles the row that was
    // drawn here.
    cell.onTapOn(*radio, [this, index = cell.row()] { toggle(index); });
    if (cell.row() == 0) offerRowGuide(cell, *radio);
}

// At most one row is chosen: with row 2 chosen, tapping 4 gives 4, and tapping 4 again gives -1.
// The refill is needed because the mark of the previously chosen row has to change too.
void EquipSelectPage::toggle(int row) {
    _selected = _selected == row ? -1 : row;
    if (auto* list = _list.get()) list->refill();
}

void EquipSelectPage::onOk() {
    const auto* list = _list.get();
    EquipDataManager& equip = manager();
    // Covers both no choice (-1) and an index beyond the rows. In either case no request goes out,
    // but the page is still left.
    if (list && _selected >= 0 && _selected < static_cast<int>(list->size()))
        equip.requestChangeEquip(centre().roleData->selectRolePos, equip.selectEquipPos,
                                 list->rows()[static_cast<std::size_t>(_selected)].uid);
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::TEAM_PAGE);
}

void EquipSelectPage::onSort() {
    _isOrder = !_isOrder;
    fill();
}

void EquipSelectPage::onFilter() {
    // The slot position is passed on plus one, so position 0 goes in as 1.
    components::KLPopUpManager::addPopUp(std::make_unique<pop::RankPopWindow>(manager().selectEquipPos + 1), true);
}

// Waits for the layout before asking for the radio box's global position, then shows the hint
// there. Node references are used because the cell or the box may be gone by then.
void EquipSelectPage::offerRowGuide(kit::Cell& cell, engine::display::Image& radio) {
    engine::display::Stage* stage = UiStage::get();
    if (!stage) return;
    // The row is laid out on the next frame.
    stage->juggler().delayCall(
        cell,
        [this, cellRef = engine::core::NodeRef<kit::Cell>(&cell),
         radioRef = engine::core::NodeRef<engine::display::Image>(&radio)] {
            guide::GuideManager& guide = guide::GuideManager::getInstance();
            kit::Cell* shown = cellRef.get();
            engine::display::Image* box = radioRef.get();
            // Checked again at the time of showing: the cell may now hold another row, or the step
            // may already be done.
            if (!shown || !box || shown->row() != 0 || !guide.isNeedGuide(GUIDE_ROW_STEP)) return;
            const engine::display::Point centre = centreOf(*box);
            guide.showGuide(
                GUIDE_ROW_STEP, GUIDE_ROW_TEXT, centre.x, centre.y,
                [self = engine::core::NodeRef<EquipSelectPage>(this)] {
                    EquipSelectPage* page = self.get();
                    if (!page) return;
                    // The hint's action chooses the first row itself, then offers the OK step
                    // after a delay of 0.2.
                    page->toggle(0);
                    if (engine::display::Stage* s = UiStage::get())
                        s->juggler().delayCall(
                            *page, [page] { page->showGuideView(); }, 0.2);
                },
                1, guide::GameGuide::DOWN, 0, 100);
        },
        0);
}

// Called when the page is built and again after the row step; it does nothing unless the OK step
// is due, so repeated calls do no harm.
void EquipSelectPage::showGuideView() {
    guide::GuideManager& guide = guide::GuideManager::getInstance();
    engine::ui::Button* ok = _ok.get();
    if (!ok || !guide.isNeedGuide(GUIDE_OK_STEP)) return;
    const engine::display::Point centre = centreOf(*ok);
    guide.showGuide(
        GUIDE_OK_STEP, GUIDE_OK_TEXT, centre.x, centre.y,
        [self = engine::core::NodeRef<EquipSelectPage>(this)] {
            EquipSelectPage* page = self.get();
            if (!page) return;
            const auto* list = page->list();
            if (list && page->selected() >= 0 && page->selected() < static_cast<int>(list->size()))
                manager().requestChangeEquip(0, 0, list->rows()[static_cast<std::size_t>(page->selected())].uid);
            // The tutorial ends on the index page, whereas a normal OK goes to the team page.
            if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::INDEX_PAGE);
        },
        1, guide::GameGuide::DOWN);
}

void EquipSelectPage::dispose() {
    _subscriptions.clear();
    _data.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::equip
