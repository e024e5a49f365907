// The chance games of the activity hub: the dice board's model and the listeners of the dice
// board, the fortune slot, the stakes game, the prayer and the fishing; the fortune slot's and
// the dice cell's keys reach their cells through the hub page.
#include "client/game/Feature.h"
#include "client/game/mod/ModCaiQuan.h"
#include "client/game/mod/ModDie.h"
#include "client/game/mod/ModTea.h"
#include "client/game/mod/ModXuyuan.h"
#include "client/game/mod/ModZhaoCai.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/CaiQuanProcessor.h"
#include "client/net/client/handlers/DieProcessor.h"
#include "client/net/client/handlers/TeaProcessor.h"
#include "client/net/client/handlers/XuyuanProcessor.h"
#include "client/net/client/handlers/ZhaoCaiProcessor.h"
#include "client/ui/data/TanBaoManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoPage.h"
#include "client/ui/kit/PageSpec.h"

namespace client::compose {

void registerChanceGames(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using net::client::KLClient;
    using ui::displays::qiyu::QiYuPage;
    using ui::displays::qiyu::tanbao::TanBaoPage;

    feature.manager<ui::data::TanBaoManager>();
    feature.mod<game::mod::ModDie, &KLClient::ModDie>();
    feature.mod<game::mod::ModZhaoCai, &KLClient::modZhaocai>();
    feature.mod<game::mod::ModCaiQuan, &KLClient::modCaiquan>();
    feature.mod<game::mod::ModXuyuan, &KLClient::modXuyuan>();
    feature.mod<game::mod::ModTea, &KLClient::modTea>();
    // The fortune slot's cell on the hub takes its keys through the hub page.
    feature.key(UiKeyRegistry::row<ClientDataType::ZHAOCAI_QUERY, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::ZHAOCAI_RESULT, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::ZHAOCAI_MSG, QiYuPage>("QiYuPage"));
    // So does the dice board's cell.
    feature.key(UiKeyRegistry::row<ClientDataType::TANBAO_OPEN, QiYuPage>("QiYuPage"));
    // The dice board, page "0501", alone (no top bar).
    feature.page(ui::kit::PageSpec::of<TanBaoPage>(ui::data::KLUiType::TANBAO_PAGE));
    feature.key(UiKeyRegistry::row<ClientDataType::TANBAO_REQUEST, TanBaoPage>("TanBaoPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::TANBAO_DIE, TanBaoPage>("TanBaoPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::TANBAO_GAIN, TanBaoPage>("TanBaoPage"));
}

}  // namespace client::compose
