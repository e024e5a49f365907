/*
 * Fills one row of the sign-in list from a day's record: label, prize icons and a status picture.
 * It holds no state, and the tap on the picture is handed to the caller's callback, which decides
 * whether a claim may go out.
 */
#include "client/ui/displays/qiandao/QianDaoListRender.h"
#include "engine/display/Image.h"

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/ItemIcon.h"
#include "client/ui/kit/Stack.h"

namespace client::ui::displays::qiandao {

namespace {

constexpr float LABEL_HEIGHT = 40;
constexpr float PRIZES_TOP = 30;
constexpr long long TABLE_GOLD = -1;
constexpr long long TABLE_SILVER = 3;

kit::TextStyle dayStyle() {
    kit::TextStyle style;
    style.font = "Verdana";
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = welcome::UIConfig::COLOR_BLACK;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.markup = false;
    return style;
}

}  // namespace

const char* QianDaoListRender::statusImage(int status) {
    if (status == 1) return "btn_get";
    if (status == 2) return "lingqu";
    return "btn_get_disabled";
}

long long QianDaoListRender::cellId(long long prizeId) {
    if (prizeId == TABLE_GOLD) return kit::ItemIcon::TYPE_YUANBAO;
    if (prizeId == TABLE_SILVER) return kit::ItemIcon::TYPE_YINBI;
    return prizeId;
}

void QianDaoListRender::fill(kit::Cell& cell, const data::QianDayData& day, std::function<void()> onClaim) {
    cell.nine(GameUI::atlas_icon2(), "listBg", {20, 20, 1, 1});
    // Days count from 0 in the record and from 1 on screen, so day 0 reads "第1天".
    cell.text("第" + std::to_string(day.day + 1) + "天", {0, 0, cell.width(), LABEL_HEIGHT}, dayStyle());
    // Prizes and status are centred in the part below the label and not in the whole row: in a row
    // 150 high that part runs from 30 to 150, with its middle at 90.
    const kit::Builder below = cell.build().within(cell.build().fill({.top = PRIZES_TOP}));
    auto prizes = below.row(kit::centreLeft(15), 5);
    for (const data::QianDayData::Prize& prize : day.items) {
        auto& icon = prizes.add(std::make_unique<kit::ItemIcon>(cellId(prize.itemid), prize.poolid));
        // A count of 0 leaves the icon without a number.
        if (prize.count != 0) icon.drawNumbg(prize.count);
    }
    // The picture for status 2 gets its own offset, -35 in place of -20.
    const float inset = day.isQianDao == 2 ? -35 : -20;
    auto* status = below.withAtlas(day.atlas).image(statusImage(day.isQianDao), kit::centreRight(inset));
    // The tap is attached whatever the status is; QianDaoPopWindow::claim drops those that are not
    // claimable.
    if (status) cell.onTapOn(*status, std::move(onClaim));
}

}  // namespace client::ui::displays::qiandao
