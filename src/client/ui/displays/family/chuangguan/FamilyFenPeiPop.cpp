/*
 * Lets the player choose a count with four step buttons and hands it over through the shared guild
 * data manager. Each button goes through onStep, which applies the pure step rule to the count and
 * redraws the number. Nothing reaches the manager until onOk writes fenpeiNum, which the
 * constructor has set to 0, so closing without OK leaves it at 0.
 */
#include "client/ui/displays/family/chuangguan/FamilyFenPeiPop.h"

#include <string>

#include "client/FontSize.h"
#include "client/Lang.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family::chuangguan {

namespace {

croe::GameHandle& game() { return croe::GameHandle::getInstance(); }
data::FamilyDataManager& guilds() { return game().data().manager<data::FamilyDataManager>(); }

// The step buttons left to right, as their regions of the window's atlas.
struct StepButton {
    // Names the resting picture; configUI adds "_down" to it for the pressed one, so the atlas
    // needs both.
    const char* region;
    int delta;
};
// The order matters: configUI puts the number before index 2, so the minus steps must fill the
// first two places. Every delta here needs its own case in step, whose default leaves the number
// unchanged.
constexpr StepButton STEPS[] = {{"btn_cut_max", -10}, {"btn_cut", -1}, {"btn_add", 1}, {"btn_add_max", 10}};

kit::TextStyle centred(kit::TextStyle style) {
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    return style;
}

}  // namespace

// The stock is read once, so the bound stays fixed while the window is open.
FamilyFenPeiPop::FamilyFenPeiPop() : KLPopupWindow(true), _itemCount(guilds().baoxiangNum) {
    guilds().fenpeiNum = 0;
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

FamilyFenPeiPop::~FamilyFenPeiPop() = default;

// With a bound of 15, +10 takes 3 to 13 and then 13 to 15, while +1 at 15 stays. Going down, -10
// takes 14 to 4 and then 4 to 1.
int FamilyFenPeiPop::step(int n, int delta, int bound) {
    switch (delta) {
        case 1:
            return n + 1 <= bound ? n + 1 : n;
        case 10:
            return n + 10 <= bound ? n + 10 : bound;
        case -1:
            return n > 1 ? n - 1 : n;
        case -10:
            return n > 10 ? n - 10 : 1;
        default:
            return n;
    }
}

void FamilyFenPeiPop::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    kit::TextStyle description = centred(kit::styles::windowBold());
    description.markup = false;
    panel.text(DESCRIPTION, kit::area().across(20).top(110).height(50), description);

    auto steps = panel.row(kit::topCentre(0, 190), 12);
    kit::TextStyle number = centred(kit::styles::windowBold());
    number.size = float(FontSize::H2());
    for (std::size_t i = 0; i < 4; ++i) {
        const StepButton& s = STEPS[i];
        if (i == 2) {
            // The number box between the minus and the plus buttons.
            auto& box = steps.text("0", {120, 60}, number);
            _box = &box;
        }
        // The delta is captured by value, so each button keeps its own step after the loop ends.
        _steps[i] = &steps.button({.up = s.region, .down = std::string(s.region) + "_down", .skins = panel.atlas()},
                                  [this, delta = s.delta] { onStep(delta); });
    }
    // The plate can only be placed once the row has positioned the number. Being added later, it
    // would cover the digits, so it is moved to the number's child index to lie behind them.
    if (auto* box = _box.get()) {
        const kit::Box at = panel.boxOf(*box);
        if (auto* plate =
                panel.nine(GameUI::atlas_icon2(), "numBg_input", {20, 20, 1, 1}, kit::Box{at.x, at.y, 120, 60}))
            setChildIndex(*plate, getChildIndex(*box));
    }

    const kit::Builder frame(*this, _atlas, _subscriptions, contentBox());
    auto buttons = frame.row(kit::bottomCentre(0, -60), 60);
    buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _ok = &buttons.button(kit::looks::redBig("text_ok"), [this] { onOk(); });
    showCount();
}

// Gives null for a delta that is not in STEPS.
components::KLButton* FamilyFenPeiPop::stepButton(int delta) const {
    for (std::size_t i = 0; i < 4; ++i)
        if (STEPS[i].delta == delta) return _steps[i].get();
    return nullptr;
}

void FamilyFenPeiPop::onStep(int delta) {
    _count = step(_count, delta, _itemCount);
    showCount();
}

void FamilyFenPeiPop::showCount() {
    if (auto* box = _box.get()) box->setText(std::to_string(_count));
}

// The window closes in both cases; a count of 0 only brings a notice and leaves fenpeiNum at 0.
void FamilyFenPeiPop::onOk() {
    if (_count <= 0)
        game().addSystemNotice(std::string(Lang::FAMILY_FENPEI_ERR));
    else
        guilds().fenpeiNum = _count;
    closeWindow();
}

}  // namespace client::ui::displays::family::chuangguan
