/*
 * Runs the stakes page from two kinds of data: an offer, which fills the rows and the countdown,
 * and a result, which plays an animation and then opens a window. On start it takes a texture pool
 * and asks for an offer if the model has none. An offer that arrives while the page is not drawn
 * is passed over, and drawUI reads the model's offer when it builds the page. Rows, label and
 * result window are held by references that can turn null, so they are checked before use.
 */
#include "client/ui/displays/qiyu/caiquan/CaiQuanCell.h"

#include <algorithm>
#include <cstdio>

#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/net/data/player/PlayerData.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanResultWindow.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::caiquan {

namespace {

using data::CaiQuanDataManager;
using skills::effects::EffectFactory;
using welcome::UIConfig;

constexpr int TICKS_PER_SECOND = 10;
constexpr float STRIP_TOP = 40;
constexpr float ROWS_BELOW_STRIP = 10;

// When the countdown last started, for every stakes cell alike (the client's clock).
double countdownStartMs = 0;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }

std::string twoDigits(long long value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

// Negative time counts as zero and fractions are dropped. For 3725.9 seconds: 1 hour, then 125.9 /
// 60 gives 2 minutes, and 5.9 is left, so the text reads 01:02:05.
std::string CaiQuanCell::countdownText(double seconds) {
    const double remaining = std::max(0.0, seconds);
    const auto hours = static_cast<long long>(remaining / 3600);
    const auto minutes = static_cast<long long>((remaining - 3600.0 * double(hours)) / 60);
    const auto rest = static_cast<long long>(remaining - 3600.0 * double(hours) - 60.0 * double(minutes));
    return "刷新<font color='#FF0000'>" + twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest) +
           "</font>";
}

// A code that is neither won nor even plays the losing hands.
int CaiQuanCell::effectKey(int outcome) {
    if (outcome == CaiQuanDataManager::WON) return EffectFactory::KEY_CAIQUAN_WIN;
    if (outcome == CaiQuanDataManager::EVEN) return EffectFactory::KEY_CAIQUAN_EVEN;
    return EffectFactory::KEY_CAIQUAN_LOSE;
}

CaiQuanCell::CaiQuanCell() : HubCell(Kind::CAI_QUAN, ATLAS) {}

CaiQuanCell::~CaiQuanCell() = default;

void CaiQuanCell::initialize() {
    HubCell::initialize();
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] { onPoolLoaded(); });
    auto& model = data::caiQuanData();
    // An offer already in the model is reused, while the missing bags are asked for each time.
    if (!model.caiQuanItemPairs()) model.requestQueryItems();
    model.requestMissingBags();
}

std::vector<CaiQuanItem*> CaiQuanCell::rows() const {
    std::vector<CaiQuanItem*> shown;
    for (const auto& row : _rows)
        if (auto* item = row.get()) shown.push_back(item);
    return shown;
}

void CaiQuanCell::drawUI() {
    _builtOnce = true;
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    const kit::Box strip = parts::wideStrip(cell, bg.box.y + STRIP_TOP);
    // The label starts at 06:00:00 as a placeholder, which stays until the next tick writes the
    // real time.
    _label = &cell.text(countdownText(6 * 3600), kit::Box{strip.x + 25, strip.y, strip.width - 50, strip.height},
                        parts::stripLine(UIConfig::COLOR_NEW_WHITE, true));
    // Must be set before showOffer, which places the rows from it.
    _rowsTop = strip.y + strip.height + ROWS_BELOW_STRIP;
    _rows.clear();
    if (const auto offer = data::caiQuanData().caiQuanItemPairs()) showOffer(*offer);
}

void CaiQuanCell::onStrip() { _rows.clear(); }

void CaiQuanCell::setData(kit::From<game::dataCenter::ClientDataType::CAI_QUAN_DATA>,
                          const std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt>& offer) {
    if (!_builtOnce || !drawn()) return;
    showOffer(*offer);
}

