#pragma once

#include <memory>
#include <string>

#include "client/game/dataCenter/Hook.h"
#include "client/net/client/listeners/IBattleListener.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/core/InterfaceRef.h"

namespace client::net::data::battle {
class BattleOpenInfo;
class BattlePaiHang;
class BattlePaihangPrize;
class BattleResult;
}  // namespace client::net::data::battle

namespace client::ui::data {

class XueZhanDataManager;

// The data centre's blood-battle manager.
XueZhanDataManager& xueZhanData();

// The open ranking window, as the blood battle's manager reaches it: each ranking reply goes to
// it, and the manager closes it.
class IXueZhanRankWindow {
public:
    virtual ~IXueZhanRankWindow() = default;
    // A board of one line-up size; kept by the window for its life.
    virtual void setData(std::shared_ptr<net::data::battle::BattlePaiHang> ranking) = 0;
    // Takes the window off the pop-up layer and disposes it.
    virtual void closeAndDispose() = 0;
};

// The blood battle: a daily run of gates, each fought against one of three opponents, with
// anchors, buffs, a prize after every fifth gate and a ranking by line-up size. The manager sends
// the run's requests (module 24), hands each step the server answers to the battle-activities
// page under its UI key, opens the run-over window, holds the ranking prize until the blood-battle
// cell is the page's current cell, and keeps the one open ranking window. The server decides
// every step and number.
class XueZhanDataManager : public net::client::listeners::IBattleListener {
public:
    // The attribute words of the head-start choice and of the node-buff offers.
    static constexpr const char* HP_TYPE = "hp";
    static constexpr const char* MP_TYPE = "mp";
    static constexpr const char* ATK_TYPE = "atk";
    static constexpr const char* DEF_TYPE = "def";
    // Runs a player may enter a day.
    static constexpr int RUNS_A_DAY = 3;
    // Line-up sizes of the ranking boards.
    static constexpr int FIRST_BOARD = 5;
    static constexpr int LAST_BOARD = 8;
    // The rank and ranking-prize places past which a rank is told in words.
    static constexpr int BOARD_PLACES = 20;
    static constexpr const char* NO_RUNS_LEFT_NOTICE = "报告船长，挑战次数已用完";

    // The run-over window, the ranking-prize window and the ranking window.
    static constexpr kit::OpenKey<std::shared_ptr<net::data::battle::BattleResult>> XUEZHAN_RESULT_WINDOW{
        "XUEZHAN_RESULT_WINDOW"};
    static constexpr kit::OpenKey<std::shared_ptr<net::data::battle::BattlePaihangPrize>> XUEZHAN_RANK_PRIZE_WINDOW{
        "XUEZHAN_RANK_PRIZE_WINDOW"};
    static constexpr kit::OpenKey<kit::NoRecord, IXueZhanRankWindow> XUEZHAN_RANK_WINDOW{"XUEZHAN_RANK_WINDOW"};

    // What the manager asks of the battle-activities page, which it may not include.
    struct Hooks {
        game::dataCenter::HookList list;
        // Whether the page is on stage with the blood-battle cell as its current cell.
        game::dataCenter::Hook<bool()> bloodBattleCellCurrent{list, "bloodBattleCellCurrent"};
    };
    Hooks hooks;

    // A blood-battle fight has just been left and the open request for the next step is on its
    // way: the pages coming back from the page cache then wait for its answer, which clears it.
    bool inBattle = false;
    // Reads and clears inBattle.
    bool takeInBattle();

    XueZhanDataManager();
    ~XueZhanDataManager() override;
    XueZhanDataManager(const XueZhanDataManager&) = delete;
    XueZhanDataManager& operator=(const XueZhanDataManager&) = delete;

    // --- requests (module 24); each shows the busy overlay until its answer ---
    // The run's current step: the index, a gate, a node-buff offer or a node prize.
    void requestOpen();
    // Starts a run: its first gate, or the head-start choice.
    void requestShowGate();
    // The head-start buff's attribute (a word above).
    void requestSelectYestodayBuff(const std::string& type);
    // A node-buff offer, 0 to 2.
    void requestSeleteNodeBuff(int select);
    // Fights an opponent of the gate, 0 to 2; skip lets the playback skip the fight at once.
    void requestFight(int mobIndex, bool skip);
    // The board of a line-up size, clamped to the boards there are.
    void requestShowPaihang(int players);
    // Claims the node prize (no answer is handled).
    void requestGainNodePrize();
    // Claims the ranking prize. The claim waits as pending: the ranking-prize answer to it only
    // confirms it and opens no window again. A claim refused or given up waits no more.
    void requestGainPaihangPrize();
    bool paihangPrizeClaimPending() const { return _prizeClaimPending; }

    // --- replies ---
    void onOpenResult(std::shared_ptr<net::data::battle::BattleOpenInfo> data) override;
    void onShowGate(std::shared_ptr<net::data::battle::BattleGateInfo> data) override;
    void onBattleFail(std::shared_ptr<net::data::battle::BattleResult> data) override;
    void onShowYestodayBuff(std::shared_ptr<net::data::battle::BattleYestodayBuff> data) override;
    void onShowNodeBuff(std::shared_ptr<net::data::battle::BattleNodeBuff> data) override;
    void onPaiHang(std::shared_ptr<net::data::battle::BattlePaiHang> data) override;
    void onShowNodePrize(std::shared_ptr<net::data::battle::BattleNodePrize> data) override;
    void onShowPaihangPrize(std::shared_ptr<net::data::battle::BattlePaihangPrize> data) override;

    // --- for the page and the fight result ---
    // Shows the held ranking prize once, and forgets it; nothing without one.
    void showPaiHangRizeWindow();
    bool prizeHeld() const { return _prizeData != nullptr; }
    // A blood-battle fight's result page was left: marks inBattle, goes back to "09" after a
    // win, and asks for the next step.
    void onBattleEnd(bool won);
    // Opens the ranking window, closing an open one first.
    void showRankWindow();
    // Closes the open ranking window, if any.
    void closeRankWindow();
    bool rankWindowOpen() const { return _rankWindow.get() != nullptr; }

    // The board a line-up size opens on: below the first raised to it, above the last lowered.
    static int boardOf(int lineUpSize);
    // A rank as shown: the number, or the words past the board's places.
    static std::string rankText(int rank, const char* pastBoard);

private:
    std::shared_ptr<net::data::battle::BattlePaihangPrize> _prizeData;
    engine::core::InterfaceRef<IXueZhanRankWindow> _rankWindow;
    bool _prizeClaimPending = false;
};

}  // namespace client::ui::data
