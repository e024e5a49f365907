// The seven-day sign-in: its manager (the player module's listener hands it the status lists and
// the claims' replies) and the window a list with a day to claim opens.
#include "client/game/Feature.h"
#include "client/ui/data/QianDaoManager.h"
#include "client/ui/displays/qiandao/QianDaoPopWindow.h"

namespace client::compose {

void registerWeekSignIn(game::Feature& feature) {
    using game::dataCenter::WindowTable;
    using ui::data::QianDaoManager;

    feature.manager<QianDaoManager>();
    feature.window(
        WindowTable::row<QianDaoManager::SIGN_IN_WINDOW, ui::displays::qiandao::QianDaoPopWindow>("QianDaoPopWindow"));
}

}  // namespace client::compose
