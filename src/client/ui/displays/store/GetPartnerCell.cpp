/*
 * Draws one recruit tier from the latest server record and sends its recruit request. build() lays
 * out the pictures, labels and button once; after that setData() copies a record, picks a state
 * from it and sets the text and price to match. In the countdown state a timer calls step(), which
 * rewrites the text until the wait is over and then switches to the free or used-up look. A tap
 * goes through onRecruit(), which reads the copied record, while the tutorial pointer calls
 * recruit() directly.
 */
#include "client/ui/displays/store/GetPartnerCell.h"

#include "client/common/KLUtil.h"
#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/welcome/UIConfig.h"

namespace client::ui::displays::store {

namespace {

using kit::Builder;

// What differs between the tiers: the button's skin and the aptitude marks.
struct TierLook {
    const char* button;
    std::vector<int> apts;
};

// A tier outside 1 to 3 gets the first look, so 0 or 7 gives yellow with marks 2, 3 and 4. The
// table is static, so the returned reference stays valid after the call.
const TierLook& lookOf(int tier) {
    static const TierLook looks[] = {{"yellow", {2, 3, 4}}, {"zhong", {1, 2, 3}}, {"red", {1, 2}}};
    return looks[tier >= 1 && tier <= 3 ? tier - 1 : 0];
}

// The lower part of the ground, top to bottom.
constexpr float PICTURE_TOP = 15;
constexpr float BADGE_TOP = 195;
constexpr float MARKS_TOP = 250;
constexpr float CAPTION_TOP = 300;
constexpr float PRICE_TOP = 345;
constexpr float TEXT_TOP = 390;
constexpr float TEXT_HEIGHT = 60;
constexpr float BUTTON_BELOW = 10;
constexpr float GROUND_HEIGHT = 464;
constexpr float PRICE_WIDTH = 120;
constexpr const char* WAITING_PRICE = "100";
constexpr float GUIDE_NPC_Y = 60;

kit::TextStyle lineStyle() { return kit::styles::onDark(); }

}  // namespace

GetPartnerCell::GetPartnerCell(int tier, Atlas atlas) : _tier(tier), _atlas(std::move(atlas)) { build(); }

GetPartnerCell::~GetPartnerCell() = default;

void GetPartnerCell::build() {
    const Builder cell(*this, _atlas, _subscriptions, {0, 0, WIDTH, HEIGHT});
    cell.image("fm_ui_store_rolebg", kit::topCentre());
    cell.image("fm_ui_store_role" + std::to_string(_tier), kit::topCentre(0, PICTURE_TOP));
    // Tier 2 takes picture firstrefresh1 and tier 3 takes firstrefresh2. Tier 1 has neither badge,
    // so both its references stay empty.
    if (_tier >= 2)
        _firstRefresh =
            cell.image("fm_ui_store_firstrefresh" + std::to_string(_tier - 1), kit::topCentre(0, BADGE_TOP));
    // On tier 3 both badges stand at the same spot, so showing the two together would draw one
    // over the other.
    if (_tier == 3) _tenRecruit = cell.image("zhaomushici", kit::topCentre(0, BADGE_TOP));
    setBadge(_firstRefresh, false);
    setBadge(_tenRecruit, false);

    auto marks = cell.withAtlas(GameUI::atlas_icon()).row(kit::topCentre(0, MARKS_TOP), 4);
    for (int apt : lookOf(_tier).apts) marks.image("icon_apt_" + std::to_string(apt));
    cell.image("fm_ui_store_zi" + std::to_string(_tier), kit::topCentre(0, CAPTION_TOP));

    // Reads 100 until setData() puts in the price of a record.
    _price = &cell.put(kit::iconLabel({.width = PRICE_WIDTH,
                                       .icon = "gold",
                                       .text = std::string(WAITING_PRICE),
                                       .colour = welcome::UIConfig::COLOR_LIGHT}),
                       kit::topCentre(0, PRICE_TOP));
    _text = &cell.text("", {0, TEXT_TOP, WIDTH, TEXT_HEIGHT}, lineStyle());

    // Tier 3 gives btn_red_big and btn_red_big_down.
    const std::string skin = std::string("btn_") + lookOf(_tier).button + "_big";
    _button = &cell.button(kit::looks::skinned(skin, skin + "_down", "text_zhaomu"),
                           kit::topCentre(0, GROUND_HEIGHT + BUTTON_BELOW), [this] { onRecruit(); });
}

// The used-up test comes first and so wins over a cool-down. With a count of 0 and a wait of 30
// seconds, a limit of 5 gives UsedUp and a limit of 3 gives Countdown; a limit of 3 without a wait
// gives Free.
GetPartnerCell::State GetPartnerCell::stateOf(const RecruitInfo& info) {
    if (info.free_count == 0 && info.free_limit == USED_UP_LIMIT) return State::UsedUp;
    if (info.cooldown_sec > 0) return State::Countdown;
    return State::Free;
}

std::string GetPartnerCell::freeText(const RecruitInfo& info) {
    return "今日" + std::to_string(info.free_count) + "/" + std::to_string(info.free_limit) + "次免费机会";
}

std::string GetPartnerCell::countdownText(int seconds) { return common::KLUtil::getFormatTime(seconds) + AFTER; }

void GetPartnerCell::setData(const RecruitInfo* info) {
    if (!info) return;
    // A running countdown belongs to the earlier record. The used-up and free branches do not
    // touch _countdown, so without this its next step would overwrite their text.
    stopTimer();
    // Kept as a copy, because step() and onRecruit() read the record after this call has returned.
    _info = *info;
    _state = stateOf(*info);
    if (auto* price = _price.get()) price->setText(std::to_string(info->yuanbao));
    switch (_state) {
        case State::UsedUp:
            setText(USED_UP);
            showPrice(true);
            break;
        case State::Countdown:
            showPrice(true);
            // Set before the other badge, because the next line reads this one's visibility: the
            // ten-recruit badge appears just when this one does not.
            setBadge(_firstRefresh, info->first_cash != 0);
            setBadge(_tenRecruit, !firstRefreshShown());
            _remaining = info->cooldown_sec;
            _countdown = common::TimerManager::getInstance().add(
                common::TimerCallback(this, &_countdown, [this] { step(); }), false, 10);
            break;
        default:
            showPrice(false);
            setBadge(_firstRefresh, false);
            setBadge(_tenRecruit, true);
            setText(freeText(*info));
            _remaining = 0;
            break;
    }
}

// Writes the seconds left, then takes one off. From 3, the first two calls show 3 and 2; the third
// writes 1, reaches 0, stops the timer and at once replaces the text with the used-up line or the
// free count. _state keeps its value until the next setData().
void GetPartnerCell::step() {
    setText(countdownText(_remaining));
    if (--_remaining > 0) return;
    stopTimer();
    if (_info->free_count == 0) {
        setText(USED_UP);
        showPrice(true);
    } else {
        showPrice(false);
        setBadge(_firstRefresh, false);
        setText(freeText(*_info));
    }
}

void GetPartnerCell::stopTimer() { _countdown.disconnect(); }

// Does nothing before the first record. A failed gold check returns before the button is disabled,
// so the player can tap again straight away.
void GetPartnerCell::onRecruit() {
    if (!_info) return;
    // The gate reads the record as it came, not the countdown on screen.
    if (_info->cooldown_sec > 0 && !croe::GameHandle::getInstance().data().checkYuanBaoEnough(_info->yuanbao)) return;
    // One tap, one recruit: the button rests for two seconds.
    if (auto* button = _button.get()) button->setEnabled(false);
    // The button is looked up again when the time is up, since it may be gone by then.
    _guard.start(*this, GUARD_MS, [this] {
        if (auto* button = _button.get()) button->setEnabled(true);
    });
    recruit();
}

void GetPartnerCell::recruit() {
    if (auto& shop = croe::GameHandle::getInstance().data().cashShopData) shop->requestRoleRecruit(_tier);
}

void GetPartnerCell::showGuide(float parentX, float parentY) {
    auto& guide = guide::GuideManager::getInstance();
    auto* button = _button.get();
    if (_tier != 3 || !button || !guide.isNeedGuide(GUIDE_STEP)) return;
    // The button's position is relative to the cell and the cell's to the view, so both are added
    // to the view's offset to reach the button's centre.
    const float centreX = button->x() + button->cWidth() / 2 + x() + parentX;
    const float centreY = button->y() + button->cHeight() / 2 + y() + parentY;
    // The pointer's action calls recruit() and so skips the gold check and the two-second rest of
    // onRecruit().
    guide.showGuide(
        GUIDE_STEP, GUIDE_TEXT, centreX, centreY, [this] { recruit(); }, 1, 1, 0, GUIDE_NPC_Y);
}

void GetPartnerCell::setText(const std::string& text) {
    if (auto* field = _text.get()) field->setText(text);
}

void GetPartnerCell::showPrice(bool shown) {
    if (auto* price = _price.get()) price->setVisible(shown);
}

// An empty reference is ignored, so callers need not know which badges the tier has.
void GetPartnerCell::setBadge(engine::core::NodeRef<engine::display::Image>& badge, bool shown) {
    if (auto* image = badge.get()) image->setVisible(shown);
}

std::string GetPartnerCell::text() const { return _text ? _text->text() : std::string(); }
bool GetPartnerCell::priceShown() const { return _price && _price->visible(); }
std::string GetPartnerCell::priceText() const { return _price ? _price->text() : std::string(); }
bool GetPartnerCell::firstRefreshShown() const { return _firstRefresh && _firstRefresh->visible(); }
bool GetPartnerCell::tenRecruitShown() const { return _tenRecruit && _tenRecruit->visible(); }

}  // namespace client::ui::displays::store
