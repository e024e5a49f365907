// The title windows (information on a held time-limited title, the level-up notice), the
// seven-day sign-in with a day to claim, and the month calendar with signed and missed days.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/idea/activity/monthsign/MonthSignWindow.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/player/DailyLoginRes.h"
#include "client/ui/data/QianDaoManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "client/ui/displays/chenghao/ChengHaoUpGrade.h"
#include "client/ui/displays/qiandao/QianDaoPopWindow.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using engine::codec::Json;

client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

// Sends a held record through the manager's own conversion, so the windows get the same kind of
// info the game builds. The manager's result is searched by id, and an id it does not return
// yields a default-constructed info, not an error. The time left, 7384000, is 2 hours, 3 minutes
// and 4 seconds in milliseconds.
client::ui::data::crew::ChengHaoInfo title(int id, int level) {
    client::net::data::chengjiu::ChengJiuInfo held;
    held.fromObject({{"id", id}, {"level", level}, {"available", true}, {"left", 7384000}});
    for (auto& info : data().teamData->getChengHaoInfo({held}))
        if (info.id == id) return info;
    return {};
}

GALLERY_SCREEN(ChengHaoInfoWindow, timeLimited) {
    openWindow(std::make_unique<client::ui::displays::chenghao::ChengHaoInfoWindow>(
        std::make_shared<client::ui::data::crew::ChengHaoInfo>(title(1001, 2))));
}

GALLERY_SCREEN(ChengHaoInfoWindow, permanent) {
    openWindow(std::make_unique<client::ui::displays::chenghao::ChengHaoInfoWindow>(
        std::make_shared<client::ui::data::crew::ChengHaoInfo>(title(103, 3))));
}

GALLERY_SCREEN(ChengHaoUpGrade, levelThree) {
    auto info = title(104, 3);
    // The record only holds the new level, so the previous one is filled in by hand: the notice
    // shows a step from 2 to 3.
    info.lastLevel = 2;
    openWindow(std::make_unique<client::ui::displays::chenghao::ChengHaoUpGrade>(info));
}

GALLERY_SCREEN(QianDaoPopWindow, secondDay) {
    auto list = std::make_shared<client::net::data::player::DailyLoginRes>();
    // One entry per day of the week: 2 for the first day, 1 for the second, which is the day to
    // claim, and 0 for the five after it.
    list->fromObject({{"loginStat", Json::array({2, 1, 0, 0, 0, 0, 0})}});
    // The window takes no arguments, so the manager must hold the list before the window is built.
    data().manager<client::ui::data::QianDaoManager>().res = list;
    openWindow(std::make_unique<client::ui::displays::qiandao::QianDaoPopWindow>());
}

GALLERY_SCREEN(MonthSignWindow, twelfth) {
    auto month = std::make_shared<client::idea::activity::monthsign::MonthSignData>();
    Json info = Json::object();
    // Days 2, 5 and 7 to 11 are signed, seven in all, which has to agree with num below. With
    // today at 12, days 1, 3, 4 and 6 are the missed ones.
    for (int day = 1; day <= 31; ++day)
        info[std::to_string(day)] = day == 2 || day == 5 || (day >= 7 && day <= 11) ? 1 : 0;
    // info and reward are passed as JSON text, not as nested objects, hence the dump() and the
    // escaped quotes.
    month->fromObject({{"month", 3},
                       {"info", info.dump()},
                       {"num", 7},
                       {"reward", "{\"7\":1}"},
                       {"pdaynum", 2},
                       {"today", 12},
                       {"days", 31}});
    openWindow(std::make_unique<client::idea::activity::monthsign::MonthSignWindow>(month));
}

}  // namespace
}  // namespace gallery
