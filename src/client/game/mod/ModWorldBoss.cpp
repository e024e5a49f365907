/*
 * Splits world-boss replies between the screens and the data centre's hooks, tracing each one
 * first. A hook is a callable looked up when the reply arrives, so these rows need no include of
 * the manager behind it. Each hook is tested on its own, so one may be set while another is not.
 */
#include "client/game/mod/ModWorldBoss.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"
#include "client/net/data/worldboss/WorldBossAttackInfo.h"
#include "client/net/data/worldboss/WorldBossFightPrize.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/net/data/worldboss/WorldBossPaiHang.h"
#include "client/net/data/worldboss/WorldBossPaihangPrize.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "client/net/data/worldboss/WorldBossSummary.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using Hooks = dataCenter::DataCenter::FeatureHooks;

// Used only to word the skip line, as in "onPaiHang: no world-boss manager yet, skipped".
constexpr const char* WORLD_BOSS = "world-boss manager";

MOD_ROW(ModWorldBoss, onOpenResult, trace(), push(ClientDataType::DRUSKLAIXI_OPEN));
MOD_ROW(ModWorldBoss, onEnterFight, trace(), push(ClientDataType::DRUSKLAIXI_ENTERFIGHT));
MOD_ROW(ModWorldBoss, onPlayerFight, trace(), push(ClientDataType::DRUSKLAIXI_PLAYERINFO));
MOD_ROW(ModWorldBoss, onActivePaiHang, trace(), push(ClientDataType::DRUSKLAIXI_ACTIVEPAIHANG));
// Once the hook is set it receives the shared pointer unchecked, so its target must accept a null
// record.
MOD_ROW(ModWorldBoss, onPaiHang, trace(), hook(&Hooks::druskOnPaiHang, WORLD_BOSS));
// An attack's prize waits for the end of the fight's playback; the manager holds it.
MOD_ROW(ModWorldBoss, onShowFightPrize, trace(), hook(&Hooks::druskShowFightPrize, WORLD_BOSS));
MOD_ROW(ModWorldBoss, onShowPaihangPrize, trace(), hook(&Hooks::druskShowPaihangPrize, WORLD_BOSS));
MOD_ROW(ModWorldBoss, onShowSummary, trace(), hook(&Hooks::druskShowSummary, WORLD_BOSS));

}  // namespace client::game::mod
