#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/dataCenter/Hook.h"
#include "client/ui/data/drusk/PaiHangData.h"
#include "client/ui/kit/OpenKey.h"

namespace client::net::data::worldboss {
class DamageRecord;
class WorldBossActivePaiHang;
class WorldBossAttackInfo;
class WorldBossFightPrize;
class WorldBossPaiHang;
class WorldBossPaihangPrize;
class WorldBossPlayerInfo;
class WorldBossSummary;
}  // namespace client::net::data::worldboss

namespace client::ui::data {

class DruskManager;

// The data centre's world-boss manager.
DruskManager& druskData();

// The world boss: the daily battle all players fight together. The manager sends the boss's
// requests, keeps the last replies the fight page "0502" shows again when it is built anew
// (the player's fight state, the live ranking and the attack lines not yet rolled), keeps the
// last battle's ranking and the end-of-battle summary for the ranking window, holds the pending
// prize and shows it by its kind (leaving the fight once the battle is over), and turns the
// damage lists into ranking rows. Nothing of it is stored on the device.
class DruskManager {
public:
    using Atlas = drusk::PaiHangData::Atlas;
    using AttackInfo = net::data::worldboss::WorldBossAttackInfo;

    // The kinds of prize, as the last one stored says.
    static constexpr int PRIZE_NONE = 0;
    static constexpr int PRIZE_FIGHT = 1;
    static constexpr int PRIZE_PAIHANG = 2;
    static constexpr int PRIZE_SUMMARY = 3;
    // A summary opens its ranking only for a place past the prize places.
    static constexpr int PRIZE_PLACES = 10;
    // The crew training item an attack and a ranking give.
    static constexpr int TRAINING_ITEM = 25070001;
    static constexpr int SILVER = -2;
    static constexpr int GOLD = -1;
    // Attack kinds: a plain attack, one with an instant revive, one with a revive and a bonus.
    static constexpr const char* FIGHT = "0";
    static constexpr const char* FIGHT_REVIVE = "1";
    static constexpr const char* FIGHT_REVIVE_BONUS = "2";
    // Auto-battle requests.
    static constexpr const char* TUOGUAN_APPLY = "apply";
    static constexpr const char* TUOGUAN_APPLY_YUANBAO = "apply_yuanbao";
    static constexpr const char* TUOGUAN_CANCEL = "cancel";

    // The ranking window: the last battle's ranking, or the end-of-battle summary.
    enum class PaiHangMode { LAST_BATTLE, SUMMARY };
    static constexpr kit::OpenKey<PaiHangMode> PAIHANG_WINDOW{"PAIHANG_WINDOW"};

    // What the manager asks of the fight playback, which it may not include.
    struct Hooks {
        game::dataCenter::HookList list;
        // Stops a fight playback on stage at once; whether one was there.
        game::dataCenter::Hook<bool()> stopFightPlayback{list, "stopFightPlayback"};
    };
    Hooks hooks;

    DruskManager();
    ~DruskManager();
    DruskManager(const DruskManager&) = delete;
    DruskManager& operator=(const DruskManager&) = delete;

    // --- requests (module 27) ---
    // The boss's state; its reply comes as "druskLaiXiOpen".
    void requestOpen();
    // Enters the running battle; its reply comes as "druskLaiXiEnterFight".
    void requestEnterFight();
    // An attack of a kind above; the fight comes as a fight report of the world-boss type.
    void requestFight(const std::string& type);
    // The last battle's ranking; its reply opens the ranking window.
    void requestShowPaihang();
    void requestLeave();
    // Auto-battle on ("apply", "apply_yuanbao") or off ("cancel").
    void requestTuoguan(const std::string& type);

    // --- what the fight page shows again, written by the page ---
    std::shared_ptr<net::data::worldboss::WorldBossPlayerInfo> tmpPlayerInfo;
    std::shared_ptr<net::data::worldboss::WorldBossActivePaiHang> tmpDamageRankData;
    // The attack lines not yet rolled, oldest first; none once the battle has ended.
    std::optional<std::deque<AttackInfo>> tmpPlayerDamageInfo;
    // The end-of-battle summary, once one was shown.
    std::shared_ptr<net::data::worldboss::WorldBossSummary> worldBossSummaryData;

    // --- prizes ---
    // An attack's prize: held until the fight's playback ends (or the boss's cell shows).
    void showFightPrize(std::shared_ptr<net::data::worldboss::WorldBossFightPrize> prize);
    // The ranking prize and the summary: shown at once; each ends the player's fight.
    void showPaihangPrize(std::shared_ptr<net::data::worldboss::WorldBossPaihangPrize> prize);
    void showSummary(std::shared_ptr<net::data::worldboss::WorldBossSummary> summary);
    // Shows the pending prize: stops a fight playback on stage and goes back to "0502" (unless
    // the battle is over); a ranking prize or a summary leaves the fight for "09"; then the
    // prize's window, and the prize is no longer pending.
    void showPrizeNow();
    // The kind of the last prize stored (PRIZE_...); it stays after the prize is shown.
    int prizeType() const { return _prizeType; }
    bool prizePending() const;

    // --- rankings ---
    // The last battle's ranking arrived: kept, and its window opens.
    void onPaiHang(std::shared_ptr<net::data::worldboss::WorldBossPaiHang> record);
    const std::shared_ptr<net::data::worldboss::WorldBossPaiHang>& paiHangData() const { return _paiHangData; }
    // The live panel's rows: one per fleet, largest damage first, numbered from 1, no atlases.
    static std::vector<drusk::PaiHangData> getDamageRankListData(
        const net::data::worldboss::WorldBossActivePaiHang* record);
    // The last battle's rows: a "desc" head, then (when anyone fought) the last hit as row 0
    // and the fleets by damage; empty without a kept ranking.
    std::vector<drusk::PaiHangData> getPaiHangListData(const Atlas& atlas, const Atlas& numAtlas) const;
    // The summary's rows: a "worldBossDesc" head, then the last hit (only when one is known)
    // and the fleets by damage; empty without a summary.
    std::vector<drusk::PaiHangData> getWorldBossSummary(const Atlas& atlas, const Atlas& numAtlas) const;

private:
    struct Pending;
    void storePrize(int type, std::shared_ptr<Pending> prize, bool now);

    std::shared_ptr<net::data::worldboss::WorldBossPaiHang> _paiHangData;
    int _prizeType = PRIZE_NONE;
    std::shared_ptr<Pending> _prizeItem;
};

}  // namespace client::ui::data
