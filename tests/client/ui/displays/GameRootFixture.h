#pragma once

#include "../UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "engine/display/Sprite.h"
#include "engine/ui/PopUpManager.h"

namespace uitest {

// The UI fixture with the game started: the hub's game root on the stage, the page system under
// it with its shared atlases loaded, and the floating notices recorded.
class GameRootFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        writeSharedAtlases();
        client::croe::GameHandle::Hooks hooks;
        hooks.createUi = [] { return std::make_unique<client::ui::GameUI>(); };
        hooks.createSystemNotice = [this](const std::string& text) {
            notices.push_back(text);
            return std::make_unique<engine::display::Sprite>();
        };
        client::croe::GameHandle::getInstance().setHooks(std::move(hooks));
        root = &stage->addChild(std::make_unique<engine::display::Sprite>());
        client::croe::GameHandle::getInstance().init(*root);
        turns(int(client::ui::GameUI::sharedAtlases().size()) + 1);
    }

    template <class W>
    W& open(std::unique_ptr<W> window) {
        return *dynamic_cast<W*>(client::ui::components::KLPopUpManager::addPopUp(std::move(window)));
    }
    std::size_t openCount() { return client::ui::components::KLPopUpManager::popUpLayer()->popUpCount(); }

    engine::display::Sprite* root = nullptr;  // the game root
    std::vector<std::string> notices;
};

}  // namespace uitest
