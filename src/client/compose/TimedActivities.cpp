// The timed activities with rewards: their manager, the activity module's listener, the reward
// page and the keys its replies push (the home page shows the count of prizes waiting).
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModLTHuodong.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/LTHuodongProcessor.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RewardDataManager.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/ui/displays/reward/RewardPage.h"
#include "client/ui/kit/PageSpec.h"

namespace client::compose {

void registerTimedActivities(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using ui::displays::reward::RewardPage;

    feature.manager<ui::data::RewardDataManager>();
    feature.mod<game::mod::ModLTHuodong, &net::client::KLClient::modLTHuodong>();
    // Alone under its id, no top bar, never cached.
    feature.page(ui::kit::PageSpec::of<RewardPage>(ui::data::KLUiType::REWARD_PAGE));
    feature.key(UiKeyRegistry::row<ClientDataType::REWARD_PAGE, RewardPage>("RewardPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::REWARD_GET_GAIN, RewardPage>("RewardPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::REWARD_UPDATE, RewardPage>("RewardPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::REWARD_ITEMS_UPDATE, ui::displays::index::FirstPage>("FirstPage"));
}

}  // namespace client::compose
