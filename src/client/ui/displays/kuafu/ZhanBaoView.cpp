/*
 * Shows a list of arena reports and redraws it whenever a new report list is handed in. Building
 * the page creates the list and requests the data; the answer arrives through setReports, which
 * stores it and draws only when the page is ready. draw converts the stored reports to rows, and
 * the list calls the row renderer, which works out the winner and then draws both sides with the
 * same helper. The stored reports and the list reference are the state that links these steps, and
 * either may be missing when draw runs.
 */
#include "client/ui/displays/kuafu/ZhanBaoView.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/arena/ReportList.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/FaceCell.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/pk/ArenaRowParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/List.h"

namespace client::ui::displays::kuafu {

namespace {

using data::ArenaReportRow;
using kit::Builder;
using net::data::sns::PlayerSimpleInfo;
namespace rowParts = pk::rowParts;

constexpr float HEADER_TOP = 10;
// The header occupies 10 to 44, so the list starts 16 below it. Moving or enlarging the header
// means checking this value.
constexpr float LIST_TOP = 60;
constexpr float HEAD_SCALE = 0.75f;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

kit::TextStyle badgeStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::H2());
    style.color = welcome::UIConfig::COLOR_WHITE;
    style.bold = true;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    return style;
}

}  // namespace

ZhanBaoView::ZhanBaoView() = default;

ZhanBaoView::~ZhanBaoView() = default;

// The later tests override the earlier ones, so their order matters. Ranks 3 and 5 give the
// challenger; 0 and 5 first give the challenger too, but the zero test turns that into the
// defender. With both ranks 0 the last line wins and gives the challenger, while equal ranks other
// than 0 give the defender.
ZhanBaoView::Winner ZhanBaoView::winner(int rank1, int rank2) {
    Winner mark = rank1 < rank2 ? Winner::CHALLENGER : Winner::DEFENDER;
    if (rank1 == 0) mark = Winner::DEFENDER;
    if (rank2 == 0) mark = Winner::CHALLENGER;
    return mark;
}

// The zone is the last three digits of sid: 3012 gives "[12区]", while 3000 gives zone 0 and no
// prefix. The cut comes after joining, so the prefix uses up part of NAME_LIMIT and a zoned name
// keeps fewer of its own characters.
std::string ZhanBaoView::sideName(const PlayerSimpleInfo& side) {
    const int zone = side.sid % 1000;
    const std::string name = side.name.value_or("");
    return rowParts::cut(zone == 0 ? name : "[" + std::to_string(zone) + "区]" + name, NAME_LIMIT);
}

// Takes the text before the first comma, so "12,34" gives 12. Without a comma, find returns npos
// and substr keeps the whole text, which covers a single value.
int ZhanBaoView::firstFace(const PlayerSimpleInfo& side) {
    const std::string faces = side.faces.value_or("");
    return net::data::EcmaConvert::toInt32(engine::codec::Json(faces.substr(0, faces.find(','))));
}

void ZhanBaoView::initialize() {
    addAtlas(rowParts::ATLAS);
    loadAtlas();
}

// Being shown again sends a fresh request, because initUI's request belongs to building the page.
void ZhanBaoView::reAddToStage() {
    VJBaseControl::reAddToStage();
    dataCenter().pkData->requestKuaFuZhanBaoOpen();
}

void ZhanBaoView::initUI() {
    const Builder page(*this, getAtlas(rowParts::ATLAS), _subscriptions);
    const float width = page.width();
    kit::TextStyle header = rowParts::onRow(false);
    header.hAlign = engine::display::TextField::HAlign::CENTER;
    header.color = welcome::UIConfig::COLOR_WHITE;
    page.text(HEADER, {0, HEADER_TOP, width, 34}, header);
    const Builder::Box box{0, LIST_TOP, width, rowParts::listHeight(LIST_TOP, ROW_HEIGHT, 8)};
    _list = &page.list<ArenaReportRow>(
        box, {.rowHeight = ROW_HEIGHT, .gap = 8},
        [this](kit::Cell& cell, const ArenaReportRow& row) { ZhanBaoListRender(cell, row); });
    // Sent after the list exists, so an answer has something to draw into.
    dataCenter().pkData->requestKuaFuZhanBaoOpen();
    // Reports may have been stored before the page was built, when setReports could not draw them;
    // they are shown now without waiting for the new answer.
    if (_reports) draw();
}

