/*
 * Keeps one page id current and moves page controls between the main board, two caches and
 * disposal. A switch has two halves: swapPage looks up the id's entries and places their controls,
 * and swapComplete, which swapPage does not call itself, retires the controls of other ids, sets
 * the boards and lifts the loading overlay. The halves share _nowPageIndex, _pageToCache and
 * _switching. At start, initialize names the atlases and initUI fetches them, then fills the
 * registry and builds the boards, both of which the first swapPage needs.
 */
#include "client/ui/GameUI.h"

#include <chrono>
#include <cstdlib>

#include "client/Session.h"
#include "client/common/mp3/MP3Player.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/ui/IUiHost.h"
#include "client/ui/ScreenSlots.h"
#include "client/ui/UICacheManager2.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/data/PageTable.h"
#include "client/ui/displays/BgPage.h"
#include "client/ui/displays/BottomBoard.h"
#include "client/ui/displays/friend/LeaveMessegeWindow.h"
#include "engine/codec/Json.h"
#include "engine/core/Graveyard.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trace.h"

namespace client::ui {
namespace {

// Bubbles up to the launcher's root (GameContainer::EVENT_STAGE_COVERED) when a full-screen
// page is shown: from then on a page covers the whole stage, that page or the background board
// under the others, and the start-up screen under the game need not be drawn.
constexpr const char* STAGE_COVERED = "eventStageCovered";

}  // namespace

using components::VJBaseControl;
using data::KLWindowType;
using data::UiTypeData;

// These accessors return references into the current session's set, so initUI can assign through
// them, and a new session brings its own values.
GameUI::Atlas& GameUI::atlas_index() { return Session::current().sharedAtlases().atlas_index; }
GameUI::Atlas& GameUI::atlas_head() { return Session::current().sharedAtlases().atlas_head; }
GameUI::Atlas& GameUI::atlas_icon() { return Session::current().sharedAtlases().atlas_icon; }
GameUI::Atlas& GameUI::atlas_icon2() { return Session::current().sharedAtlases().atlas_icon2; }
GameUI::Atlas& GameUI::atlas_icon3() { return Session::current().sharedAtlases().atlas_icon3; }
GameUI::Atlas& GameUI::atlas_number() { return Session::current().sharedAtlases().atlas_number; }
GameUI::Atlas& GameUI::atlas_czyl_icon() { return Session::current().sharedAtlases().atlas_czyl_icon; }
GameUI::Atlas& GameUI::atlas_equip_jinglian() { return Session::current().sharedAtlases().atlas_equip_jinglian; }
GameUI::Atlas& GameUI::atlas_popupwindow() { return Session::current().sharedAtlases().atlas_popupwindow; }
GameUI::Atlas& GameUI::atlas_bottom() { return Session::current().sharedAtlases().atlas_bottom; }

namespace {

// The destructor does not clear this handle; current() relies on it reading null once the page
// system is gone.
engine::core::NodeRef<GameUI>& currentUi() {
    static engine::core::NodeRef<GameUI> ui;
    return ui;
}

GameUI::BottomBoardFactory& bottomBoardFactory() {
    static GameUI::BottomBoardFactory factory;
    return factory;
}

// No value means the game's own table, while a set but empty span registers no page. The span does
// not own its rows, so they must outlive the next initRegisterUiTypes.
std::optional<std::span<const kit::PageSpec>>& pageTable() {
    static std::optional<std::span<const kit::PageSpec>> table;
    return table;
}

std::optional<data::PageClass>& noticeUIClass() {
    static std::optional<data::PageClass> cla;
    return cla;
}

// A steady clock, so a change of the system time cannot distort the measured switch; only
// differences between two readings mean anything.
std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The rows hold accessor functions, not references, so one static table serves whichever session
// is current when field() is called.
const std::array<GameUI::SharedAtlas, 10>& GameUI::sharedAtlases() {
    static const std::array<SharedAtlas, 10> atlases = {{
        {&atlas_index, "ui_index"},
        {&atlas_head, "ui_role_head"},
        {&atlas_icon, "ui_icon"},
        {&atlas_icon2, "ui_icon2"},
        {&atlas_icon3, "ui_icon3"},
        {&atlas_number, "ui_number"},
        {&atlas_czyl_icon, "ui_czyl_icon"},
        {&atlas_equip_jinglian, "ui_icon_jinglian"},
        {&atlas_popupwindow, "ui_popupwindow"},
        {&atlas_bottom, "ui_bottom"},
    }};
    return atlases;
}

void GameUI::setBottomBoardFactory(BottomBoardFactory factory) { bottomBoardFactory() = std::move(factory); }

void GameUI::setNoticeUIClass(std::optional<data::PageClass> cla) { noticeUIClass() = std::move(cla); }

bool bottomBoardFactorySet() { return bool(bottomBoardFactory()); }
bool noticeUIClassSet() { return noticeUIClass().has_value(); }

void GameUI::setPageTable(std::optional<std::span<const kit::PageSpec>> table) { pageTable() = table; }

// The instance constructed last becomes the one that current() returns.
GameUI::GameUI() {
    currentUi() = this;
    _feedbackRegistration = croe::loading::URLLoaderManage::instance().setFeedback(_commandFeedback);
}

GameUI::~GameUI() = default;

GameUI* GameUI::current() { return currentUi().get(); }

void GameUI::showLeaveMSGWindow(int serverId, int playerId, const std::string& name) {
    components::KLPopUpManager::addPopUp(
        std::make_unique<displays::friends::LeaveMessegeWindow>(serverId, playerId, name));
}

void GameUI::initialize() {
    VJBaseControl::initialize();
    // The busy overlay, the pop-up windows and the notices lie above the pages on this stage.
    UiStage::set(stage());
    IUiHost::get().initDataCenter();
    for (const auto& shared : sharedAtlases()) addAtlas(shared.name);
    loadAtlas();
}

// The order matters: the atlas fields are filled before a page is built, the registry before
// swapPage looks up an id, and initView must have made _stageView, or swapPage returns at once.
void GameUI::initUI() {
    for (const auto& shared : sharedAtlases()) shared.field() = getAtlas(shared.name);
    client::common::mp3::MP3Player::getInstance().playMp3(client::common::mp3::MP3Player::MP3_BG, true);
    initRegisterUiTypes();
    initView();
    if (!openDevelopmentPage()) swapPage(data::KLUiType::LOGIN_PAGE);
}

bool GameUI::openDevelopmentPage() {
    const char* page = std::getenv("TOLVANE_DEV_PAGE");
    if (!page || !*page) return false;
    const std::string uiType = page;
    // Checked here because swapPage would only log an unknown id and leave the main board empty;
    // returning false lets initUI open the login page instead.
    if (!_registry.count(uiType)) {
        engine::core::Trace::write("GameUI: no page " + uiType + " to open for development");
        return false;
    }
    swapPage(uiType);
    const char* text = std::getenv("TOLVANE_DEV_PAGE_DATA");
    // An unset or empty variable is read as "{}", and text that does not parse also becomes an
    // empty object, so the page gets data either way.
    auto parsed = engine::codec::parseJson(text && *text ? text : "{}");
    const engine::codec::Json data = parsed.value ? *parsed.value : engine::codec::Json::object();
    if (auto* takes = dynamic_cast<kit::Takes<engine::codec::Json>*>(mainPageOf(uiType))) takes->setData("", data);
    return true;
}

void GameUI::initRegisterUiTypes() {
    // Cleared first because registerUiType keeps an existing entry over a new one of the same
    // class, so old flags would otherwise survive a second call.
    _registry.clear();
    registerPages(pageTable().value_or(data::PageTable::rows()));
}

void GameUI::registerPages(std::span<const kit::PageSpec> table) {
    for (const kit::PageSpec& spec : table) registerUiType(spec.uiType, spec.entry);
}

// Options the registration leaves unset keep the defaults of UiTypeData. Further rows under the
// same id are appended, and their order counts: the first entry supplies the level for the gate
// and the class that mainPageOf looks for.
void GameUI::registerUiType(const std::string& uiType, data::UiTypeRegistration clsObj) {
    UiTypeData entry;
    entry.cla = std::move(clsObj.cla);
    if (clsObj.index) entry.index = *clsObj.index;
    if (clsObj.isCache) entry.isCache = *clsObj.isCache;
    if (clsObj.type) entry.type = *clsObj.type;
    if (clsObj.level) entry.level = *clsObj.level;
    if (clsObj.name) entry.name = *clsObj.name;
    auto& list = _registry[uiType];
    // A class registered twice under one id keeps its first entry, flags and all.
    for (const auto& existing : list)
        if (existing.cla == entry.cla) return;
    list.push_back(std::move(entry));
}

// The pointer survives the registration of other ids, since map nodes do not move, but not a
// clearing of the registry. Adding to the same id can move the entries themselves.
const std::vector<UiTypeData>* GameUI::entriesOf(const std::string& uiType) const {
    auto it = _registry.find(uiType);
    return it == _registry.end() ? nullptr : &it->second;
}

// Children are added back to front: bg at 0, the main board at 1, bottomBoard at 2 and _topBoard
// at 3. swapPage counts on index 1 when it puts the main board back in its place.
void GameUI::initView() {
    removeChildren(0, -1, true);
    bg = &addChild(std::make_unique<displays::BgPage>());
    _stageView = &addChild(std::make_unique<engine::display::Sprite>());
    auto bottom = bottomBoardFactory() ? bottomBoardFactory()() : nullptr;
    // Covers both an unset factory and one that returns null.
    if (!bottom) bottom = std::make_unique<displays::BottomBoard>();
    bottomBoard = &addChild(std::move(bottom));
    _topBoard = &addChild(std::make_unique<engine::display::Sprite>());
    // The boards stay hidden until setBoards decides for the first page that completes.
    bg->setVisible(false);
    bottomBoard->setVisible(false);
    _topBoard->setVisible(false);
    if (noticeUIClass()) {
        VJBaseControl& notice = _uiCache.getUiFromCache(*noticeUIClass());
        if (auto owned = _uiCache.take(notice)) _topBoard->addChild(std::move(owned));
    }
}

// A page opens at its own level: with first.level 12, a player at 11 is refused with a notice and
// one at 12 passes. Without a player record nothing is gated, which lets pages open before there
// is a player.
bool GameUI::gated(const UiTypeData& first) const {
    const std::optional<int> level = IUiHost::get().playerLevel();
    if (!level || first.level <= *level) return false;
    IUiHost::get().addSystemNotice(first.name + GATE_NOTICE_MIDDLE + std::to_string(first.level) + GATE_NOTICE_END);
    return true;
}

// The early returns come before any state changes, so a refused switch leaves the current page,
// and a switch still under way, as they were.
void GameUI::swapPage(const std::string& uiType) {
    if (uiType == _nowPageIndex || !_stageView) return;
    const std::vector<UiTypeData>* entries = entriesOf(uiType);
    if (!entries || entries->empty()) {
        // A page whose feature is not part of this build: the player stays where he is.
        engine::core::Trace::write("GameUI: no page " + uiType + ", staying on " + _nowPageIndex);
        return;
    }
    // Only the first entry's level is asked; it stands for the whole page.
    if (gated(entries->front())) return;

    // The last switch has not completed (its page is still loading): the page it left goes now,
    // as it would have at its end, so that it is never left on the board beside the next one.
    if (_switching) retireAllBut(_nowPageIndex);
    _switching = true;
    // Must follow the retirement above, which still needs the previous values, and precede the new
    // _nowPageIndex. If A to B is cut short by C, A is retired by the rules set when it was left,
    // and only then does B become the page that may be cached.
    _pageToCache = UICacheManager2::getInstance().needCache(_nowPageIndex) ? _nowPageIndex : std::string();
    _nowPageIndex = uiType;
    _switchStart = nowMs();
    components::Loading::showLoading();
    engine::core::Trace::write("GameUI: swapPage " + uiType);

    // A copy: a control made here may register further pages.
    const std::vector<UiTypeData> list = *entries;
    for (const auto& entry : list) {
        VJBaseControl& control = placeEntry(entry, uiType);
        if (entry.type == KLWindowType::FULL_SCREEN) {
            control.isFullScreen = true;
            // Cancels the main board's own offset: with the board at y 80 the control sits at -80,
            // so its top meets the top of GameUI. The board then moves in front of its siblings to
            // cover them.
            control.setY(-_stageView->y());
            setChildIndex(*_stageView, numChildren() - 1);
        } else {
            // Back above bg and below the bottom and top boards. This runs for each entry, so the
            // last entry of a mixed page decides where the main board ends up.
            setChildIndex(*_stageView, 1);
        }
    }
}

// Looks for a control in the page cache first, then in the shared instances if the entry asks for
// one, and builds a new one last. The first step lets a page come back with the controls it was
// left with.
VJBaseControl& GameUI::placeEntry(const UiTypeData& entry, const std::string& uiType) {
    UICacheManager2& pageCache = UICacheManager2::getInstance();
    std::unique_ptr<VJBaseControl> owned;
    VJBaseControl* control = pageCache.getUIFromCachePage(entry.cla, uiType);
    if (control) {
        owned = pageCache.take(*control);
    } else if (entry.isCache) {
        control = &_uiCache.getUiFromCache(entry.cla);
        // Tells retire to hand the control back to _uiCache instead of disposing it.
        control->cached = true;
        owned = _uiCache.take(*control);
    } else {
        owned = entry.cla.create();
        control = owned.get();
    }
    // Rewritten on each placement because a shared control can serve several ids. retireAllBut
    // compares this tag, so a shared control already on the board for the old page is carried over
    // to the new one instead of being retired.
    control->pageType = uiType;
    // We own it exactly when it is off the display list; one already on the board keeps its place.
    if (owned) {
        // An index of -1 means no fixed position, and the control goes on top of those already
        // there.
        if (entry.index != -1) {
            _stageView->addChildAt(std::move(owned), entry.index);
        } else {
            _stageView->addChild(std::move(owned));
        }
        // swapComplete makes it visible again. A shared control is hidden even when its atlases
        // are loaded.
        if (!control->atlasLoadComplete() || entry.isCache) control->setVisible(false);
    }
    return *control;
}

// Ends the switch for whatever page is current now. isFromCache affects only the trace line.
void GameUI::swapComplete(bool isFromCache) {
    if (!_stageView) return;
    if (bottomBoard) {
        if (_nowPageIndex == data::KLUiType::INDEX_PAGE) {
            bottomBoard->showIndexButtons();
        } else {
            bottomBoard->hideIndexButtons();
        }
    }
    _switching = false;
    retireAllBut(_nowPageIndex);

    // Requested after the retirement, when the old page's controls have already been let go.
    if (_stageView->numChildren() > 0) IUiHost::get().gc(true);
    for (int i = 0; i < _stageView->numChildren(); ++i) {
        auto* child = dynamic_cast<VJBaseControl*>(_stageView->getChildAt(i));
        if (!child) continue;
        // Runs for each control in child order, so a later control overrides the board settings of
        // an earlier one.
        setBoards(*child);
        child->setVisible(true);
        if (child->isFullScreen) dispatchEventWith(STAGE_COVERED, {}, true);
    }
    components::Loading::hideLoading();
    engine::core::Trace::write("GameUI: swapComplete " + _nowPageIndex + " in " +
                               std::to_string(nowMs() - _switchStart) + " ms, from cache " +
                               (isFromCache ? "true" : "false"));
}

void GameUI::retireAllBut(const std::string& uiType) {
    // Handles: retiring one control may dispose or move others.
    std::vector<engine::core::NodeRef<VJBaseControl>> children;
    children.reserve(std::size_t(_stageView->numChildren()));
    for (int i = 0; i < _stageView->numChildren(); ++i)
        children.emplace_back(dynamic_cast<VJBaseControl*>(_stageView->getChildAt(i)));
    // The list is complete before anything is retired, because removals would shift the child
    // indices. Children that are not VJBaseControl give null handles and stay; the parent test
    // skips a control that an earlier retirement already took off the board.
    for (const auto& ref : children)
        if (VJBaseControl* c = ref.get(); c && c->parent() == _stageView.get() && c->pageType != uiType) retire(*c);
}

// A control ends in one of three ways: a plain one is disposed on the spot, a shared one returns
// to _uiCache, and one held by the page cache is detached and kept there.
void GameUI::retire(VJBaseControl& control) {
    UICacheManager2& pageCache = UICacheManager2::getInstance();
    const bool toCache = !_pageToCache.empty() && control.pageType == _pageToCache;
    // cachePage must come before keep below, which accepts only controls that already have an
    // entry. Shared controls are left out, since _uiCache looks after them.
    if (toCache && !control.cached) pageCache.cachePage(control);
    if (!toCache && !control.cached && !control.inCache()) {
        control.dispose();
        return;
    }
    // The node handed back is this same control, so the downcast holds.
    auto owned = std::unique_ptr<VJBaseControl>(static_cast<VJBaseControl*>(control.removeFromParent(false).release()));
    control.setInStage(false);
    // Each keep either takes the control or gives it back, so whatever is still in owned after
    // both has no other owner.
    if (control.cached) owned = _uiCache.keep(std::move(owned));
    if (owned) owned = pageCache.keep(std::move(owned));
    // Neither cache holds it any more (the page cache was dropped at logout): it goes.
    if (owned) {
        owned->dispose();
        engine::core::Graveyard::instance().bury(std::move(owned));
    }
}

// An ordinary page shows all three boards and a full-screen page hides them. A page with only
// isNoTopBoard set hides the top board.
void GameUI::setBoards(const VJBaseControl& control) {
    const bool boards = !control.isFullScreen && !control.isNoTopBoard;
    if (auto* top = _topBoard.get()) top->setVisible(boards);
    if (control.isNoTopBoard && !control.isFullScreen) return;  // the others stay as they are
    if (bg) bg->setVisible(!control.isFullScreen);
    if (bottomBoard) bottomBoard->setVisible(!control.isFullScreen);
}

VJBaseControl* GameUI::getUiFromStage(const data::PageClass& cla) const {
    if (!_stageView) return nullptr;
    for (int i = 0; i < _stageView->numChildren(); ++i)
        if (auto* c = dynamic_cast<VJBaseControl*>(_stageView->getChildAt(i)); c && cla.isInstance(*c)) return c;
    return nullptr;
}

// Opening the current page again still finds its control, so openPage hands over the new record
// although swapPage returned early. The result is null when a refused switch left no such control
// on the board.
VJBaseControl* GameUI::mainPageOf(const std::string& uiType) const {
    const std::vector<UiTypeData>* entries = entriesOf(uiType);
    if (!entries || entries->empty()) return nullptr;
    return getUiFromStage(entries->front().cla);
}

void GameUI::createFightView(const net::data::fight::FightReport& report) { openPage(data::PageKeys::FIGHT, report); }

void GameUI::createFightResultView(const net::data::fight::FightReport& report) {
    openPage(data::PageKeys::FIGHT_RESULT, report);
}

}  // namespace client::ui
