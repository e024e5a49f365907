/*
 * Hosts two or four arena tabs and moves their views between a visible content sprite and a
 * parking sprite kept off the stage. A tab change runs from the bar through onTabChange and
 * showTab to place, which makes a view on first use and brings it back later. Data comes in
 * through the setData overloads, which hand it to the matching view if that exists and then hide
 * the loading sign. The chosen index lives in PkDataManager, so it outlasts the page.
 */
#include "client/ui/displays/pk/PkPage.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaChallenge.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/net/data/arena/ReportList.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/kuafu/KuaFuPkView.h"
#include "client/ui/displays/kuafu/ZhanBaoView.h"
#include "client/ui/displays/pk/ArenaRowParts.h"
#include "client/ui/displays/pk/PkListView.h"
#include "client/ui/displays/pk/PkPrizeListView.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Sprite.h"

namespace client::ui::displays::pk {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

// The order is shared with the cases in showTab and giveStoredData: 0 challenge list, 1 prizes, 2
// cross-server ladder, 3 reports. With the cross-server tabs hidden only the first two captions
// are used, so those two must stay in front.
constexpr const char* TAB_CAPTIONS[PkPage::TAB_COUNT] = {"txt_pk", "txt_prize", "txt_kuafu", "txt_zhanbao"};
// The content sits this far (stage pixels) under the tab bar's top.
constexpr float CONTENT_BELOW_TABS = 73;

// One holder serves the whole program, which lets rows reach the atlas through the static atlas()
// without knowing the page. It is filled in initUI and emptied in dispose.
PkPage::Atlas& sharedAtlas() {
    static PkPage::Atlas atlas;
    return atlas;
}

data::PkDataManager& pkData() { return *croe::GameHandle::getInstance().data().pkData; }

}  // namespace

PkPage::PkPage() : UIWindow(1), _parking(std::make_unique<engine::display::Sprite>()) {}

PkPage::~PkPage() = default;

const PkPage::Atlas& PkPage::atlas() { return sharedAtlas(); }

components::KLTitlePanel* PkPage::tabBar() const { return _tabs.get(); }
PkListView* PkPage::listView() const { return _list.get(); }
PkPrizeListView* PkPage::prizeView() const { return _prizes.get(); }
kuafu::KuaFuPkView* PkPage::kuafuView() const { return _kuafu.get(); }
kuafu::ZhanBaoView* PkPage::zhanBaoView() const { return _zhanBao.get(); }

void PkPage::initialize() {
    UIWindow::initialize();
    addAtlas(rowParts::ATLAS);
    loadAtlas();
    // The sign stays up until one of the setData overloads hides it.
    components::Loading::showLoading();
}

// Both conditions must hold, and a player not loaded yet counts as not qualified. With the feature
// open, level 24 gives two tabs and level 25 gives four.
bool PkPage::showsKuaFu() const {
    const auto& player = croe::GameHandle::getInstance().data().player;
    return data::PkDataManager::canOpenKuaFuPk() && player && player->level >= KUAFU_LEVEL;
}

int PkPage::tabCount() const { return showsKuaFu() ? TAB_COUNT : 2; }

// Gives -1 while the tab bar does not exist, so callers can tell that from tab 0.
int PkPage::selectedTab() const { return _tabs ? _tabs->selectIndex() : -1; }

void PkPage::initUI() {
    UIWindow::initUI();
    sharedAtlas() = getAtlas(rowParts::ATLAS);
    // The tab strip stands where the titled pages stand their panel.
    const float top = kit::titledPageTop();
    // The content is added first so that the bar can later be inserted at the content's own child
    // index, which puts the bar underneath it.
    auto& content = addChild(std::make_unique<engine::display::Sprite>());
    content.setY(top + CONTENT_BELOW_TABS);
    _content = &content;
    auto panel = std::make_unique<components::KLTitlePanel>();
    std::vector<components::KLTitlePanel::Item> items;
    items.reserve(std::size_t(tabCount()));
    for (int i = 0; i < tabCount(); ++i) items.push_back({TAB_CAPTIONS[i]});
    panel->setDataProvider(std::move(items));
    // The remembered tab may no longer be on offer: with index 3 stored and only two tabs shown,
    // the page falls back to tab 0.
    const int remembered = pkData().curPageIndex;
    panel->setSelectIndex(remembered < tabCount() ? remembered : 0);
    panel->setOnChangeFun([this] { onTabChange(); });
    panel->setY(top);
    // The bar lies beneath the content.
    _tabs = &addChildAt(std::move(panel), getChildIndex(content));
}

// Goes through the bar rather than calling showTab, so the highlighted tab and the view stay in
// step. An index out of range, or a call before initUI, does nothing.
void PkPage::selectTab(int index) {
    if (_tabs && index >= 0 && index < tabCount()) _tabs->setSelectIndex(index);
}

