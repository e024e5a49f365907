/*
 * Lets the player pick crew members and souls to consume for one attribute and shows at once what
 * the picks would reach. The constructor copies the chosen row and makes the preview from it;
 * initUI lays out the page and then takes the bag record or requests it, and setData turns that
 * record into tiles. Each tap counts a tile down, adds a pick to _preview and redraws the labels
 * and the bar from it. _preview is the one store of picks, and sendUpdate sends what it has
 * gathered.
 */
#include "client/ui/displays/xinfa/XinFaUpWindow.h"

#include <algorithm>
#include <string_view>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/XinFaDataManager.h"
#include "client/ui/displays/xinfa/XinFaWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/displays/team/GrowthStyles.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"

namespace client::ui::displays::xinfa {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr float TILE = 120;
constexpr float LIST_TOP = 230;
constexpr float LIST_WIDTH = 250;
constexpr float BAR_HEIGHT = 400;
constexpr float BAR_TOP = 40;  // the bar under the badge, from the lists' top
// Kept free below the bar for the foot text, and taken off the bar's height in initUI.
constexpr float FOOT_HEIGHT = 40;
constexpr float LIST_HEIGHT = 420;
constexpr float CONTENT_TOP = 80;  // the titled page's content under its panel's top
constexpr float CONTENT_HEIGHT = 660;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

std::unique_ptr<components::KLIconLabel> attrLabel(int type, int value) {
    return kit::iconLabel({.width = 150,
                           .icon = XinFaWindow::attrIcon(type),
                           .text = std::to_string(value),
                           .colour = team::growthStyles::LIGHT});
}

}  // namespace

XinFaUpWindow::XinFaUpWindow() : UIWindow(1) {
    addAtlas(ATLAS);
    // The row is copied, so a later change of selection does not alter the page; with nothing
    // chosen the default row stays.
    if (const auto& chosen = dataCentre().xinFaData->selectXinFa) _row = *chosen;
    _preview = std::make_unique<data::xinfa::XinFaUpgradePreview>(_row, data::XinFaDataManager::jueSheet());
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
        // The callback can run before initUI has made the lists, hence the null check.
        for (auto* list : {_roleList.get(), _soulList.get()})
            if (list) list->flatten();
    });
}

XinFaUpWindow::~XinFaUpWindow() = default;

