/*
 * Shows the aura list as a titled page with a tip and one rendered row per entry. List data comes
 * in two ways, from the data centre's cache in createFromCache and through setData, and both end
 * in fill, which turns it into rows for the list view built by initUI. Tapping a row's button
 * stores that row as the selection in the shared aura data and then changes the page.
 */
#include "client/ui/displays/xinfa/XinFaWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/jue/JueListData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/XinFaDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/displays/team/GrowthStyles.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::xinfa {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr float ROW_HEIGHT = 130;
constexpr const char* TYPE_NAMES[] = {"生命", "气力", "攻击", "防御"};
constexpr const char* ATTR_ICONS[] = {"hp", "mp", "attack", "define"};

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

XinFaWindow::XinFaWindow() : UIWindow(1) { addAtlas(ATLAS); }

XinFaWindow::~XinFaWindow() = default;

// Types outside 0 to 3 give an empty string, so the tables are not read past their end; both
// tables must stay in the same type order.
std::string XinFaWindow::typeName(int type) { return type >= 0 && type < 4 ? TYPE_NAMES[type] : ""; }
std::string XinFaWindow::attrIcon(int type) { return type >= 0 && type < 4 ? ATTR_ICONS[type] : ""; }

// A requirement of zero or less marks a full level. Otherwise soul 30 with soulMax 100 gives
// "灵力：30/100".
std::string XinFaWindow::vigourText(const data::xinfa::XinFaRow& row) {
    if (row.soulMax <= 0) return "灵力：已满";
    return "灵力：" + std::to_string(row.soul) + "/" + std::to_string(row.soulMax);
}

void XinFaWindow::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void XinFaWindow::initUI() {
    UIWindow::initUI();
    const Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    const Builder page = kit::titledPage(stage, "txt_xinfa", 640).content;
    page.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, {30, 0, page.width() - 60, 80});
    page.text(std::string(TIP_1) + "\n" + TIP_2, {30, 10, page.width() - 60, 64}, kit::styles::windowCentred());
    // The area starts at 100, which leaves 20 below the tip plate that ends at 80.
    _list = &page.list<data::xinfa::XinFaRow>(
        page.fill({.top = 100, .right = 30, .bottom = 10, .left = 30}), {.rowHeight = ROW_HEIGHT, .gap = 8},
        [this](kit::Cell& cell, const data::xinfa::XinFaRow& row) { XinFaListRender(cell, row); });
    dataCentre().xinFaData->requestQueryJueInfo();
}

void XinFaWindow::createFromCache() {
    UIWindow::createFromCache();
    if (auto list = dataCentre().get(ClientDataType::XIN_FA_LIST_DATA)) fill(*list);
}

void XinFaWindow::setData(kit::From<ClientDataType::XIN_FA_LIST_DATA>,
                          const std::shared_ptr<net::data::jue::JueListData>& list) {
    // Rows are filled only while the window is on stage with its atlas loaded. A list that comes
    // earlier is dropped here, and createFromCache reads the data centre's copy instead.
    if (!atlasLoadComplete() || !inStage()) return;
    fill(*list);
}

void XinFaWindow::fill(const net::data::jue::JueListData& list) {
    // Does nothing while there is no list view to take the rows.
    if (auto* rows = _list.get()) rows->setRows(dataCentre().xinFaData->getJueList(list));
}

void XinFaWindow::XinFaListRender(kit::Cell& cell, const data::xinfa::XinFaRow& row) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    cell.image("imagetype_" + std::to_string(row.type), kit::centreLeft(15));
    cell.text(typeName(row.type), {125, 12, 120, 34}, team::growthStyles::rowTitle());
    cell.build().put(
        kit::iconLabel(
            {.width = 100, .icon = "icon_level", .atlas = GameUI::atlas_icon(), .text = std::to_string(row.level)}),
        kit::at(250, 16));
    cell.build().put(kit::iconLabel({.width = 140, .icon = attrIcon(row.type), .text = std::to_string(row.value)}),
                     kit::at(125, 56));
    cell.text(vigourText(row), {125, 92, 240, 30}, team::growthStyles::row());
    // The row is captured by value, because the button can be tapped long after this render call
    // and its reference have ended.
    cell.button(kit::looks::redBig("btn_levelup_text"), kit::centreRight(-15), [this, row] { onUpgrade(row); });
}

void XinFaWindow::onUpgrade(const data::xinfa::XinFaRow& row) {
    // The selection is stored before the page change, so it is already in place when the upgrade
    // page is built.
    dataCentre().xinFaData->selectXinFa = row;
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::XINFA_UP_PAGE);
}

}  // namespace client::ui::displays::xinfa