// The pointer is stored even when drawing has to wait, because initUI looks at it later. Dropping
// the two conditions would let draw run before the page is ready.
void ZhanBaoView::setReports(const std::shared_ptr<net::data::arena::ReportList>& reports) {
    _reports = reports;
    if (atlasLoadComplete() && inStage()) draw();
}

// The list's pool id goes into the row data, and the row renderer passes each row's poolid on to
// the head cells.
void ZhanBaoView::draw() {
    auto* list = _list.get();
    if (_reports && list) list->setRows(data::PkDataManager::getZhanBaoListData(*_reports, list->poolId()));
}

void ZhanBaoView::ZhanBaoListRender(kit::Cell& cell, const ArenaReportRow& row) {
    const int me = dataCenter().playerId;
    // Compares both sides with the player's own id. The results choose the row's background here
    // and each side's rank badge in side.
    const bool challenger = row.challenger.pid == me, defender = row.defender.pid == me;
    cell.nine(GameUI::atlas_icon2(), challenger || defender ? "descBg" : "listBg_none", {34, 34, 1, 1});
    // The report id is copied into the handler, since the handler runs long after this call and
    // must not hold the row reference.
    cell.button(rowParts::own(cell.build().atlas(), "btn_guanzhan_click", "btn_guanzhan_clicked", "btn_guanzhan_up"),
                kit::centreRight(-10), [id = row.reportId] {
                    components::Loading::showLoading();
                    dataCenter().pkData->requestQueryWorldReport(id);
                });
    const Winner mark = winner(row.rank1, row.rank2);
    side(cell, row.challenger, row.rank1, challenger, true, mark == Winner::CHALLENGER, row.poolid);
    side(cell, row.defender, row.rank2, defender, false, mark == Winner::DEFENDER, row.poolid);
    cell.image("vs", kit::centre(-40));
}

// Draws one side at fixed offsets from x. On the left x is 20: badge at 20, name from 55 to 265,
// head at 130. On the right x is 300: name from 240 to 450 and aligned right, head at 360, badge
// at 450. Changing one offset can make the pieces of a side, or the two sides, overlap.
void ZhanBaoView::side(kit::Cell& cell, const PlayerSimpleInfo& info, int rank, bool mine, bool left, bool winner,
                       int poolId) {
    // The challenger fills the left half, the defender the half before the watch button.
    const float x = left ? 20 : 300;
    kit::TextStyle name = rowParts::onRow(true, true);
    // Player names are shown literally and on one line, so neither markup characters nor length
    // can change the row's layout.
    name.markup = false;
    name.wordWrap = false;
    name.hAlign = left ? engine::display::TextField::HAlign::LEFT : engine::display::TextField::HAlign::RIGHT;
    cell.text(sideName(info), {left ? x + 35 : x - 60, 15, 210, 30}, name);
    auto level = std::make_unique<components::KLIconLabel>(80);
    level->setIcon("level");
    level->setText(std::to_string(info.level));
    cell.build().put(std::move(level), kit::at(left ? x + 35 : x, 48));
    const float badgeX = left ? x : x + 150;
    if (auto* badge = cell.image(mine ? "my_rank_bg" : "rank_bg", kit::at(badgeX, 45))) badge->setTouchable(false);
    cell.text(std::to_string(rank), {badgeX, 45, 70, 60}, badgeStyle());
    // The winner's stamp hangs under the rank badge, clear of its figure.
    if (winner) cell.image("win", kit::at(badgeX + 15, 95));
    const int face = firstFace(info);
    std::unique_ptr<components::KLCell> head;
    // With sid 0 the face value is used as it is. Otherwise its last six digits are added to
    // 10000000, so 2001234 becomes 10001234 before it reaches the head cell.
    if (info.sid == 0)
        head = std::make_unique<components::FaceCell>(face, poolId);
    else
        head = std::make_unique<components::RoleHeadCell>(10000000 + face % 1000000, poolId);
    head->setTouchable(false);
    // Multiplies the scale the cell already has instead of replacing it, so any scale set by its
    // constructor is kept.
    head->setScale(head->scale() * HEAD_SCALE);
    cell.build().put(std::move(head), kit::at(left ? x + 110 : x + 60, 70));
}

}  // namespace client::ui::displays::kuafu
