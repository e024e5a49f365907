// The hub's stakes game, treasure land, cultivation, prayer and fishing: the stakes game's and
// the fishing's models, and the windows their models open. Their replies come through the
// chance games' listeners and the player's and the treasure land's own; the hooks they take
// are wired with the data centre.
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/data/KaoRouDataManager.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"

namespace client::compose {

void registerChanceTraining(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using game::dataCenter::WindowTable;
    using ui::displays::qiyu::QiYuPage;

    feature.manager<ui::data::CaiQuanDataManager>();
    feature.manager<ui::data::KaoRouDataManager>();
    feature.key(UiKeyRegistry::row<ClientDataType::CAI_QUAN_DATA, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::CAI_QUAN_RESULT, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XIULIAN_OPEN, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XIULIAN_RESULT, QiYuPage>("QiYuPage"));
    feature.window(
        WindowTable::row<ui::data::CaiQuanDataManager::THROW_WINDOW, ui::displays::qiyu::caiquan::CaiQuanPopWindow>(
            "CaiQuanPopWindow"));
    feature.window(WindowTable::awaited<ui::data::QiYuDataManager::XUYUAN_RESULT_WINDOW>("the prayer's screens"));
}

}  // namespace client::compose
