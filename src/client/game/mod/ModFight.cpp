#include "client/game/mod/ModFight.h"

#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/data/FightDataManager.h"

namespace client::game::mod {

void ModFight::onFight(std::shared_ptr<net::data::fight::FightReport> data) {
    support::trace("onFight");
    // Opens the fight page with the report, then keeps it as the last one, replay off.
    support::data().fightData->onFight(std::move(data));
}

}  // namespace client::game::mod