void CaiQuanCell::showOffer(const net::data::huodong::CaiQuanQueryReuslt& offer) {
    // lastRefreshTime is both the sign of a new offer and the number of seconds counted down. The
    // first offer restarts the countdown because _shownRefresh is still empty; an equal value
    // later leaves the clock running.
    if (!_shownRefresh || *_shownRefresh != offer.lastRefreshTime) {
        _shownRefresh = offer.lastRefreshTime;
        restartCountdown();
    }
    // The old rows leave the page before their references are cleared, or they would stay under
    // the new ones.
    for (const auto& row : _rows)
        if (auto* item = row.get()) item->removeFromParent(true);
    _rows.clear();
    // Without player data the VIP level counts as 0.
    const int vip = centre().player ? centre().player->vip : 0;
    const int filled = CaiQuanDataManager::filledRows(offer, vip);
    const kit::Builder cell = page();
    for (int i = 0; i < ROWS; ++i) {
        auto& row = cell.add(std::make_unique<CaiQuanItem>(atlas(), _pool.id(), i == ROWS - 1),
                             kit::at(0, _rowsTop + ROW_GAP * float(i)));
        // Rows from filled onwards are still built but get no pair. The dereference relies on
        // filledRows not counting past the pairs the offer has.
        if (i < filled) row.setData1(*offer.pair(i), i);
        _rows.emplace_back(&row);
    }
}

void CaiQuanCell::restartCountdown() {
    countdownStartMs = net::data::ArrivalClock::nowMs();
    // The first tick a second later: the label keeps its text until then.
    _countdown = ::client::common::TimerManager::getInstance().add(
        ::client::common::TimerCallback(this, &_countdown, [this] { tick(); }), true, TICKS_PER_SECOND);
}

void CaiQuanCell::tick() {
    if (!_shownRefresh) return;
    // The elapsed time is read from the clock, not counted in ticks, so a late tick causes no
    // drift. With a refresh value of 7200 and 65 seconds gone, 7135 are left: 01:58:55.
    const double elapsed = (net::data::ArrivalClock::nowMs() - countdownStartMs) / 1000.0;
    if (auto* label = _label.get()) label->setText(countdownText(*_shownRefresh - elapsed));
}

void CaiQuanCell::setData(kit::From<game::dataCenter::ClientDataType::CAI_QUAN_RESULT>,
                          const std::shared_ptr<net::data::huodong::CaiQuanDoResult>& result) {
    // Comes before the success test, so that a failed game takes the loading display away too.
    components::Loading::hideLoading();
    if (!result->success) return;
    const int outcome = result->rand;
    GameUI* ui = GameUI::current();
    // With no GameUI to play the hands on, the result window opens at once.
    if (!ui) return showResult(outcome);
    const engine::codec::Json hands{{"result", outcome}, {"left", data::caiQuanData().lastCaiQuan}};
    _effects = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{effectKey(outcome), hands}}, ui);
    _effects->setFuncOneEffectStop([this, outcome](int) {
        _effects->stopAll();
        _effects->clear();
        _effects.reset();
        showResult(outcome);
    });
    // The set has a single entry, index 0, and it starts once its resources have loaded.
    _effects->loadRes([this] { _effects->startByIndex(0); });
}

void CaiQuanCell::showResult(int outcome) {
    auto* window = components::KLPopUpManager::addPopUp(
        std::make_unique<CaiQuanResultWindow>(outcome > CaiQuanDataManager::LOST, _pool.id()));
    // The cast gives null if the manager returns another kind of window, and onPoolLoaded then
    // skips it.
    _resultWindow = dynamic_cast<CaiQuanResultWindow*>(window);
}

// The rows and the result window take their icons from the same pool, so both are flattened when
// it reports.
void CaiQuanCell::onPoolLoaded() {
    for (CaiQuanItem* row : rows()) row->flatten();
    if (auto* window = _resultWindow.get()) window->flattenIcon();
}

// The timer's and the animation's callbacks hold this cell, so both are dropped before the base
// class is disposed. A second call returns at once.
void CaiQuanCell::dispose() {
    if (disposed()) return;
    _countdown.disconnect();
    _effects.reset();
    _rows.clear();
    _pool.reset();
    HubCell::dispose();
}

}  // namespace client::ui::displays::qiyu::caiquan
