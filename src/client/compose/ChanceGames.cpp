// The chance games of the activity hub: the dice board's model and the listeners of the dice
// board, the fortune slot, the stakes game, the prayer and the fishing.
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

namespace client::compose {

void registerChanceGames(game::Feature& feature) {
    using net::client::KLClient;

    feature.manager<ui::data::TanBaoManager>();
    feature.mod<game::mod::ModDie, &KLClient::ModDie>();
    feature.mod<game::mod::ModZhaoCai, &KLClient::modZhaocai>();
    feature.mod<game::mod::ModCaiQuan, &KLClient::modCaiquan>();
    feature.mod<game::mod::ModXuyuan, &KLClient::modXuyuan>();
    feature.mod<game::mod::ModTea, &KLClient::modTea>();
}

}  // namespace client::compose
