/*
 * Sends the blood battle's commands and routes the answers: page data goes to the UI under its
 * XUE_ZHAN_ type, while the ranking, a lost battle and the ranking prize go to windows. A fight's
 * end raises inBattle and sends the open request, and the answer to that request lowers the flag
 * again. A prize offer is held in _prizeData until its window opens, and _prizeClaimPending tells
 * the answer to a claim from a new offer.
 */
#include "client/ui/data/XueZhanDataManager.h"

#include <algorithm>
#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/BattleProcessor.h"
#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/net/data/battle/BattlePaiHang.h"
#include "client/net/data/battle/BattlePaihangPrize.h"
#include "client/net/data/battle/BattleResult.h"
#include "client/net/data/battle/BattleYestodayBuff.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/OpenWindow.h"

namespace client::ui::data {

namespace {

using components::Loading;
using game::dataCenter::ClientDataType;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

// Null when commandClient has no client to give, in which case the callers drop their request
// without queuing it. The text names the command for commandClient.
net::client::handlers::BattleProcessor* battle(const char* what) {
    auto* client = commandClient(what);
    return client ? &client->modBattle() : nullptr;
}

}  // namespace

XueZhanDataManager& xueZhanData() { return hub().data().manager<XueZhanDataManager>(); }

XueZhanDataManager::XueZhanDataManager() = default;
XueZhanDataManager::~XueZhanDataManager() = default;

// Reads and clears the flag in one step: after a fight's end the first call gives true and the
// next one false, until another fight ends.
bool XueZhanDataManager::takeInBattle() { return std::exchange(inBattle, false); }

void XueZhanDataManager::requestOpen() {
    if (auto* processor = battle("blood battle step")) processor->requestOpen();
}

void XueZhanDataManager::requestShowGate() {
    if (auto* processor = battle("blood battle start")) processor->requestShowGate();
}

void XueZhanDataManager::requestSelectYestodayBuff(const std::string& type) {
    if (auto* processor = battle("blood battle head-start")) processor->requestSelectYestodayBuff(type);
}

void XueZhanDataManager::requestSeleteNodeBuff(int select) {
    if (auto* processor = battle("blood battle node buff")) processor->requestSeleteNodeBuff(select);
}

void XueZhanDataManager::requestFight(int mobIndex, bool skip) {
    if (auto* processor = battle("blood battle fight")) processor->requestFight(mobIndex, skip);
}

// Takes a line-up size, not a board number; boardOf turns it into a board that exists.
void XueZhanDataManager::requestShowPaihang(int players) {
    if (auto* processor = battle("blood battle ranking")) processor->requestShowPaihang(boardOf(players));
}

void XueZhanDataManager::requestGainNodePrize() {
    if (auto* processor = battle("blood battle node prize")) processor->requestGainNodePrize();
}

void XueZhanDataManager::requestGainPaihangPrize() {
    auto* processor = battle("blood battle ranking prize");
    if (!processor) return;
    // Set before the request goes out, so that a callback run during the call still has the last
    // word. Without a processor the flag stays as it was, since no answer would come to clear it.
    _prizeClaimPending = true;
    // Once the claim is over without its prize's answer (refused, or given up with no answer)
    // nothing waits any more: the next prize the server offers is the one it still holds.
    processor->requestGainPaihangPrize([] { xueZhanData()._prizeClaimPending = false; });
}

// The answer to the open request a fight's end sent: nothing is on its way any more, so a page
// coming back from the cache later asks for its own state again.
void XueZhanDataManager::onOpenResult(std::shared_ptr<net::data::battle::BattleOpenInfo> data) {
    // Cleared even when the answer carries no data; otherwise the flag would outlast the request
    // it stands for.
    inBattle = false;
    if (data) hub().sendDataToUI(ClientDataType::XUE_ZHAN_INDEX, std::move(data));
}

void XueZhanDataManager::onShowGate(std::shared_ptr<net::data::battle::BattleGateInfo> data) {
    if (data) hub().sendDataToUI(ClientDataType::XUE_ZHAN_GATE_INFO, std::move(data));
}

void XueZhanDataManager::onShowYestodayBuff(std::shared_ptr<net::data::battle::BattleYestodayBuff> data) {
    if (data) hub().sendDataToUI(ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER, std::move(data));
}

void XueZhanDataManager::onShowNodeBuff(std::shared_ptr<net::data::battle::BattleNodeBuff> data) {
    if (data) hub().sendDataToUI(ClientDataType::XUE_ZHAN_NODE_BUFFER, std::move(data));
}

void XueZhanDataManager::onShowNodePrize(std::shared_ptr<net::data::battle::BattleNodePrize> data) {
    if (data) hub().sendDataToUI(ClientDataType::XUE_ZHAN_NODE_PRIZE, std::move(data));
}

// The ranking is handed straight to the open window and not stored, so an answer that finds no
// window is dropped.
void XueZhanDataManager::onPaiHang(std::shared_ptr<net::data::battle::BattlePaiHang> data) {
    if (!data) return;
    if (IXueZhanRankWindow* window = _rankWindow.get()) window->setData(std::move(data));
}

// The loading cover goes first, so an answer without data still takes it away.
void XueZhanDataManager::onBattleFail(std::shared_ptr<net::data::battle::BattleResult> data) {
    Loading::hideLoading();
    if (data) openWindow(XUEZHAN_RESULT_WINDOW, data);
}

// An offer that is no answer to a claim replaces any prize still held. It is shown at once if the
// hook is set and reports the blood battle cell as current; otherwise it waits for a call of
// showPaiHangRizeWindow.
void XueZhanDataManager::onShowPaihangPrize(std::shared_ptr<net::data::battle::BattlePaihangPrize> data) {
    Loading::hideLoading();
    if (!data) return;
    // The answer to the player's own claim confirms it; the prize was shown already.
    if (std::exchange(_prizeClaimPending, false)) return;
    _prizeData = std::move(data);
    if (hooks.bloodBattleCellCurrent && hooks.bloodBattleCellCurrent()) showPaiHangRizeWindow();
}

// The exchange empties _prizeData as the window opens, so one offer is shown once and a repeated
// call does nothing.
void XueZhanDataManager::showPaiHangRizeWindow() {
    if (!_prizeData) return;
    openWindow(XUEZHAN_RANK_PRIZE_WINDOW, std::exchange(_prizeData, nullptr));
}

// The flag goes up before the page swap and the request, so code run by either already sees it.
// Only a win swaps to FIRE_PAGE; the state is asked for after a loss too.
void XueZhanDataManager::onBattleEnd(bool won) {
    inBattle = true;
    if (won)
        if (GameUI* ui = hub().ui()) ui->swapPage(KLUiType::FIRE_PAGE);
    Loading::showLoading();
    requestOpen();
}

// Closes the former window first, since _rankWindow can follow only one and the ranking answer
// goes to that one.
void XueZhanDataManager::showRankWindow() {
    closeRankWindow();
    _rankWindow = openWindow(XUEZHAN_RANK_WINDOW);
}

// The reference is emptied before the window is disposed of, so code run by the closing finds no
// rank window and cannot close it a second time.
void XueZhanDataManager::closeRankWindow() {
    IXueZhanRankWindow* window = _rankWindow.get();
    _rankWindow = {};
    if (window) window->closeAndDispose();
}

// Sizes below FIRST_BOARD take the first board and sizes above LAST_BOARD the last, so 0 gives
// FIRST_BOARD.
int XueZhanDataManager::boardOf(int lineUpSize) { return std::clamp(lineUpSize, FIRST_BOARD, LAST_BOARD); }

// The last place, rank == BOARD_PLACES, is still written as a number; the caller's text starts one
// rank later. There is no lower check, so a rank of 0 reads "0".
std::string XueZhanDataManager::rankText(int rank, const char* pastBoard) {
    return rank > BOARD_PLACES ? std::string(pastBoard) : std::to_string(rank);
}

}  // namespace client::ui::data
