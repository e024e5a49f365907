#include "client/idea/activity/ActivityDataManager.h"

#include "client/idea/activity/ActivityProcessor.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/net/client/KLClient.h"
#include "client/net/data/item/LibaoData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/CommandClient.h"

namespace client::idea::activity {

namespace {

void pop(ActivityDataManager::Window window) {
    if (window) ui::components::KLPopUpManager::addPopUp(std::move(window), true);
}

}  // namespace

void ActivityDataManager::requestOpen() {
    if (auto* client = ui::data::commandClient("month sign-in")) client->modActivity().requestOpen();
}

void ActivityDataManager::requestSign(const std::string& type, const engine::codec::Json& data) {
    if (auto* client = ui::data::commandClient("month sign")) client->modActivity().requestSign(type, data);
}

void ActivityDataManager::openMonthSign(std::shared_ptr<monthsign::MonthSignData> data) {
    if (!data || !windows.monthSign) return;
    Window window = windows.monthSign(std::move(data));
    if (!window) return;
    if (ui::components::VJBaseControl* open = _monthWindow.get())
        ui::components::KLPopUpManager::removePopUp(*open, true);
    _monthWindow = window.get();
    pop(std::move(window));
}

ui::components::VJBaseControl* ActivityDataManager::monthWindow() const { return _monthWindow.get(); }

void ActivityDataManager::signResult(const engine::codec::Json&) {}

void ActivityDataManager::gainGoods(std::shared_ptr<net::data::item::LibaoData> data) {
    if (data && windows.gainGoods) pop(windows.gainGoods(std::move(data)));
}

}  // namespace client::idea::activity
