// The battle activities: the listeners of the world boss and of the blood battle, whose
// managers take their replies through the data centre's hooks.
#include "client/game/Feature.h"
#include "client/game/mod/ModBattle.h"
#include "client/game/mod/ModWorldBoss.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/BattleProcessor.h"
#include "client/net/client/handlers/WorldBossProcessor.h"

namespace client::compose {

void registerBattleActivities(game::Feature& feature) {
    using net::client::KLClient;

    feature.mod<game::mod::ModWorldBoss, &KLClient::modWorldBoss>();
    feature.mod<game::mod::ModBattle, &KLClient::modBattle>();
}

}  // namespace client::compose
