/*
 * Adds the home panel's activity buttons in a row as they become due and links each to the manager
 * or window it opens. addDueButtons can be called again at any time: a button that exists is
 * skipped, and a missing one is made by addButton, which places it and subscribes its tap.
 */
#include "client/ui/displays/index/ActivityPanel.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/idea/activity/ActivityDataManager.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/QianDaoManager.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/Event.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::index {

namespace {

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

void openWeekSignIn() { data::openWindow(data::QianDaoManager::SIGN_IN_WINDOW); }

void openMonthSignIn() { dataCenter().manager<idea::activity::ActivityDataManager>().requestOpen(); }

void openRechargePrize() { dataCenter().manager<data::CzylDataManager>().openFromHome(); }

// Read afresh on each call, so the prize button can appear on a later addDueButtons.
bool rebateOpen() { return dataCenter().manager<data::CzylDataManager>().czylOpen; }

}  // namespace

ActivityPanel::ActivityPanel(Atlas atlas) : _atlas(std::move(atlas)) {}

ActivityPanel::~ActivityPanel() = default;

components::KLButton& ActivityPanel::addButton(const char* skin, const char* downSkin, const kit::Place& place,
                                               void (*onTap)()) {
    auto made = components::KLCommonUI::getButton(_atlas, skin, downSkin);
    // Settles the button's size before it is placed and before the next button is set to the right
    // of it.
    made->validateSize();
    components::KLButton& button = kit::Builder(*this, _atlas, _subscriptions).put(std::move(made), place);
    _subscriptions +=
        button.addEventListener(engine::ui::UiEventType::TRIGGERED, [onTap](engine::core::Event&) { onTap(); });
    return button;
}

void ActivityPanel::addDueButtons(int playerLevel) {
    if (!_week) _week = &addButton("btn_week", "btn_week_down", kit::at(0, 0), openWeekSignIn);
    // Relies on the week button made just above, as the prize button relies on this one; the order
    // must stay.
    if (!_month) _month = &addButton("btn_month", "btn_month_down", kit::rightOf(*_week.get(), GAP), openMonthSignIn);
    // Level 5 is enough. The conditions are checked only until the button is made, so it stays if
    // the rebate closes afterwards.
    if (!_prize && playerLevel >= PRIZE_LEVEL && rebateOpen())
        _prize = &addButton("btn_prize", "btn_prize_down", kit::rightOf(*_month.get(), GAP), openRechargePrize);
}

components::KLButton* ActivityPanel::weekButton() const { return _week.get(); }
components::KLButton* ActivityPanel::monthButton() const { return _month.get(); }
components::KLButton* ActivityPanel::prizeButton() const { return _prize.get(); }

}  // namespace client::ui::displays::index
