#include "client/croe/GameHandle.h"

#include "client/Session.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/ui/GameUI.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/components/Loading.h"
#include "engine/core/NodeRef.h"
#include "engine/display/DisplayObjectContainer.h"

namespace client::croe {

namespace {

GameHandle::State& state() {
    auto& held = Session::current().instances().gameHandle;
    if (!held) held = std::make_unique<GameHandle::State>();
    return *held;
}

GameHandle::Hooks& storedHooks() { return state().hooks; }

engine::core::NodeRef<engine::display::DisplayObjectContainer>& root() { return state().root; }

}  // namespace

void GameHandle::setHooks(Hooks hooks) { storedHooks() = std::move(hooks); }
const GameHandle::Hooks& GameHandle::hooks() { return storedHooks(); }

void GameHandle::init(engine::display::DisplayObjectContainer& gameRoot) {
    root() = &gameRoot;
    std::unique_ptr<engine::display::DisplayObject> ui =
        storedHooks().createUi ? storedHooks().createUi() : std::make_unique<client::ui::GameUI>();
    if (ui) gameRoot.addChild(std::move(ui));
}

bool GameHandle::isLoading() {
    return storedHooks().isLoading ? storedHooks().isLoading() : client::ui::components::Loading::isLoading();
}

bool GameHandle::removeOnePanel() {
    return storedHooks().removeOnePanel ? storedHooks().removeOnePanel()
                                        : client::ui::common::ReturnPanelHandler::inst().removeOne();
}

PopNoticeWindow* GameHandle::addPopNoticeWindow(const std::string& title, const std::string& text,
                                                std::function<void()> confirm) {
    engine::display::DisplayObjectContainer* game = root().get();
    if (!game) return nullptr;
    return &game->addChild(std::make_unique<PopNoticeWindow>(title, text, std::move(confirm)));
}

}  // namespace client::croe
