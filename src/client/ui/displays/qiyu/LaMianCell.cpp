/*
 * Shows the two daily meals and sends the request to eat one. The flow is a loop over the record:
 * a draw without one asks for it, setData stores the answer and redraws, and that draw derives
 * both meal states, the cook, the speech, the banner and the eat button from it. A tap on the
 * button notes the offered meal in _eating, and the next record settles that note before it
 * replaces the old one.
 */
#include "client/ui/displays/qiyu/LaMianCell.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/net/data/huodong/ChiJiRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

using net::data::huodong::ChiJiRes;
using welcome::UIConfig;

kit::TextStyle speechStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = UIConfig::COLOR_SHEN_ZHONG;
    return style;
}

// Top-aligned and wrapped because a meal's text holds three lines: its name, its hours and its
// state.
kit::TextStyle mealStyle(std::uint32_t color) {
    kit::TextStyle style = parts::boldLine(color);
    style.vAlign = engine::display::TextField::VAlign::TOP;
    style.wordWrap = true;
    return style;
}

}  // namespace

LaMianCell::LaMianCell() : HubCell(Kind::LA_MIAN, ATLAS) {}

LaMianCell::~LaMianCell() = default;

// The start hour counts as served and the end hour does not. With start 12 and end 13, hour 11
// gives 0, hour 12 gives 1 or 2 and hour 13 gives 3 or 4, the second of each pair when eaten.
int LaMianCell::getTimeStatus(int hour, int start, int end, bool eaten) {
    if (hour < start) return 0;
    if (hour < end) return eaten ? 2 : 1;
    return eaten ? 4 : 3;
}

const char* LaMianCell::statusText(int status) {
    static constexpr const char* TEXTS[] = {"没到时间", "可以开吃啦", "吃过了", "时间过了", "吃过了"};
    // The clamp keeps the index inside the five texts: -1 reads the first and 7 the last.
    return TEXTS[std::clamp(status, 0, 4)];
}

// States 0, 2 and 3 share white, so a meal eaten within its hour turns grey once the hour is over
// and its state goes from 2 to 4.
std::uint32_t LaMianCell::statusColor(int status) {
    if (status == 1) return UIConfig::COLOR_NEW_YELLOW;
    if (status == 4) return UIConfig::COLOR_HUI;
    return UIConfig::COLOR_NEW_WHITE;
}

void LaMianCell::setData(kit::From<game::dataCenter::ClientDataType::LA_MIAN_DATA>,
                         const std::shared_ptr<ChiJiRes>& res) {
    // Must run before _eating is reset, since it tells a reply to this cell's eat from a plain
    // query. A record that does not have the meal eaten gives no notice, yet still clears _eating,
    // so eat() can send again.
    if (_eating != ChiJiRes::NO_MEAL && res->eaten(_eating))
        croe::GameHandle::getInstance().addSystemNotice(EAT_NOTICE);
    _eating = ChiJiRes::NO_MEAL;
    _res = res;
    redraw();
}

void LaMianCell::drawUI() {
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "dinner_bg");
    // Ends the draw with just the background in place; the answer comes through setData, which
    // draws again with a record.
    if (!_res) {
        components::Loading::showLoading();
        data::qiyuData().requestMealQuery();
        return;
    }
    // Read once, so both meals are judged at the same hour.
    const int hour = _res->localHour();
    const int noon = getTimeStatus(hour, ChiJiRes::NOON_START, ChiJiRes::NOON_END, _res->eaten(ChiJiRes::NOON));
    const int dusk =
        getTimeStatus(hour, ChiJiRes::EVENING_START, ChiJiRes::EVENING_END, _res->eaten(ChiJiRes::EVENING));
    const bool serving = noon == 1 || dusk == 1;
    // The background as it stands on the stage: the cook and the panel keep inside it.
    const float left = std::max(bg.box.x, 0.0F);
    // A background at x -40 and 720 wide in a 640 wide cell gives left 0 and right 640, cutting
    // off the overhang on both sides.
    const float right = std::min(bg.box.x + bg.box.width, cell.width());
    const kit::Builder inside = cell.within(kit::Box{left, bg.box.y, right - left, bg.box.height});

    auto* cook = inside.image(serving ? COOK_SERVING : COOK_WAITING, kit::bottomLeft(20, -20), bg.scale);
    const kit::Size bubble = cell.regionSize("text_skin");
    const kit::Builder speech =
        cell.within(kit::area(bubble.width, bubble.height).right(30).top(bg.box.y + bg.px(130)));
    speech.image("text_skin", kit::topLeft());
    _speech = &speech.text(serving ? GREETING : HOURS_SPEECH, kit::area().left(10).right(10).top(5).height(120),
                           speechStyle());

    const kit::Size panel = cell.regionSize("dinner_cellSkin");
    const kit::Builder meals = inside.within(kit::area(panel.width, panel.height).right(30).bottom(40));
    auto* mealsPanel = meals.image("dinner_cellSkin", kit::topLeft());
    _noon = &meals.text(std::string("正午\n(12点-13点)\n") + statusText(noon), kit::area().top(20).height(100),
                        mealStyle(statusColor(noon)));
    // The dusk text starts at two fifths of the panel's height plus the same 20 as the noon text:
    // 140 down in a panel 300 high.
    _dusk = &meals.text(std::string("黄昏\n(18点-19点)\n") + statusText(dusk),
                        kit::area().top(panel.height * 0.4F + 20).height(100), mealStyle(statusColor(dusk)));

    _banner = serving ? "timed" : "timing";
    cell.image(_banner, kit::topCentre(0, bg.box.y + 55));
    // Cleared first because a draw outside the meal hours makes no button, and eatButton() must
    // then return null.
    _eat = nullptr;
    if (serving && cook) {
        // Between the cook and the meals' panel, clear of both.
        const kit::Box cookBox = cell.boxOf(*cook);
        const float gapLeft = cookBox.x + cookBox.width;
        const float gapRight = mealsPanel ? cell.boxOf(*mealsPanel).x : cell.width();
        // topCentre takes an offset from the cell's centre. With the cook ending at 300, the panel
        // starting at 400 and a cell 640 wide, the gap's middle is 350 and dx is 30.
        const float dx = (gapLeft + gapRight) / 2 - cell.width() / 2;
        _eat = &cell.button(parts::cellButton(atlas(), "dinner_btn_upSkin", "", "dinner_btn_disabledSkin"),
                            kit::topCentre(dx, cookBox.y + 70), [this] { eat(); });
    }
}

void LaMianCell::eat() {
    // While _eating names a meal a further call does nothing, so one eat is out at a time even if
    // eat() is called other than by the button.
    if (!_res || _eating != ChiJiRes::NO_MEAL) return;
    // Set before the request goes out, so that setData finds the meal to check when the reply
    // comes.
    _eating = _res->offeredMeal();
    if (auto* button = _eat.get()) button->setEnabled(false);
    data::qiyuData().requestEat();
}

components::KLButton* LaMianCell::eatButton() const { return _eat.get(); }
engine::display::TextField* LaMianCell::noonLabel() const { return _noon.get(); }
engine::display::TextField* LaMianCell::duskLabel() const { return _dusk.get(); }
engine::display::TextField* LaMianCell::speech() const { return _speech.get(); }

}  // namespace client::ui::displays::qiyu
