/*
 * Runs a tabbed list of players and a search mode that share one list area. Choosing a tab shows
 * the stored list at once, or requests it and waits for a push; a push is drawn only if its tab is
 * the current one. Entering or leaving the search mode rebuilds the tab strip and the list, and
 * toggles the search parts and the two corner buttons. The mode flag and the current tab index
 * decide what each handler may do, so they must be set before the calls that test them.
 */
#include "client/ui/displays/friend/EnYuanPage.h"

#include <memory>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/sns/FriendInfoRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/EnYuanDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/Tabs.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/FontSize.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::friends {

namespace {

using data::EnYuanDataManager;
using kit::Builder;
using Kind = EnYuanItemRenderer::Kind;

constexpr const char* POPUP_ATLAS = "ui_popupwindow";
constexpr float TOP = 10;
constexpr float LIST_TOP = 80;
// Leaves room for the search parts: the input starts at 120 and is 60 high, so it ends at 180, 20
// above the list's frame.
constexpr float SEARCH_LIST_TOP = 200;
constexpr float TIP_TOP = 78;
constexpr float INPUT_TOP = 120;
constexpr float ROW_GAP = 6;
// A second after every change of rows the list is back at its top.
constexpr int TO_TOP_MS = 1000;

// Below the marquee's band, which the top board lays over the page.
Builder::Box pageBox() { return kit::board(kit::untitledPageTop()); }

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
EnYuanDataManager& friendsData() { return centre().manager<EnYuanDataManager>(); }

Kind kindOfTab(int tab) {
    switch (tab) {
        case EnYuanDataManager::ENEMIES:
            return Kind::ENEMY;
        case EnYuanDataManager::FOLLOWED:
            return Kind::FOLLOWED;
        default:
            return Kind::FRIEND;
    }
}

const char* promptOfTab(int tab) {
    switch (tab) {
        case EnYuanDataManager::ENEMIES:
            return EnYuanPage::NO_ENEMIES;
        case EnYuanDataManager::FOLLOWED:
            return EnYuanPage::NO_FOLLOWED;
        default:
            return EnYuanPage::NO_FRIENDS;
    }
}

// A null list gives no rows. Every row starts uninvited, so searching again offers the invitation
// even for a player invited a moment ago.
std::vector<EnYuanPage::Row> rowsOf(const EnYuanPage::List* list, Kind kind) {
    std::vector<EnYuanPage::Row> rows;
    if (!list) return rows;
    for (const auto& player : list->result.value()) rows.push_back({player, kind});
    return rows;
}

}  // namespace

EnYuanPage::EnYuanPage() : UIWindow(1) {}

EnYuanPage::~EnYuanPage() = default;

// The tab strip and the list are replaced on every mode change, so a pointer from these getters
// shouldn't be kept across one.
kit::Tabs* EnYuanPage::tabs() const { return _tabs.get(); }
kit::List<EnYuanPage::Row>* EnYuanPage::list() const { return _list.get(); }
engine::ui::TextInput* EnYuanPage::input() const { return _input.get(); }
components::KLButton* EnYuanPage::addButton() const { return _addButton.get(); }
components::KLButton* EnYuanPage::returnButton() const { return _returnButton.get(); }
components::KLButton* EnYuanPage::okButton() const { return _okButton.get(); }

// The loading sign shown here stays up until a stored list is found or one of the list pushes
// arrives.
void EnYuanPage::initialize() {
    UIWindow::initialize();
    components::Loading::showLoading();
    addAtlas(ATLAS);
    addAtlas(POPUP_ATLAS);
    loadAtlas();
}

