#include "client/croe/GameHandle.h"

#include <vector>

#include "client/Session.h"
#include "client/common/Debug.h"
#include "client/croe/HubUiHost.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/IUiHost.h"
#include "client/ui/UiStage.h"
#include "client/ui/kit/TakesKey.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/displays/pop/NoticeUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "engine/display/AssetCache.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/display/TextMarkup.h"
#include "engine/display/Utf8.h"
#include "engine/ui/PopUpManager.h"

namespace client::croe {

namespace {

constexpr float SYSTEM_NOTICE_MY = 200;

}  // namespace

GameHandle::GameHandle() = default;
GameHandle::~GameHandle() {
    if (_uiHost && &ui::IUiHost::get() == _uiHost.get()) ui::IUiHost::set(nullptr);
}

GameHandle& GameHandle::getInstance() {
    auto& held = Session::current().instances().gameHandle;
    if (!held) held = std::make_unique<GameHandle>();
    return *held;
}

void GameHandle::init(engine::display::DisplayObjectContainer& gameRoot) {
    _game = &gameRoot;
    data().initClientData(*this);
    if (!_uiHost) _uiHost = std::make_unique<HubUiHost>(*this);
    ui::IUiHost::set(_uiHost.get());
    std::unique_ptr<engine::display::DisplayObject> root =
        _hooks.createUi ? _hooks.createUi() : std::make_unique<client::ui::GameUI>();
    if (root) gameRoot.addChild(std::move(root));
}

game::dataCenter::DataCenter& GameHandle::data() {
    if (!_data) _data = std::make_unique<game::dataCenter::DataCenter>();
    return *_data;
}

ui::GameUI* GameHandle::ui() const { return ui::GameUI::current(); }

bool GameHandle::isLoading() const {
    return _hooks.isLoading ? _hooks.isLoading() : client::ui::components::Loading::isLoading();
}

bool GameHandle::removeOnePanel() const {
    return _hooks.removeOnePanel ? _hooks.removeOnePanel() : client::ui::common::ReturnPanelHandler::inst().removeOne();
}

void GameHandle::registerUiWithData(const std::string& key, ui::data::PageClass cla) {
    _dataRegisterDic[key].push_back(std::move(cla));
}

void GameHandle::pushStored(const std::string& uikey, UiData data, int delay) {
    if (delay <= 0 || !_timerSource) {
        dataToUI(uikey, data);
        return;
    }
    DelayCall& pending = _delayCall[uikey];
    // Replacing the connection cancels the earlier timer of the key.
    pending.timeId = engine::core::Connection{};
    pending.data = std::move(data);
    pending.timeId = _timerSource(delay, [this, uikey] {
        auto it = _delayCall.find(uikey);
        if (it == _delayCall.end()) return;
        UiData value = std::move(it->second.data);
        dataToUI(uikey, value);
    });
}

namespace {

// An open pop-up window of the class, as a window a manager opened shows it.
// The open pop-ups of a class, bottom first, held so that one may close while another takes.
std::vector<engine::core::NodeRef<ui::components::VJBaseControl>> openPopUps(const ui::data::PageClass& cla) {
    std::vector<engine::core::NodeRef<ui::components::VJBaseControl>> open;
    engine::ui::PopUpManager* layer = ui::components::KLPopUpManager::popUpLayer();
    if (!layer) return open;
    for (engine::display::DisplayObject* popUp : layer->popUps()) {
        auto* window = dynamic_cast<ui::components::VJBaseControl*>(popUp);
        if (window && !window->disposed() && cla.isInstance(*window)) open.emplace_back(window);
    }
    return open;
}

}  // namespace

void GameHandle::dataToUI(const std::string& uikey, const UiData& data) {
    // Erasing drops the key's timer: a pending push is replaced by this one.
    _delayCall.erase(uikey);
    this->data().saveClintData(uikey, data);
    auto it = _dataRegisterDic.find(uikey);
    if (it == _dataRegisterDic.end()) return;
    // By index: a screen may register more classes while it receives.
    const std::size_t count = it->second.size();
    for (std::size_t i = 0; i < count; ++i) {
        ui::GameUI* gameUi = ui();
        if (!gameUi) return;
        const ui::data::PageClass& cla = it->second[i];
        ui::components::VJBaseControl* screen = gameUi->uiCache().find(cla);
        if (screen && !screen->inStage()) continue;
        if (!screen) screen = gameUi->getUiFromStage(cla);
        if (screen) {
            if (auto* taker = dynamic_cast<const ui::kit::KeyTaker*>(screen)) taker->take(uikey, data);
            continue;
        }
        // Else every open pop-up of the class takes it (a window may be open over another of its kind).
        for (const auto& popUp : openPopUps(cla))
            if (auto* taker = dynamic_cast<const ui::kit::KeyTaker*>(popUp.get())) taker->take(uikey, data);
    }
}

ui::components::VJBaseControl* GameHandle::getUiFromCache(const ui::data::PageClass& cla) const {
    ui::GameUI* gameUi = ui();
    return gameUi ? &gameUi->uiCache().getUiFromCache(cla) : nullptr;
}

ui::components::VJBaseControl* GameHandle::getUiFromStage(const ui::data::PageClass& cla) const {
    ui::GameUI* gameUi = ui();
    return gameUi ? gameUi->getUiFromStage(cla) : nullptr;
}

void GameHandle::onMessagePubNotice(std::shared_ptr<net::data::message::MessageChat> message) {
    if (!message) return;
    using ui::displays::pop::NoticeUI;
    if (auto* strip = dynamic_cast<NoticeUI*>(getUiFromCache(NoticeUI::pageClass())))
        strip->addNotice(std::move(message));
}

std::string GameHandle::replyNoticeText(const std::string& content) {
    const std::string plain = engine::display::TextMarkup::plain(content);
    std::size_t at = 0;
    for (std::size_t count = 0; at < plain.size() && count < REPLY_NOTICE_LIMIT; ++count)
        engine::display::Utf8::next(plain, at);
    return at < plain.size() ? plain.substr(0, at) + "…" : plain;
}

void GameHandle::addReplyNotice(const std::string& content) { addSystemNotice(replyNoticeText(content)); }

void GameHandle::addSystemNotice(const std::string& content) {
    if (content.empty() || !_hooks.createSystemNotice) return;
    engine::display::Stage* stage = ui::UiStage::get();
    if (!stage) return;
    std::unique_ptr<engine::display::DisplayObject> view = _hooks.createSystemNotice(content);
    if (!view) return;
    view->setMy(SYSTEM_NOTICE_MY);
    engine::display::DisplayObject& shown = stage->addChild(std::move(view));
    // A notice often answers a tap in a window: it floats above the open windows (the pop-up
    // layer rises over whatever reaches the stage), below the busy overlay.
    engine::ui::PopUpManager* popUps = engine::ui::PopUpManager::instance();
    if (!popUps || popUps->layer().parent() != stage) return;
    const int layer = stage->getChildIndex(popUps->layer());
    if (stage->getChildIndex(shown) < layer) stage->setChildIndex(shown, layer);
}

PopNoticeWindow* GameHandle::addPopNoticeWindow(const std::string& title, const std::string& text,
                                                std::function<void()> confirm, int type) {
    engine::display::DisplayObjectContainer* root = _game.get();
    if (!root) return nullptr;
    return &root->addChild(std::make_unique<PopNoticeWindow>(title, text, std::move(confirm), type));
}

void GameHandle::addLog(const std::string& log) { common::Debug::fmTrace("Log:" + log); }

void GameHandle::gc(bool force) {
    if (force && _gcCount >= gcRequryTimes) {
        common::Debug::fmTrace("系统强制GC");
        // Textures live while someone holds them; the cache lets go of the entries whose
        // texture nobody holds any more. Nothing in use is touched, and it cannot fail.
        engine::display::AssetCache::instance().purge();
        ++_forcedCollections;
        _gcCount = 0;
        return;
    }
    ++_gcCount;
}

}  // namespace client::croe
