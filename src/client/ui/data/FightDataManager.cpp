/*
 * Shows an incoming fight report and then keeps it as the last one.
 */
#include "client/ui/data/FightDataManager.h"

#include "client/net/data/fight/FightReport.h"
#include "client/ui/GameUI.h"

namespace client::ui::data {

void FightDataManager::onFight(std::shared_ptr<net::data::fight::FightReport> report) {
    if (!report) return;
    // Must precede the move below, which empties report.
    if (GameUI* ui = GameUI::current()) ui->createFightView(*report);
    fightPeportData = std::move(report);
    replay = false;
}

}  // namespace client::ui::data