void EnYuanPage::initUI() {
    UIWindow::initUI();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, pageBox());
    makeTabs(false);
    kit::Look add{.up = "btn_friend_upskin", .down = "btn_friend_downSkin", .skins = getAtlas(ATLAS)};
    _addButton = &page.button(add, kit::topRight(-20, TOP), [this] { addFriendHandler(); });
    kit::Look back{.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()};
    _returnButton = &page.button(back, kit::topRight(-20, TOP), [this] { returnHandler(); });
    // Both buttons stand in the same corner, so one must be hidden whenever the other shows.
    _returnButton->setVisible(false);

    // The add-friend mode's parts in one container, so that hiding it hides the input's plate too.
    auto& search = addChild(std::make_unique<engine::display::Sprite>());
    _search = &search;
    // The search parts use the same page box as the rest, so their offsets line up with the
    // list's.
    const Builder searchParts(search, getAtlas(ATLAS), _subscriptions, pageBox());
    _tip = &searchParts.text(SEARCH_TIP, kit::area(0, 36).left(30).right(30).top(TIP_TOP), kit::styles::rowLabel());
    _input = &searchParts.input({.skin = kit::nine(GameUI::atlas_icon2(), "numBg_input", {20, 20, 1, 1}),
                                 .size = {400, 60},
                                 .maxChars = SEARCH_CHARS},
                                kit::at(30, INPUT_TOP));
    kit::Look ok = kit::looks::red("text_ok");
    // This button's caption comes from the popup atlas, which is why initialize adds that atlas
    // besides the page's own.
    ok.icons = getAtlas(POPUP_ATLAS);
    _okButton = &searchParts.button(ok, kit::topRight(-30, INPUT_TOP + 2), [this] { okHandler(); });
    setSearchShown(false);

    makeList(false);
    kit::TextStyle prompt = kit::styles::windowCentred();
    prompt.size = float(FontSize::H2());
    // Over the list's dark ground, in the light colour of the search tip.
    prompt.color = kit::styles::rowLabel().color;
    _prompt = &page.text("", kit::area(0, 60).left(40).right(40).top(LIST_TOP + 60), prompt);
    _prompt->setVisible(false);
    // Comes last because showList needs the list and the prompt; the index is still -1, so the
    // repeat check lets this first choice through.
    onTab(EnYuanDataManager::FRIENDS);
}

// The strip has its own subscriptions, so replacing it drops the old strip's handlers and leaves
// those of the page's buttons alone.
void EnYuanPage::makeTabs(bool search) {
    if (auto* old = _tabs.get()) old->removeFromParent(true);
    _tabSubscriptions.clear();
    const Builder page(*this, getAtlas(ATLAS), _tabSubscriptions, pageBox());
    std::vector<kit::Look> looks;
    // The strip's position reaches onTab as the tab number, so the captions must stay in the order
    // of the manager's tab constants.
    const std::vector<const char*> captions =
        search ? std::vector<const char*>{"text_jiejiao"}
               : std::vector<const char*>{"txt_friend", "txt_enemy", "txt_attention"};
    for (const char* caption : captions) {
        kit::Look look = kit::looks::skinned("btn_tab1_up", "btn_tab1_down", caption);
        look.skinScale = 1.2f;
        looks.push_back(look);
    }
    _tabs = &page.tabs(kit::at(20, TOP), {.looks = looks, .gap = 4, .onChange = [this](int t) { onTab(t); }});
}

// The new list starts empty and the caller has to fill it. It sits 10 inside its frame on each
// side: with the frame's top at 80 the list starts at 90, in the search mode at 200 and 210.
void EnYuanPage::makeList(bool search) {
    if (auto* old = _list.get()) old->removeFromParent(true);
    if (auto* old = _frame.get()) old->removeFromParent(true);
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, pageBox());
    const float top = search ? SEARCH_LIST_TOP : LIST_TOP;
    _frame =
        page.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1}, kit::area().left(20).right(20).top(top).bottom(10));
    _list = &page.list<Row>(kit::area().left(30).right(30).top(top + 10).bottom(20),
                            {.rowHeight = EnYuanItemRenderer::ROW_HEIGHT, .gap = ROW_GAP, .toTopAfterMs = TO_TOP_MS},
                            [this](kit::Cell& cell, const Row& row) {
                                // The list is looked up at fill time, as it doesn't exist yet when
                                // this callback is made.
                                if (auto* rows = _list.get()) EnYuanItemRenderer::fill(cell, *rows, row);
                            });
    // The prompt stays over the list.
    if (auto* prompt = _prompt.get()) setChildIndex(*prompt, numChildren() - 1);
}

void EnYuanPage::setSearchShown(bool shown) {
    if (auto* search = _search.get()) search->setVisible(shown);
}

void EnYuanPage::selectTab(int tab) {
    if (auto* strip = _tabs.get()) strip->select(tab);
    // If select has already reported the change through onChange, this second call stops at the
    // repeat check in onTab.
    onTab(tab);
}

