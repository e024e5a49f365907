// The battle activities: the listeners of the world boss and of the blood battle, whose
// managers take their replies through the data centre's hooks, and the two managers.
#include "client/game/Feature.h"
#include "client/game/mod/ModBattle.h"
#include "client/game/mod/ModWorldBoss.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/BattleProcessor.h"
#include "client/net/client/handlers/WorldBossProcessor.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/data/XueZhanDataManager.h"

namespace client::compose {

void registerBattleActivities(game::Feature& feature) {
    using game::dataCenter::WindowTable;
    using net::client::KLClient;
    using ui::data::DruskManager;

    feature.manager<DruskManager>();
    feature.window(WindowTable::awaited<DruskManager::PAIHANG_WINDOW>("world-boss rankings"));
    using ui::data::XueZhanDataManager;
    feature.manager<XueZhanDataManager>();
    feature.window(WindowTable::awaited<XueZhanDataManager::XUEZHAN_RESULT_WINDOW>("blood-battle run-over"));
    feature.window(WindowTable::awaited<XueZhanDataManager::XUEZHAN_RANK_PRIZE_WINDOW>("blood-battle ranking"));
    feature.window(WindowTable::awaited<XueZhanDataManager::XUEZHAN_RANK_WINDOW>("blood-battle ranking"));
    feature.mod<game::mod::ModWorldBoss, &KLClient::modWorldBoss>();
    feature.mod<game::mod::ModBattle, &KLClient::modBattle>();
}

}  // namespace client::compose
