/*
 * Lists the fights of a quick battle from the results that the war data already holds. configUI
 * hands those results to a scrolling list, and the list has SuZhanListRender::fill draw each one
 * at fixed offsets inside a row of constant height. The extra drop is named by itemName, which
 * picks the sheet and the id offset by the kind of item.
 */
#include "client/ui/displays/war/SuZhanPopWindow.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::war {

namespace {

namespace dat = common::dat;
using common::enum_::ItemType;

kit::TextStyle centred(bool bold = false) {
    kit::TextStyle style = kit::styles::windowBody();
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.bold = bold;
    return style;
}

}  // namespace

SuZhanPopWindow::SuZhanPopWindow() : KLPopupWindow(true) { setPanelOffsetHeight(30); }

SuZhanPopWindow::~SuZhanPopWindow() = default;

// The kinds keep their names under different ids, so the kind has to be settled before any lookup.
// A kind without its own branch uses the item row's infoName(), or an empty text when there is no
// row.
std::string SuZhanPopWindow::itemName(long long itemId) {
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    // The number is the sixth digit from the right: 12345678 / 100000 is 123, and 123 % 10 gives
    // 3.
    if (kind == ItemType::CanJuan()) return "技能碎片" + std::to_string(itemId / 100000 % 10);
    if (kind == ItemType::Soul())
        return dat::text(dat::row(dat::ROLE_SHEET, itemId - 1000000), &dat::RoleRow::name) + "的魂魄";
    // A fragment carries no name of its own here; adding 9000000 to its id leads to the item whose
    // name it borrows.
    if (kind == ItemType::ZhuangBeiSuiPian())
        return dat::text(dat::itemRow(itemId + 9000000), &dat::ItemRow::name) + "碎片";
    if (kind == ItemType::Skill() || kind == ItemType::ZhuangBei())
        return dat::text(dat::itemRow(itemId), &dat::ItemRow::name);
    const auto* row = dat::itemRow(itemId);
    return row ? row->infoName() : std::string();
}

void SuZhanPopWindow::configUI() {
    // warData is used without a test, so it must exist before this window is configured.
    auto& war = *croe::GameHandle::getInstance().data().warData;
    setTitle("速战[" + war.getSuZhanChapter() + "]");
    // The list inside the framed panel, whose edges clip the rows scrolled past them.
    const kit::Builder panel(*this, _atlas, _subscriptions, panelBox());
    _list = &panel.list<SuZhanResultInfo>(panel.fill({.top = 30, .right = 20, .bottom = 30, .left = 20}),
                                          {.rowHeight = ROW_HEIGHT, .gap = 2}, &SuZhanListRender::fill);
    _list.get()->setRows(war.getSuZhanResultInfo());
}

void SuZhanListRender::fill(kit::Cell& cell, const SuZhanResultInfo& info) {
    const float w = cell.width();
    // The index counts from 0, the heading from 1.
    cell.text("第" + std::to_string(info.index + 1) + "次", {0, 0, w, 50}, centred(true));
    auto gains = cell.build().row(kit::topCentre(0, 50), 20);
    gains.text("船员：", {110, 45}, kit::styles::windowBody());
    // The first pair spells out its type so that the second can be written as a plain brace list.
    for (const auto& [icon, value] : {std::pair<const char*, int>{"exp", info.exp}, {"silver", info.yinbi}}) {
        gains.add(kit::iconLabel(
            {.width = 110, .icon = icon, .text = "+" + std::to_string(value), .fontSize = FontSize::NORMAL()}));
    }
    cell.text("船员经验", {0, 95, w, 45}, centred(true));
    // Two columns with a gap of 40 between them: in a row 500 wide each is 230, the left from 0 to
    // 230 and the right from 270 to 500.
    const float column = w / 2 - 20;
    for (std::size_t i = 0; i < info.duiYuanExp.size(); ++i) {
        const auto& gain = info.duiYuanExp[i];
        // Whole-number division puts two members on a line: 0 and 1 at y 140, 2 and 3 at 175.
        const float y = 140 + 35 * float(i / 2);
        kit::TextStyle style = kit::styles::windowBody();
        // The left column is aligned right and the right one left, so each pair meets at the
        // middle gap.
        style.hAlign =
            i % 2 == 0 ? engine::display::TextField::HAlign::RIGHT : engine::display::TextField::HAlign::LEFT;
        const std::string text =
            dat::text(dat::row(dat::ROLE_SHEET, gain.role), &dat::RoleRow::name) + " +" + std::to_string(gain.exp);
        cell.text(text, {i % 2 == 0 ? 0 : w / 2 + 20, y, column, 35}, style);
    }
    if (info.itemid > 0) {
        // Rounds up so that an odd last member keeps its line: 5 members take 3 lines and the drop
        // stands at 140 + 105 = 245. Eight members take 4 lines and put the drop's end at 315,
        // inside the row height of 330.
        const float lines = std::ceil(float(info.duiYuanExp.size()) / 2);
        cell.text("意外获得：" + std::to_string(info.quantity) + "个" + SuZhanPopWindow::itemName(info.itemid),
                  {0, 140 + 35 * lines, w, 35}, centred());
    }
}

}  // namespace client::ui::displays::war
