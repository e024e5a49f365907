#pragma once

#include <map>
#include <string>
#include <vector>

#include "../UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/NoticeDataManager.h"
#include "client/ui/displays/pop/NoticeHooks.h"
#include "client/ui/displays/pop/NoticeUI.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace uitest {

// The game's hub and page system on a headless stage, with the notices joined as the game
// root joins them, and every atlas the notices, windows and settings use (4 x 4 regions).
class NoticeFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const std::map<std::string, std::vector<std::string>> regions = {
            {"ui_icon",
             {"kuangkuang", "radio_big", "radio_big_selected", "btn_red_big", "btn_red_big_down", "btn_yellow_big",
              "btn_yellow_big_down", "icon_gold", "icon_silver", "btn_tab"}},
            {"ui_icon2", {"listBg_none"}},
            {"ui_icon3", {"btn_back", "btn_back_down"}},
            {"ui_popupwindow",
             {"popup_bg", "contentSkin", "btn_close_upskin", "btn_close_downskin", "text_ok", "text_ok_down",
              "text_close", "text_close_down", "text_level_up"}},
            {"ui_title", {"notice_bg", "notice_bg_right"}},
            {"ui_setting", {"txt_setting", "txt_about", "txt_help", "weixin_up", "weixin_down", "weixin_skin"}},
            {"ui_bag", {"bg"}},
            {"ui_tab", {"pk_bg"}},
            {"ui_bg_1", {"bg"}},
        };
        for (const auto& shared : client::ui::GameUI::sharedAtlases())
            if (!regions.count(shared.name)) writeAtlas(shared.name, {"placeholder"});
        for (const auto& [name, list] : regions) writeAtlas(name, list);
        hub().setTimerSource([this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        beforeInit();
        client::ui::displays::pop::NoticeHooks::install(hub());
        root = &stage->addChild(std::make_unique<engine::display::Sprite>());
        hub().init(*root);
        turns(int(client::ui::GameUI::sharedAtlases().size()) + 4);
        ASSERT_NE(client::ui::GameUI::atlas_icon(), nullptr);
    }
    void TearDown() override {
        // The strip's idle job and the windows go with the session; the page system first.
        if (auto* r = root.get()) r->removeFromParent(true);
        turns(1);
        UiFixture::TearDown();
    }

    // Runs before the game root starts (players and files the start-up reads).
    virtual void beforeInit() {}

    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    static client::ui::data::NoticeDataManager& notices() { return *hub().data().noticeData; }
    static client::ui::GameUI& gameUi() { return *client::ui::GameUI::current(); }
    static client::ui::displays::pop::NoticeUI* strip() {
        return dynamic_cast<client::ui::displays::pop::NoticeUI*>(
            hub().getUiFromCache(client::ui::displays::pop::NoticeUI::pageClass()));
    }

    engine::core::NodeRef<engine::display::Sprite> root;
};

}  // namespace uitest
