#pragma once

#include <memory>
#include <vector>

#include "client/ui/data/QianDayData.h"
#include "client/ui/data/IQianDaoPop.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/core/InterfaceRef.h"

namespace client::net::data::player {
class DailyLoginRes;
class LoginGainRes;
}  // namespace client::net::data::player

namespace client::ui::data {

// The seven-day sign-in: keeps the server's last status list, opens the sign-in window when a
// day can be claimed, sends the claims and applies their replies to the list and to the open
// window. The seven-day sign-in feature's manager (data().manager<QianDaoManager>()); a logout keeps it.
class QianDaoManager {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    // The sign-in window (its row is in the window table), opened by a list with a day to claim
    // and by the home page's activity panel.
    static constexpr kit::OpenKey<kit::NoRecord, IQianDaoPop> SIGN_IN_WINDOW{"SIGN_IN_WINDOW"};

    QianDaoManager();
    ~QianDaoManager();
    QianDaoManager(const QianDaoManager&) = delete;
    QianDaoManager& operator=(const QianDaoManager&) = delete;

    // The last status list (reply 3/15); null before the first.
    std::shared_ptr<net::data::player::DailyLoginRes> res;
    // The window the claims' replies refresh; empty while none is open.
    engine::core::InterfaceRef<IQianDaoPop> pop;

    void onQianDaoResult(std::shared_ptr<net::data::player::DailyLoginRes> list);
    void onLoginGainRes(std::shared_ptr<net::data::player::LoginGainRes> gain);
    // Claims the prizes of a day counted from 1.
    void requestQianDao(int day);
    // One row per day of the prize table ("Huodong" / "LoginPrize"), with the status of the
    // same position; empty without the table.
    std::vector<QianDayData> getQianDaoData(const Atlas& atlas, int poolId) const;
    // A window opened by the home page: it becomes the one refreshed when none is.
    void adopt(engine::core::InterfaceRef<IQianDaoPop> window);
};

}  // namespace client::ui::data
