/*
 * Hosts one chat view at a time under a tab strip and keeps what must outlast a tab change: the
 * loudspeaker record, the seconds left of the cooldown and its timer. initialize() loads the
 * atlases, initUI() builds the strip, and onTabChange() replaces the view and hands it the kept
 * state. New data comes in through the setData() overloads, and the timer drives runTime(), which
 * passes each step on to the current view.
 */
#include "client/ui/displays/chat/ChatPage.h"

#include <vector>

#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/data/MessageDataManager.h"
#include "client/ui/displays/chat/FamilyChatView.h"
#include "client/ui/displays/chat/SystemChatView.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Tabs.h"
#include "client/ui/kit/TitledBoard.h"

namespace client::ui::displays::chat {

namespace {

using data::MessageDataManager;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }

constexpr float TABS_TOP = 10;
constexpr float VIEW_TOP = 90;

}  // namespace

ChatPage::ChatPage() : UIWindow(1) {
    addAtlas(ATLAS);
    addAtlas(TAB_ATLAS);
}

ChatPage::~ChatPage() = default;

// Null as well when the page found on the stage is of another type.
ChatPage* ChatPage::onStage() {
    static const auto page = data::PageClass::of<ChatPage>("ChatPage");
    return dynamic_cast<ChatPage*>(croe::GameHandle::getInstance().getUiFromStage(page));
}

ChatView* ChatPage::view() const { return _view.get(); }

// Asked while the strip is built in initUI(); a later change of familyId does not add or remove a
// tab.
bool ChatPage::hasGuildTab() const { return centre().familyId > 0; }

void ChatPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void ChatPage::initUI() {
    UIWindow::initUI();
    const kit::Box board = kit::board(title::TitleInfoUI::bottom());
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions, board);
    // The view fills the board below the tabs: a board at y 100, 700 high, gives a view at 190
    // that is 610 high, ending at the board's foot.
    _viewTop = board.y + VIEW_TOP;
    _viewHeight = board.height - VIEW_TOP;
    // The position in this list is the tab number that onTabChange() receives, so the order has to
    // agree with WORLD and FAMILY.
    std::vector<kit::Look> looks{kit::looks::skinned("btn_tab1_up", "btn_tab1_down", "txt_chat")};
    if (hasGuildTab()) looks.push_back(kit::looks::skinned("btn_tab1_up", "btn_tab1_down", "txt_familychat"));
    for (kit::Look& look : looks) look.icons = getAtlas(TAB_ATLAS);
    // chatIndex remembers the last tab, but a player without a guild has no second tab and starts
    // on the world chat whatever is remembered.
    const int first = hasGuildTab() && centre().manager<MessageDataManager>().chatIndex == MessageDataManager::FAMILY
                          ? MessageDataManager::FAMILY
                          : MessageDataManager::WORLD;
    _tabs = &page.tabs(kit::at(10, TABS_TOP),
                       {.looks = looks, .gap = 5, .selected = first, .onChange = [this](int t) { onTabChange(t); }});
    // Made only when the page opens on the guild tab; after opening on the world chat, switching
    // tabs does not bring it up.
    if (first == MessageDataManager::FAMILY) {
        kit::Look back{.up = "btn_backfamily_click", .down = "btn_backfamily_clicked", .skins = page.atlas()};
        _back = &page.button(back, kit::topRight(-20, TABS_TOP), [] {
            if (GameUI* ui = GameUI::current()) ui->swapPage(data::FamilyDataManager::FAMILY_PAGE);
        });
    }
    centre().manager<MessageDataManager>().requestChatItem();
    // Comes last because it relies on the view's position and height and sets the back button's
    // visibility.
    onTabChange(first);
}

void ChatPage::selectTab(int tab) {
    if (auto* strip = _tabs.get()) strip->select(tab);
    onTabChange(tab);
}

// Builds a fresh view even for the tab already shown.
void ChatPage::onTabChange(int tab) {
    if (auto* old = _view.get()) removeChild(*old, true);
    _view = nullptr;
    _tab = tab;
    centre().manager<MessageDataManager>().chatIndex = tab;
    std::unique_ptr<ChatView> view;
    if (tab == MessageDataManager::FAMILY)
        view = std::make_unique<FamilyChatView>(getAtlas(ATLAS), _chatItem, _viewHeight);
    else
        view = std::make_unique<SystemChatView>(getAtlas(ATLAS), _chatItem, _viewHeight);
    auto& shown = addChild(std::move(view));
    const kit::Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    stage.moveTo(shown, kit::at(0, _viewTop));
    _view = &shown;
    shown.createChatList();
    // A new view starts with its send button on. With 3 seconds left, timego(3) turns it off
    // again, so changing tabs does not get round the cooldown.
    if (_timeLeft > 0) {
        _cooldown =
            common::TimerManager::getInstance().add(common::TimerCallback::bind<&ChatPage::runTime>(this), true, 10);
        shown.timego(_timeLeft);
    }
    if (auto* back = _back.get()) back->setVisible(tab == MessageDataManager::FAMILY);
}

// The record is kept on either tab, and the next view gets it through its constructor; a guild
// view already shown is not updated.
void ChatPage::setData(kit::From<Keys::CHAT_ITEM>, const std::shared_ptr<net::data::message::MessageChatItem>& item) {
    _chatItem = item;
    if (auto* view = _view.get(); view && _tab == MessageDataManager::WORLD) view->updateLaBa(_chatItem);
}

// The lines passed in are not used: the view reads its channel's list from the manager.
void ChatPage::setData(kit::From<Keys::CHAT_LIST>, const std::shared_ptr<data::ChatLines>&) {
    if (auto* view = _view.get()) view->createChatList();
}

void ChatPage::timeGo() {
    _timeLeft = COOLDOWN_SECONDS;
    if (auto* view = _view.get()) view->timego(_timeLeft);
    _cooldown =
        common::TimerManager::getInstance().add(common::TimerCallback::bind<&ChatPage::runTime>(this), true, 10);
}

// From 5, five calls show 4, 3, 2, 1 and 0; the sixth finds 0, stops the timer and gives the send
// button back.
void ChatPage::runTime() {
    if (_timeLeft == 0) {
        _cooldown.disconnect();
        if (auto* view = _view.get()) view->runtime();
        return;
    }
    --_timeLeft;
    if (auto* view = _view.get()) view->updateTxt(_timeLeft);
}

// The timer is bound to this page, so it is cut off before the page is torn down.
void ChatPage::dispose() {
    _cooldown.disconnect();
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::chat