void XinFaUpWindow::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void XinFaUpWindow::initUI() {
    UIWindow::initUI();
    const Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    // The content reaches down to the bottom bar at most: the lists and the bar take what the
    // board leaves them.
    const float contentTop = kit::titledPageTopDesign() + CONTENT_TOP;
    const Builder page =
        kit::titledPage(stage, "txt_xinfa", std::min(CONTENT_HEIGHT, kit::boardHeight() - contentTop)).content;
    const float listHeight = std::min(LIST_HEIGHT, page.height() - LIST_TOP);
    // The badge above and the foot below come off the list height: a list of 420 leaves 420 - 40 -
    // 40 = 340 for the bar.
    const float barHeight = std::min(BAR_HEIGHT, listHeight - BAR_TOP - FOOT_HEIGHT);

    auto buttons = page.row(kit::topRight(-20, 0), 20);
    kit::Look back = kit::looks::yellowBig("text_close");
    back.icons = GameUI::atlas_popupwindow();
    buttons.button(back, [this] { onBack(); });
    kit::Look ok = kit::looks::redBig("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    _ok = &buttons.button(ok, [this] { onOk(); });
    page.image("imagetype_" + std::to_string(_row.type), kit::at(30, 80));
    page.text(XinFaWindow::typeName(_row.type), {140, 80, 120, 34}, team::growthStyles::bold());
    _level = &page.text("", {140, 120, 120, 34}, team::growthStyles::bold());
    page.text("当前:", {280, 80, 90, 34}, team::growthStyles::bold());
    _current = &page.put(attrLabel(_row.type, _row.value), kit::at(370, 80));
    page.text("下一等级:", {260, 130, 140, 34}, team::growthStyles::bold());
    // The 0 is a placeholder that showPreview replaces at the end of the layout.
    _next = &page.put(attrLabel(_row.type, 0), kit::at(400, 130));

    const kit::ListLook look{.rowHeight = TILE + 30, .gap = 6};
    _roleList = &page.list<TileRow>({20, LIST_TOP, LIST_WIDTH, listHeight}, look,
                                    [this](kit::Cell& cell, const TileRow& row) { XinFaHeadListRender(cell, row); });
    _soulList = &page.list<TileRow>({page.width() - 20 - LIST_WIDTH, LIST_TOP, LIST_WIDTH, listHeight}, look,
                                    [this](kit::Cell& cell, const TileRow& row) { XinFaHeadListRender(cell, row); });
    const float barX = page.width() / 2 - 20;
    _badge = &page.text("", {barX - 20, LIST_TOP, 80, 34}, team::growthStyles::centred());
    // The bar is stretched (or squeezed) to its height, keeping its width.
    const auto bar = [&page](std::string_view region, float height, float x, float y) {
        engine::display::Image* made = page.image(region, kit::at(x, y));
        const float natural = page.regionSize(region).height;
        // The factor is the wanted height over the region's own: a region 200 high wanted at 340
        // is scaled by 1.7. A region without height is left alone, which avoids dividing by zero.
        if (made && natural > 0) made->setScaleY(made->scaleY() * height / natural);
        return made;
    };
    bar("bar_bg", barHeight, barX, LIST_TOP + BAR_TOP);
    // The fill sits 4 inside the bar on each side: it starts 4 lower and is 8 shorter.
    if (auto* fill = bar("bar_fill", barHeight - 8, barX + 4, LIST_TOP + BAR_TOP + 4)) {
        _barFill = fill;
        // These are taken while the fill is at full size. showPreview works from them and not from
        // the fill's present size, or each redraw would shrink an already shrunken bar.
        _barHeight = fill->height();
        _barBottom = fill->y() + fill->height();
        _barScale = fill->scaleY();
    }
    _foot = &page.text("", {barX - 40, LIST_TOP + BAR_TOP + 6 + barHeight, 120, FOOT_HEIGHT - 6},
                       team::growthStyles::centred());
    // Draws the state without picks, so the labels are filled before the bag arrives.
    showPreview();

    // The loading sign stays until setData has filled the lists, either at once from a bag already
    // held or when the requested one arrives.
    components::Loading::showLoading();
    if (auto bag = dataCentre().get(ClientDataType::ROLE_BAG_DATA)) {
        setData({}, bag);
    } else {
        dataCentre().roleData->requestOpenBag();
    }
}

void XinFaUpWindow::setData(kit::From<ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) {
    _bag = bag;
    // A bag that comes too early is only stored. The tiles need the atlas and the lists, and
    // initUI fetches the record itself once they exist.
    if (!atlasLoadComplete() || !inStage() || !_roleList) return;
    fillLists();
    components::Loading::hideLoading();
}

void XinFaUpWindow::fillLists() {
    auto& crew = dataCentre().roleData;
    // Both sides are rebuilt from the bag, so tile indexes held from before refer to the old
    // contents.
    _roles.clear();
    _souls.clear();
    for (const auto& row : crew->getRoleNotInTeamData(_bag.get(), getAtlas(ATLAS), _pool.id(), true, true))
        _roles.push_back({row.role_id, 0, row.name, row.quality, row.poolid, false, 1});
    for (const auto& row : crew->getSoulListData(_bag.get(), getAtlas(ATLAS), _pool.id(), true))
        _souls.push_back({row.role_id, row.soul_id, row.name, row.quality, row.poolid, true, row.count});
    if (auto* list = _roleList.get()) list->setRows(rowsOf(_roles, false));
    if (auto* list = _soulList.get()) list->setRows(rowsOf(_souls, true));
}

std::vector<XinFaUpWindow::TileRow> XinFaUpWindow::rowsOf(const std::vector<Tile>& tiles, bool souls) {
    std::vector<TileRow> rows;
    for (int i = 0; i < int(tiles.size()); ++i) {
        // A new row starts at every even index: five tiles give the rows {0, 1}, {2, 3} and {4},
        // and no tiles give no rows. Rows hold indexes rather than copies, so a refill shows the
        // current counts.
        if (i % TILES_PER_ROW == 0) rows.push_back({souls, {}});
        rows.back().tiles.push_back(i);
    }
    return rows;
}

void XinFaUpWindow::XinFaHeadListRender(kit::Cell& cell, const TileRow& row) {
    const auto& tiles = row.souls ? _souls : _roles;
    for (std::size_t slot = 0; slot < row.tiles.size(); ++slot) {
        const int index = row.tiles[slot];
        const Tile& tile = tiles[std::size_t(index)];
        // The second tile starts at 125 and ends at 245, within the list's width of 250.
        const float x = float(slot) * (TILE + 5);
        auto& head =
            cell.build().put(std::make_unique<components::RoleHeadCell>(tile.role_id, tile.poolid), kit::at(x, 0));
        kit::TextStyle name = team::growthStyles::light(kit::styles::rowText());
        // With markup off, a name is shown as it is written, whatever characters it holds.
        name.markup = false;
        name.hAlign = engine::display::TextField::HAlign::CENTER;
        cell.text(tile.name, {x, 102, 100, 26}, name);
        const kit::Builder shared = cell.build().withAtlas(GameUI::atlas_icon());
        // A used-up tile gets the check mark and, by skipping the rest, no tap handler.
        if (tile.count == -1) {
            cell.image("checked", kit::at(x + 60, 60));
            continue;
        }
        if (tile.isSoul) {
            shared.image("icon_soul", kit::at(x + 2, 68));
            cell.text(std::to_string(tile.count), {x + 60, 70, 40, 28}, kit::styles::onDark());
        }
        // The side and index are captured by value, not a reference to the tile, because fillLists
        // replaces the tiles.
        cell.onTapOn(head, [this, souls = row.souls, index] { tapTile(souls, index); });
    }
}

void XinFaUpWindow::tapTile(bool isSoul, int index) {
    auto& tiles = isSoul ? _souls : _roles;
    // Guards against an index that no longer fits after the tiles were rebuilt.
    if (index < 0 || index >= int(tiles.size())) return;
    Tile& tile = tiles[std::size_t(index)];
    if (tile.count == -1) return;
    // A soul tile with 3 left goes 3, 2, 1, -1, which makes three picks; a crew member goes from 1
    // straight to -1. The count skips 0, since -1 is the mark tested for a used-up tile.
    tile.count = isSoul && tile.count > 1 ? tile.count - 1 : -1;
    setCellSelected(isSoul, index, tile);
    // The refill runs after the count has changed, so the cells are drawn with the new number or
    // the check mark.
    if (auto* list = isSoul ? _soulList.get() : _roleList.get()) list->refill();
}

// Each call adds exactly one pick, whatever count the tile has left; souls are recorded by soul id
// and crew by role id.
void XinFaUpWindow::setCellSelected(bool isSoul, int, const Tile& tile) {
    if (isSoul) {
        _preview->addSoul(tile.soul_id, tile.quality);
    } else {
        _preview->addRole(tile.role_id, tile.quality);
    }
    showPreview();
}

void XinFaUpWindow::showPreview() {
    if (auto* badge = _badge.get()) badge->setText(badgeText());
    if (auto* foot = _foot.get()) foot->setText(footText());
    // The bar fills from its foot.
    if (auto* fill = _barFill.get()) {
        // Scaling alone would shrink the fill towards its top, so y moves down by the missing
        // part. With _barHeight 332 and _barBottom 606, 25 percent gives y = 606 - 83 = 523.
        const float share = float(_preview->percent()) / 100;
        fill->setScaleY(share * _barScale);
        fill->setY(_barBottom - share * _barHeight);
        fill->setVisible(share > 0);
    }
    const int reached = _preview->reachedLevel();
    if (auto* level = _level.get()) level->setText(levelText());
    // Until the picks gain a level, the label keeps the row's own value set in initUI.
    if (_preview->addLevel() > 0)
        if (auto* current = _current.get()) current->setText(std::to_string(_preview->valueAt(reached)));
    if (auto* next = _next.get()) next->setText(nextText());
}

std::string XinFaUpWindow::badgeText() const {
    return _preview->atTop() ? "满级" : std::to_string(_preview->targetLevel());
}

std::string XinFaUpWindow::footText() const {
    // At the top there is no further amount to reach, so a dash stands in for the maximum.
    if (_preview->atTop()) return std::to_string(_preview->vigerCount()) + "/-";
    return std::to_string(_preview->vigerCount()) + "/" + std::to_string(_preview->vigerMax());
}

std::string XinFaUpWindow::levelText() const { return "等级" + std::to_string(_preview->reachedLevel()); }

// Read from the label rather than worked out, because the label changes only when a level is
// gained; without a label it is empty.
std::string XinFaUpWindow::currentText() const { return _current ? _current->text() : std::string(); }

// At the top of the table there is no next level: it shows the top's own value.
std::string XinFaUpWindow::nextText() const {
    const int reached = _preview->reachedLevel();
    // Asking for reached + 1 at the top would go past the last level.
    return std::to_string(_preview->valueAt(_preview->atTop() ? reached : reached + 1));
}

void XinFaUpWindow::sendUpdate() { dataCentre().xinFaData->requestUpgradeJue(_row.attr, _preview->usedRoleOrSouls()); }

void XinFaUpWindow::onOk() {
    // Without a high-grade pick the request goes out at once; otherwise it waits for the player's
    // confirmation.
    if (!_preview->hasSA()) return sendUpdate();
    // The confirmation may outlive the page: it reaches the page only while it lives.
    croe::GameHandle::getInstance().addPopNoticeWindow(
        CONFIRM_TITLE, CONFIRM_TEXT,
        [self = engine::core::NodeRef<XinFaUpWindow>(this)] {
            if (auto* page = self.get()) page->sendUpdate();
        },
        0);
}

void XinFaUpWindow::onBack() {
    // Without a current UI there is no page to swap, and the call does nothing.
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::XINFA_PAGE);
}

void XinFaUpWindow::dispose() {
    if (disposed()) return;
    // The pool is given up before the base class takes the page down, because its callback points
    // to this page and its lists.
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::xinfa