void EnYuanPage::onTab(int tab) {
    // The search mode's single tab reports here too, and must not load a player list over the
    // search results.
    if (_addMode || tab == _currentIndex) return;
    // Recorded before the request, so that takePush recognises the answer as belonging to the tab
    // shown.
    _currentIndex = tab;
    if (const auto stored = centre().get(EnYuanDataManager::keyOfTab(tab))) {
        components::Loading::hideLoading();
        return showList(tab, stored);
    }
    friendsData().requestQueryTab(tab);
    // The previous tab's rows go at once, and no prompt shows yet because it isn't known whether
    // the new list is empty.
    if (auto* rows = _list.get()) rows->setRows({});
    if (auto* prompt = _prompt.get()) prompt->setVisible(false);
    components::Loading::showLoading();
}

// The prompt follows the rows actually set, so a null list counts as empty: no enemies shows
// NO_ENEMIES, three enemies hide the prompt.
void EnYuanPage::showList(int tab, const std::shared_ptr<List>& list) {
    auto* rows = _list.get();
    if (!rows) return;
    rows->setRows(rowsOf(list.get(), kindOfTab(tab)));
    if (auto* prompt = _prompt.get()) {
        const bool empty = rows->size() == 0;
        prompt->setText(empty ? promptOfTab(tab) : "");
        prompt->setVisible(empty);
    }
}

// A search that finds nobody leaves the list blank, without a prompt.
void EnYuanPage::showFound(const std::shared_ptr<List>& list) {
    if (auto* rows = _list.get()) rows->setRows(rowsOf(list.get(), Kind::FOUND));
}

// Any tab's push ends the loading sign, but one for a tab not shown isn't drawn; onTab reads the
// stored list when that tab is opened.
void EnYuanPage::takePush(int tab, const std::shared_ptr<List>& list) {
    components::Loading::hideLoading();
    if (!_addMode && tab == _currentIndex) showList(tab, list);
}

void EnYuanPage::setData(kit::From<Keys::FEIRND_DATA>, const std::shared_ptr<List>& list) {
    takePush(EnYuanDataManager::FRIENDS, list);
}

void EnYuanPage::setData(kit::From<Keys::ENRMY_DATA>, const std::shared_ptr<List>& list) {
    takePush(EnYuanDataManager::ENEMIES, list);
}

void EnYuanPage::setData(kit::From<Keys::ATTENTION_DATA>, const std::shared_ptr<List>& list) {
    takePush(EnYuanDataManager::FOLLOWED, list);
}

void EnYuanPage::setData(kit::From<Keys::ADD_FRIEND_DATA>, const std::shared_ptr<List>& list) {
    components::Loading::hideLoading();
    // An answer that arrives after the player has left the search mode is dropped.
    if (_addMode) showFound(list);
}

void EnYuanPage::addFriendHandler() {
    if (_addMode || !_list) return;
    // Set before the strip is rebuilt, so that a tab change reported meanwhile is ignored.
    _addMode = true;
    makeList(true);
    if (auto* add = _addButton.get()) add->setVisible(false);
    if (auto* back = _returnButton.get()) back->setVisible(true);
    makeTabs(true);
    setSearchShown(true);
    if (auto* prompt = _prompt.get()) prompt->setVisible(false);
    // No tab is current while searching; without this reset, returning would find the friends tab
    // already current and leave the new list empty.
    _currentIndex = -1;
}

void EnYuanPage::okHandler() {
    auto* input = _input.get();
    // An empty input sends nothing and keeps the earlier results on screen.
    if (!_addMode || !input || input->text().empty()) return;
    friendsData().requestSearchFriend(input->text());
    components::Loading::showLoading();
    if (auto* rows = _list.get()) rows->setRows({});
}

void EnYuanPage::returnHandler() {
    if (!_addMode) return;
    // Cleared first, since onTab at the end does nothing while the flag is set.
    _addMode = false;
    makeList(false);
    if (auto* add = _addButton.get()) add->setVisible(true);
    if (auto* back = _returnButton.get()) back->setVisible(false);
    makeTabs(false);
    setSearchShown(false);
    // Back on the friends tab, whatever tab was chosen before.
    onTab(EnYuanDataManager::FRIENDS);
}

std::string EnYuanPage::promptShown() const {
    const auto* prompt = _prompt.get();
    // Visibility counts as well as text, because onTab and addFriendHandler hide the prompt
    // without clearing its words.
    return prompt && prompt->visible() ? prompt->text() : std::string();
}

// Both sets of handlers capture the page, so they are released before the base class disposes of
// it.
void EnYuanPage::dispose() {
    _tabSubscriptions.clear();
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::friends
