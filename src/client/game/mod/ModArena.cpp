/*
 * Routes arena replies along two main paths. Panels, the cross-server player list and the
 * cross-server reports go to the UI hub under data keys, while scores, fight results and prizes go
 * to the arena data manager, which the rows reach through DataCenter::pkData. The arena panel
 * alone passes through pushPanel, which picks a delay by whether a panel is already stored.
 */
#include "client/game/mod/ModArena.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/arena/ArenaChallenge.h"
#include "client/net/data/arena/ArenaFightResult.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ArenaPrize.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/arena/BuyYiZhiRes.h"
#include "client/net/data/arena/ReportList.h"
#include "client/net/data/arena/WorldPrizeRes.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/data/PkDataManager.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using dataCenter::DataCenter;
using ui::data::PkDataManager;

namespace {

// The first panel of a login shows at once; later ones wait, the newest replacing a waiting one.
void pushPanel(const std::shared_ptr<net::data::arena::ArenaPanel>& panel) {
    // Read before the send, so the panel being sent cannot count as the stored one. Nothing stored
    // gives a delay of 0; a stored panel gives 1000 ms.
    const bool stored = support::data().get(ClientDataType::ARENA_PANEL_DATA) != nullptr;
    support::hub().sendDataToUI(ClientDataType::ARENA_PANEL_DATA, panel, stored ? ModArena::PANEL_DELAY_MS : 0);
}

}  // namespace

MOD_ROW(ModArena, onArenaPanel, trace(), call(&pushPanel));
MOD_ROW(ModArena, onArenaScore, trace(), manager(&DataCenter::pkData, &PkDataManager::onArenaScore));
MOD_ROW(ModArena, onArenaFightResult, trace(), manager(&DataCenter::pkData, &PkDataManager::onArenaFightResult));
MOD_ROW(ModArena, onArenaPrizePanel, trace(), manager(&DataCenter::pkData, &PkDataManager::onArenaPrizePanel));
MOD_ROW(ModArena, onArenaGainPrizeResult, trace(),
        manager(&DataCenter::pkData, &PkDataManager::onArenaGainPrizeResult));
MOD_ROW(ModArena, onArenaGainTzfResult, trace(), manager(&DataCenter::pkData, &PkDataManager::onArenaGainTzfResult));
MOD_ROW(ModArena, onArenaQueryBuyYiZhiResult, trace(),
        manager(&DataCenter::pkData, &PkDataManager::onArenaQueryBuyYiZhiResult));
MOD_ROW(ModArena, onOpenWorldPlayers, trace(), push(ClientDataType::KUAFU_PK_PLAYER));
MOD_ROW(ModArena, onOpenWorldReports, trace(), push(ClientDataType::KUAFU_PK_ZHANBAO));
// A single opened report is traced and goes no further.
MOD_ROW(ModArena, onOpenWorldReport, trace());
// The status reply is not pushed under a key; the manager's showJiLiPopWindow takes it.
MOD_ROW(ModArena, onOpenWorldStatus, trace(), manager(&DataCenter::pkData, &PkDataManager::showJiLiPopWindow));
MOD_ROW(ModArena, onGainWorldPrizeRes, trace(), manager(&DataCenter::pkData, &PkDataManager::onKuaFuPrizeResult));

}  // namespace client::game::mod