void PkPage::onTabChange() {
    // The callback is attached before _tabs is assigned, so a change reported in between finds the
    // reference empty and is ignored.
    if (_tabs) showTab(_tabs->selectIndex());
}

// The views out of sight wait, not disposed, in the page's parking holder; moving one back
// onto the stage counts as showing it again.
template <class View>
void PkPage::place(engine::core::NodeRef<View>& ref) {
    // There is no null check here because showTab has already made sure that the content exists.
    engine::display::Sprite& content = *_content.get();
    if (View* view = ref.get()) {
        // A view made earlier must be in the parking sprite at this point. That holds because
        // showTab empties the content into it before calling place, even when the same tab is
        // chosen again.
        auto owned = _parking->removeChild(*view);
        content.addChild(std::move(owned));
    } else {
        ref = &content.addChild(std::make_unique<View>());
    }
}

void PkPage::showTab(int index) {
    engine::display::Sprite* content = _content.get();
    if (!content) return;
    while (content->numChildren() > 0) _parking->addChild(content->removeChildAt(0));
    switch (index) {
        case 0:
            place(_list);
            break;
        case 1:
            place(_prizes);
            break;
        case 2:
            place(_kuafu);
            break;
        default:
            place(_zhanBao);
            break;
    }
    // Stored on each change, for initUI and createFromCache to read on the next visit.
    pkData().curPageIndex = index;
}

// Replays what the data center already holds through the same setData overloads that serve fresh
// replies. The From tag picks the overload, which matters because the arena and cross-server
// panels have the same type. Where nothing is stored, nothing is called.
void PkPage::giveStoredData(int index) {
    const auto& data = croe::GameHandle::getInstance().data();
    switch (index) {
        case 0:
            if (auto panel = data.get(ClientDataType::ARENA_PANEL_DATA))
                setData(kit::From<ClientDataType::ARENA_PANEL_DATA>{}, panel);
            break;
        case 1:
            if (auto score = data.get(ClientDataType::ARENA_SCORE))
                setData(kit::From<ClientDataType::ARENA_SCORE>{}, score);
            break;
        case 2:
            if (auto panel = data.get(ClientDataType::KUAFU_PK_PLAYER))
                setData(kit::From<ClientDataType::KUAFU_PK_PLAYER>{}, panel);
            break;
        default:
            if (auto list = data.get(ClientDataType::KUAFU_PK_ZHANBAO))
                setData(kit::From<ClientDataType::KUAFU_PK_ZHANBAO>{}, list);
            break;
    }
}

void PkPage::createFromCache() {
    // The index is checked against the tab count again, since the cross-server tabs may not be on
    // offer on this visit.
    const int index = pkData().curPageIndex < tabCount() ? pkData().curPageIndex : 0;
    if (_tabs) _tabs->setSelectIndex(index);
    UIWindow::createFromCache();
    // This comes last because setData passes data only to views that exist by then.
    giveStoredData(index);
}

void PkPage::setData(kit::From<ClientDataType::ARENA_PANEL_DATA>,
                     const std::shared_ptr<net::data::arena::ArenaPanel>& panel) {
    if (auto* view = _list.get()) view->setPanel(panel);
    components::Loading::hideLoading();
}

void PkPage::setData(kit::From<ClientDataType::ARENA_SCORE>,
                     const std::shared_ptr<net::data::arena::ArenaScore>& score) {
    if (auto* view = _prizes.get()) view->setScore(score);
    components::Loading::hideLoading();
}

void PkPage::setData(kit::From<ClientDataType::ARENA_JINJI_COUNT>,
                     const std::shared_ptr<net::data::arena::ArenaChallenge>& challenge) {
    // One count serves both ladders, so each of the two views that has been made is updated.
    if (auto* view = _list.get()) view->updateChallenge(*challenge);
    if (auto* view = _kuafu.get()) view->updateChallenge(*challenge);
    components::Loading::hideLoading();
}

void PkPage::setData(kit::From<ClientDataType::KUAFU_PK_PLAYER>,
                     const std::shared_ptr<net::data::arena::ArenaPanel>& panel) {
    if (auto* view = _kuafu.get()) view->setPanel(panel);
    components::Loading::hideLoading();
}

void PkPage::setData(kit::From<ClientDataType::KUAFU_PK_ZHANBAO>,
                     const std::shared_ptr<net::data::arena::ReportList>& reports) {
    if (auto* view = _zhanBao.get()) view->setReports(reports);
    components::Loading::hideLoading();
}

void PkPage::dispose() {
    sharedAtlas().reset();
    // Parked views are not children of the page, so the base dispose would not reach them through
    // its child list; they are released here.
    _parking->removeAllChildren();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::pk
