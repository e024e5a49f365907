// The hub's stakes game, treasure land, cultivation, prayer and fishing: the stakes game's and
// the fishing's models, and the windows their models open. Their replies come through the
// chance games' listeners and the player's and the treasure land's own; the hooks they take
// are wired with the data centre.
#include "client/game/Feature.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/data/KaoRouDataManager.h"
#include "client/ui/data/QiYuDataManager.h"

namespace client::compose {

void registerChanceTraining(game::Feature& feature) {
    using game::dataCenter::WindowTable;

    feature.manager<ui::data::CaiQuanDataManager>();
    feature.manager<ui::data::KaoRouDataManager>();
    feature.window(WindowTable::awaited<ui::data::CaiQuanDataManager::THROW_WINDOW>("the stakes game's screens"));
    feature.window(WindowTable::awaited<ui::data::QiYuDataManager::XUYUAN_RESULT_WINDOW>("the prayer's screens"));
}

}  // namespace client::compose
