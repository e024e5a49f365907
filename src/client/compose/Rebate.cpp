// The recharge rebate: its manager (the recharge activities' listener hands it the rebate's
// replies) and its window, which the home page's activity panel and a reached level open.
#include "client/game/Feature.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"

namespace client::compose {

void registerRebate(game::Feature& feature) {
    using game::dataCenter::WindowTable;
    using ui::data::CzylDataManager;

    feature.manager<CzylDataManager>();
    feature.window(WindowTable::row<CzylDataManager::CZYL_WINDOW, ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow>(
        "ChongZhiYouLiPopWindow"));
}

}  // namespace client::compose
