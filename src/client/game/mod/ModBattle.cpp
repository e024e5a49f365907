/*
 * Passes blood-battle replies to a manager that implements the same listener interface. Each row
 * fixes one operation at compile time, and ToBloodBattle looks the manager up through the
 * xueZhanData hook, then calls that operation with the record.
 */
#include "client/game/mod/ModBattle.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/net/data/battle/BattlePaiHang.h"
#include "client/net/data/battle/BattlePaihangPrize.h"
#include "client/net/data/battle/BattleResult.h"
#include "client/net/data/battle/BattleYestodayBuff.h"

namespace client::game::mod {

namespace {

using Battle = net::client::listeners::IBattleListener;

// The blood battle's manager takes the record by its operation of the same name.
template <auto Operation>
struct ToBloodBattle {
    // Arg is deduced because each operation takes its own record type.
    template <class Arg>
    void operator()(const char* callback, const Arg& record) const {
        const auto& bloodBattle = support::data().hooks.xueZhanData;
        // An unset hook and a hook that returns null end the same way: the reply is reported as
        // skipped and dropped. The hook is asked on every reply, so no manager pointer is kept
        // between replies.
        Battle* manager = bloodBattle ? bloodBattle() : nullptr;
        if (!manager) return support::skipped(callback, "blood-battle manager");
        (manager->*Operation)(record);
    }
};

}  // namespace

MOD_ROW(ModBattle, onOpenResult, trace(), ToBloodBattle<&Battle::onOpenResult>{});
MOD_ROW(ModBattle, onShowGate, trace(), ToBloodBattle<&Battle::onShowGate>{});
MOD_ROW(ModBattle, onBattleFail, trace(), ToBloodBattle<&Battle::onBattleFail>{});
MOD_ROW(ModBattle, onShowYestodayBuff, trace(), ToBloodBattle<&Battle::onShowYestodayBuff>{});
MOD_ROW(ModBattle, onShowNodeBuff, trace(), ToBloodBattle<&Battle::onShowNodeBuff>{});
MOD_ROW(ModBattle, onPaiHang, trace(), ToBloodBattle<&Battle::onPaiHang>{});
MOD_ROW(ModBattle, onShowNodePrize, trace(), ToBloodBattle<&Battle::onShowNodePrize>{});
MOD_ROW(ModBattle, onShowPaihangPrize, trace(), ToBloodBattle<&Battle::onShowPaihangPrize>{});

}  // namespace client::game::mod
