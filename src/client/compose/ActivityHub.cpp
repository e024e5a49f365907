// The activity hub: its model and treasure-land cache, page "04" (alone, no top bar) with the
// keys it takes, the thanks result window, and the listeners of the meal, the maintenance and
// module 20 (the treasure land and the login streaks). The level prizes, the guidance and the
// recharge activities answer through the core's Mods.
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModCanBai.h"
#include "client/game/mod/ModChiji.h"
#include "client/game/mod/ModContinuousLogin.h"
#include "client/game/mod/ModFudi.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/CanBaiProcessor.h"
#include "client/net/client/handlers/ChijiProcessor.h"
#include "client/net/client/handlers/FudiProcessor.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/ChiJiRes.h"
#include "client/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/FudiGainResult.h"
#include "client/net/data/huodong/FudiQueryResult.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"
#include "client/net/data/huodong/cz/ConsumeHuodongGainRes.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongGainRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/data/FudiManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/ZhiDianResultWindow.h"

namespace client::compose {

// Enters the hub's managers, mods, page, keys and window into the feature passed in. The function
// keeps nothing itself, so a new part of the hub needs its row here.
void registerActivityHub(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using game::dataCenter::WindowTable;
    using net::client::KLClient;
    using ui::displays::qiyu::QiYuPage;

    feature.manager<ui::data::QiYuDataManager>();
    feature.manager<ui::data::FudiManager>();
    // The second argument points to a KLClient member, which ties the mod to its place in the
    // client at compile time; a renamed member stops the build.
    feature.mod<game::mod::ModChiji, &KLClient::modChiji>();
    feature.mod<game::mod::ModCanBai, &KLClient::modCanBai>();
    feature.mod<game::mod::ModFudi, &KLClient::modFudi>();
    // This mod names the same KLClient member as ModFudi above, because both serve one module. The
    // third argument picks the processor's loginListener, which keeps the login streaks apart from
    // the treasure land's own listener.
    feature
        .mod<game::mod::ModContinuousLogin, &KLClient::modFudi, &net::client::handlers::FudiProcessor::loginListener>();
    feature.page(ui::kit::PageSpec::of<QiYuPage>(ui::data::KLUiType::QIYU_PAGE));
    // In each key row the data type and the page class are template arguments and checked by the
    // compiler. The name in quotes is plain text, so renaming the class means changing the text by
    // hand in all of these rows.
    feature.key(UiKeyRegistry::row<ClientDataType::LA_MIAN_DATA, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::ZHIDIAN_DATA, QiYuPage>("QiYuPage"));
    // The level prizes have one key for the query and one for the gain. Their mod is not among
    // those above, yet the page still needs both rows here.
    feature.key(UiKeyRegistry::row<ClientDataType::LEVEL_PRIZE_DATA, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::LEVEL_GAIN_RES, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::CANBAI_QUERY_RESULT, QiYuPage>("QiYuPage"));
    // The query and the result of the treasure land are separate keys, matching the two kinds of
    // reply that ModFudi's module deals with.
    feature.key(UiKeyRegistry::row<ClientDataType::LANGHUANFUDI_QUERY, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::LANGHUANFUDI_RESULT, QiYuPage>("QiYuPage"));
    // The login streaks likewise keep the state of the streak and the prize result under two keys.
    feature.key(UiKeyRegistry::row<ClientDataType::CONTINUOUS_LANDING_RESULT, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::CONTINUOUS_PRIZE_RESULT, QiYuPage>("QiYuPage"));
    // From here on the keys come in pairs of query and gain, for the rebate, the month card and
    // the invitation code. A further activity of this kind needs both rows, since a row covers a
    // single data type.
    feature.key(UiKeyRegistry::row<ClientDataType::CONSUME_REBATE_QUERY, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::CONSUME_REBATE_GAIN, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::MONTH_CARD_QUERY, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::MONTH_CARD_GAIN, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::INVITATION_CODE_QUERY, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::INVITATION_CODE_GAIN, QiYuPage>("QiYuPage"));
    // The window id is a constant of QiYuDataManager and a template argument, so it has to be
    // known at compile time. Using the manager's constant keeps the table and the manager on the
    // same id.
    feature.window(
        WindowTable::row<ui::data::QiYuDataManager::ZHIDIAN_RESULT_WINDOW, ui::displays::qiyu::ZhiDianResultWindow>(
            "ZhiDianResultWindow"));
}

}  // namespace client::compose
