/*
 * Draws the month as a grid of day buttons with four prize buttons and answers the taps on them.
 * The constructor copies the reply's counts and marks, and configUI builds the buttons from these
 * copies. A tap changes the copies first and then sends its request, without waiting for the
 * reply. An earlier day passes through the price check and, if it costs gold, a question before
 * resign() sends it. Pictures change later through callater, so the marks, not the pictures,
 * decide what a tap on a day may do.
 */
#include "client/idea/activity/monthsign/MonthSignWindow.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/idea/activity/ActivityDataManager.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "engine/display/Image.h"

namespace client::idea::activity::monthsign {

namespace {

using engine::codec::Json;

constexpr float PITCH_X = 94;
constexpr float PITCH_Y = 64;
constexpr float FIRST_X = 13;
constexpr float FIRST_Y = 5;
constexpr float TIER_MIDDLE_FROM_BOTTOM = 75;
constexpr const char* TIER_SKINS[] = {"pack7_skin", "pack14_skin", "pack21_skin", "pack31_skin"};
constexpr const char* OPENED = "pack_open";

ActivityDataManager& manager() { return croe::GameHandle::getInstance().data().manager<ActivityDataManager>(); }

// A missing key counts as zero, so a day or tier absent from the reply reads as unsigned or
// unclaimed.
bool nonZero(const Json& object, const std::string& key) {
    const auto it = object.find(key);
    return it != object.end() && net::data::EcmaConvert::toNumber(*it) != 0;
}

}  // namespace

// A null record is replaced by a default one; its empty texts hold no day keys, so configUI then
// makes no day buttons.
MonthSignWindow::MonthSignWindow(std::shared_ptr<MonthSignData> data)
    : KLPopupWindow(true, true), _data(data ? std::move(data) : std::make_shared<MonthSignData>()) {
    _signed = _data->signedDays();
    _claimed = _data->claimedTiers();
    // The last tier is the length of the month: 30 days give 7, 14, 21 and 30. The same numbers
    // are the keys looked up in _claimed.
    _tiers = {7, 14, 21, _data->days};
    _num = _data->num;
    _pdaynum = _data->pdaynum;
    _today = _data->today;
    _huaWenOffsetY = 10;
    _huaWenOffsetHeight = 60;
}

MonthSignWindow::~MonthSignWindow() = default;

void MonthSignWindow::initialize() {
    addAtlas(ATLAS);
    KLPopupWindow::initialize();
}

int MonthSignWindow::resignCost(int pdaynum) {
    // The count is of re-signs already made: 6 gives 0, 7 gives (7 - 7 + 1) x 40 = 40, and 8 gives
    // 80.
    return pdaynum < FREE_RESIGNS ? 0 : (pdaynum - FREE_RESIGNS + 1) * RESIGN_GOLD;
}

ui::kit::Point MonthSignWindow::dayPlace(int day) {
    // Days count from 1, hence the day - 1. Day 6 is column 0 of row 1, at (13, 69); day 31 starts
    // the seventh row, at (13, 389).
    return {FIRST_X + float((day - 1) % COLUMNS) * PITCH_X, FIRST_Y + float((day - 1) / COLUMNS) * PITCH_Y};
}

// In a window 500 wide the four buttons start at 50, 150, 250 and 350.
float MonthSignWindow::tierX(int k, float windowWidth) { return 50 + float(k) * (windowWidth - 100) / 4; }

std::uint32_t MonthSignWindow::dayColour(int day, int today) {
    if (day < today) return COLOR_PAST;
    return day == today ? COLOR_PRESENT : COLOR_FUTURE;
}

std::string MonthSignWindow::countsText(int num, int pdaynum) {
    return "您已累计签到" + std::to_string(num) + "天,本月已补签" + std::to_string(pdaynum) +
           "次.(可免费补签7次,之后每次补签消耗40元宝*次数.)";
}

bool MonthSignWindow::signedDay(int day) const { return nonZero(_signed, std::to_string(day)); }

bool MonthSignWindow::tierOpened(int k) const { return k >= 0 && k < 4 && _opened[std::size_t(k)]; }

ui::components::KLButton* MonthSignWindow::dayButton(int day) const {
    return day >= 1 && day <= dayCount() ? _days[std::size_t(day - 1)].get() : nullptr;
}

ui::components::KLButton* MonthSignWindow::tierButton(int k) const {
    return k >= 0 && k < 4 ? _tierButtons[std::size_t(k)].get() : nullptr;
}

void MonthSignWindow::configUI() {
    setTitle(TITLE);
    const ui::kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    auto* grid = panel.image("grid", ui::kit::centre());
    if (grid) grid->setTouchable(false);
    // Without the picture the size comes from the pitch, 470 by 448: seven rows, as 31 days in
    // five columns need.
    const ui::kit::Size gridSize = grid ? ui::kit::Builder::sizeOf(*grid) : ui::kit::Size{5 * PITCH_X, 7 * PITCH_Y};
    const ui::kit::Builder calendar =
        panel.within({(panel.width() - gridSize.width) / 2, (panel.height() - gridSize.height) / 2, gridSize.width,
                      gridSize.height});
    ui::kit::TextStyle counts;
    counts.size = static_cast<float>(FontSize::NORMAL());
    counts.color = welcome::UIConfig::COLOR_SHEN_ZHONG;
    counts.markup = false;
    const ui::kit::Box inner = panelBox();
    ui::kit::Builder(*this, getAtlas(ATLAS), _subscriptions, windowBox())
        .text(countsText(_num, _pdaynum), {inner.x + 20, inner.y + inner.height + 4, inner.width - 40, 60}, counts);

    // Buttons are made for an unbroken run of day keys from 1 and stop at the first key missing.
    // This keeps day d at _days[d - 1], where dayButton() looks for it, and gives a month with
    // keys 1 to 30 thirty buttons.
    for (int day = 1; day <= MAX_DAYS && _signed.contains(std::to_string(day)); ++day) {
        ui::kit::Look look = ui::kit::looks::skinned("btn_nosign", "btn_nosign");
        look.skins = getAtlas(ATLAS);
        look.caption = std::to_string(day);
        const ui::kit::Point at = dayPlace(day);
        auto& button = calendar.button(look, ui::kit::at(at.x, at.y), [this, day] { tapDay(day); });
        button.setDownSkin(common::KLUtil::getImage("check", ui::GameUI::atlas_icon()));
        button.setTextColor(dayColour(day, _today));
        _days.emplace_back(&button);
        if (signedDay(day)) {
            button.setText("");
            button.setDefaultSkin(common::KLUtil::getImage("check", ui::GameUI::atlas_icon()));
        }
    }

    const ui::kit::Builder window(*this, getAtlas(ATLAS), _subscriptions, windowBox());
    for (int k = 0; k < 4; ++k) {
        const bool claimed = nonZero(_claimed, std::to_string(_tiers[std::size_t(k)]));
        ui::kit::Look look =
            ui::kit::looks::skinned(claimed ? OPENED : TIER_SKINS[k], claimed ? OPENED : TIER_SKINS[k]);
        look.skins = getAtlas(ATLAS);
        // The button is placed first and moved afterwards because its height is read from the
        // button itself. At a height of 90 the offset is -(75 - 45) = -30, which puts the middle
        // at 75.
        auto& button = window.button(look, ui::kit::bottomLeft(tierX(k, window.width()), 0), [this, k] { tapTier(k); });
        // The button's middle stands 75 above the window's bottom edge.
        window.moveTo(button,
                      ui::kit::bottomLeft(tierX(k, window.width()),
                                          -(TIER_MIDDLE_FROM_BOTTOM - ui::kit::Builder::sizeOf(button).height / 2)));
        _tierButtons[std::size_t(k)] = &button;
        _opened[std::size_t(k)] = claimed;
    }
}

void MonthSignWindow::tapTier(int k) {
    if (k < 0 || k >= 4) return;
    const int tier = _tiers[std::size_t(k)];
    // _num includes days signed in this window, so a seventh sign made just now opens the 7-day
    // prize without a new reply.
    if (_num < tier) return;
    // Whether the tier was claimed before is the server's to say.
    _opened[std::size_t(k)] = true;
    // The button is repainted once its own tap is over.
    callater([this, k] {
        if (auto* button = tierButton(k)) button->setDefaultSkin(common::KLUtil::getImage(OPENED, getAtlas(ATLAS)));
    });
    manager().requestSign("reward", {{"rtype", tier}});
}

void MonthSignWindow::tapDay(int day) {
    // The signed test also stops a second tap on the same day, since markSigned() sets the mark
    // before the request goes out.
    if (signedDay(day) || day > _today) return;
    if (day == _today) {
        ++_num;
        markSigned(day);
        manager().requestSign("normal");
        return;
    }
    const int cost = resignCost(_pdaynum);
    if (cost == 0) return resign(day);
    // The question may outlast the calendar, so it holds a NodeRef instead of a plain pointer;
    // once the window is gone, the answer does nothing.
    croe::GameHandle::getInstance().addPopNoticeWindow(
        "提示", "您的免费补签次数已用完,是否花费" + std::to_string(cost) + "元宝补签?",
        [ref = engine::core::NodeRef<MonthSignWindow>(this), day] {
            if (auto* window = ref.get()) window->resign(day);
        });
}

void MonthSignWindow::resign(int day) {
    // Tested again because the day may have been signed while the question was open; otherwise it
    // would be counted and sent twice.
    if (signedDay(day)) return;
    ++_num;
    ++_pdaynum;
    markSigned(day);
    manager().requestSign("past", {{"pday", day}});
}

void MonthSignWindow::markSigned(int day) {
    _signed[std::to_string(day)] = 1;
    // The button is repainted once its own tap is over.
    callater([this, day] {
        if (auto* button = dayButton(day)) {
            button->setText("");
            button->setDefaultSkin(common::KLUtil::getImage("check", ui::GameUI::atlas_icon()));
        }
    });
}

}  // namespace client::idea::activity::monthsign
