/*
 * Gives widget tests a stage with working textures: it sets the screen size, writes small atlases
 * to disk, loads them through a Probe on the stage and stores two in GameUI's shared slots.
 * Widgets read those slots and the layout ratio, so they must be built after SetUp() has finished.
 */
#pragma once

#include <string>
#include <vector>

#include "../UiFixture.h"
#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"

namespace uitest {

// The widgets' atlases loaded for real (4 x 4 pixel regions) and installed as the shared ones,
// at a layout scale of 1.5.
class WidgetFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Both sizes are assigned before the refresh, which derives the ratio from them.
        client::utils::Constants::StageWidth = 960;
        client::utils::Constants::StageHeight = 1440;
        client::utils::Constants::refreshRatioScreen();
        std::vector<std::string> icons = {
            "head_1",      "head_2",         "head_3",        "head_4",         "head_5",    "yinbi",
            "yinbi_s",     "yinbi_b",        "yuanbao",       "yuanbao_l",      "yuanbao_b", "yuanbao_la",
            "btn_tab",     "btn_tab1_up",    "btn_tab1_down", "icon_libao",     "icon_soul", "mask_suipian",
            "keying_mask", "keying_hp_icon", "radio",         "radio_selected", "radio_big", "radio_big_selected",
            "radio_up",    "radio_down",     "disabled",      "icon_coin",      "up",        "down"};
        std::vector<std::string> digits;
        for (const char* prefix : {"hei_", "red_"})
            for (char d = '0'; d <= '9'; ++d) digits.push_back(std::string(prefix) + d);
        writePngAtlas("ui_icon", icons);
        writePngAtlas("ui_number", digits);
        writePngAtlas("ui_tab", {"pk_bg", "tab_a", "tab_b", "tab_c", "title"});
        auto& loader =
            stage->addChild(std::make_unique<Probe>(std::vector<std::string>{"ui_icon", "ui_number", "ui_tab"}));
        // Loading needs frames to complete; getAtlas() is called only after they have passed.
        turns(3);
        icon = loader.getAtlas("ui_icon");
        client::ui::GameUI::atlas_icon() = icon;
        client::ui::GameUI::atlas_number() = loader.getAtlas("ui_number");
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs with a
        // null atlas.
        ASSERT_TRUE(icon && client::ui::GameUI::atlas_number());
    }
    // Each call returns a new picture owned by the caller, ready to be moved into a skin setter.
    std::unique_ptr<engine::display::Image> image(const char* name) {
        return client::common::KLUtil::getImage(name, icon);
    }
    // Stage pixels of a 4 x 4 region at the layout scale.
    static constexpr float REGION = 6;

    std::shared_ptr<const engine::display::TextureAtlas> icon;
};

}  // namespace uitest
