#include "client/game/mod/ModFight.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/GameUI.h"

namespace client::game::mod {

void ModFight::onFight(std::shared_ptr<net::data::fight::FightReport> data) {
    support::trace("onFight");
    if (ui::GameUI* ui = support::hub().ui()) ui->createFightView(*data);
    if (const auto& keep = support::data().hooks.onFightReport) keep(data);
}

}  // namespace client::game::mod
