/*
 * Passes the month calendar's requests to the activity module and turns the replies into windows.
 * A tap on the calendar comes out through requestSign, and its reply returns through
 * openMonthSign, which swaps the calendar; gained items open a window of their own.
 */
#include "client/idea/activity/ActivityDataManager.h"

#include "client/idea/activity/ActivityProcessor.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/net/client/KLClient.h"
#include "client/net/data/item/LibaoData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/OpenWindow.h"

namespace client::idea::activity {

void ActivityDataManager::requestOpen() {
    // Without a client the request is dropped; nothing is kept to send later.
    if (auto* client = ui::data::commandClient("month sign-in")) client->modActivity().requestOpen();
}

void ActivityDataManager::requestSign(const std::string& type, const engine::codec::Json& data) {
    if (auto* client = ui::data::commandClient("month sign")) client->modActivity().requestSign(type, data);
}

void ActivityDataManager::openMonthSign(std::shared_ptr<monthsign::MonthSignData> data) {
    if (!data) return;
    // A new calendar replaces the open one.
    if (ui::components::VJBaseControl* open = _monthWindow.get())
        ui::components::KLPopUpManager::removePopUp(*open, true);
    // The reference is renewed with each calendar, so the next reply knows which window to remove.
    _monthWindow = ui::data::openWindow(MONTH_SIGN_WINDOW, data).get();
}

ui::components::VJBaseControl* ActivityDataManager::monthWindow() const { return _monthWindow.get(); }

void ActivityDataManager::signResult(const engine::codec::Json&) {}

void ActivityDataManager::gainGoods(std::shared_ptr<net::data::item::LibaoData> data) {
    // The window is given the item list itself, not the record around it.
    if (data) ui::data::openWindow(ui::data::BagDataManager::GAINED_ITEMS_WINDOW, data->items.value());
}

}  // namespace client::idea::activity
