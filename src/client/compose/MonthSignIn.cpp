// The month sign-in: its manager, the activity module's listener and the calendar its replies
// open (the home page's activity panel asks for it).
#include "client/game/Feature.h"
#include "client/idea/activity/ActivityDataManager.h"
#include "client/idea/activity/ActivityProcessor.h"
#include "client/idea/activity/ModActivity.h"
#include "client/idea/activity/monthsign/MonthSignWindow.h"
#include "client/net/client/KLClient.h"

namespace client::compose {

void registerMonthSignIn(game::Feature& feature) {
    using game::dataCenter::WindowTable;
    using idea::activity::ActivityDataManager;

    feature.manager<ActivityDataManager>();
    feature.mod<idea::activity::ModActivity, &net::client::KLClient::modActivity>();
    feature.window(WindowTable::row<ActivityDataManager::MONTH_SIGN_WINDOW, idea::activity::monthsign::MonthSignWindow>(
        "MonthSignWindow"));
}

}  // namespace client::compose
