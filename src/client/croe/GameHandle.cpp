#include "client/croe/GameHandle.h"

#include "client/croe/PopNoticeWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/display/DisplayObjectContainer.h"

namespace client::croe {

namespace {

GameHandle::Hooks& storedHooks() {
    static GameHandle::Hooks hooks;
    return hooks;
}

engine::core::NodeRef<engine::display::DisplayObjectContainer>& root() {
    static engine::core::NodeRef<engine::display::DisplayObjectContainer> game;
    return game;
}

}  // namespace

void GameHandle::setHooks(Hooks hooks) { storedHooks() = std::move(hooks); }
const GameHandle::Hooks& GameHandle::hooks() { return storedHooks(); }

void GameHandle::init(engine::display::DisplayObjectContainer& gameRoot) {
    root() = &gameRoot;
    if (!storedHooks().createUi) return;
    if (auto ui = storedHooks().createUi()) gameRoot.addChild(std::move(ui));
}

bool GameHandle::isLoading() { return storedHooks().isLoading && storedHooks().isLoading(); }

bool GameHandle::removeOnePanel() { return storedHooks().removeOnePanel && storedHooks().removeOnePanel(); }

PopNoticeWindow* GameHandle::addPopNoticeWindow(const std::string& title, const std::string& text,
                                                std::function<void()> confirm) {
    engine::display::DisplayObjectContainer* game = root().get();
    if (!game) return nullptr;
    return &game->addChild(std::make_unique<PopNoticeWindow>(title, text, std::move(confirm)));
}

void GameHandle::reset() {
    storedHooks() = {};
    root().reset();
}

}  // namespace client::croe
