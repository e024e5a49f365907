// The titles: their manager, the title module's listener (each pushed title patches the stored
// line-up) and the level-up notice a pushed title opens.
#include "client/game/Feature.h"
#include "client/game/mod/ModChengJiu.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/ChengJiuProcessor.h"
#include "client/ui/data/ChengHaoManager.h"
#include "client/ui/displays/chenghao/ChengHaoUpGrade.h"

namespace client::compose {

void registerTitles(game::Feature& feature) {
    using game::dataCenter::WindowTable;
    using ui::data::ChengHaoManager;

    feature.manager<ChengHaoManager>();
    feature.mod<game::mod::ModChengJiu, &net::client::KLClient::modChengJiu>();
    feature.window(
        WindowTable::row<ChengHaoManager::UPGRADE_WINDOW, ui::displays::chenghao::ChengHaoUpGrade>("ChengHaoUpGrade"));
}

}  // namespace client::compose
