#include "client/ui/displays/setting/AboutPage.h"

#include "client/FontSize.h"
#include "client/GlobalVars.h"
#include "client/common/KLUtil.h"
#include "client/net/data/SwitchSetting.h"
#include "client/ui/GameUI.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Scale9Image.h"

namespace client::ui::displays::setting {

using engine::display::TextField;

AboutPage::AboutPage(float width, float height) {
    const float scale = static_cast<float>(utils::Constants::uiScale());
    const float w = width * scale, h = height * scale;
    if (auto bg = client::common::KLUtil::getScale9Image("listBg_none", GameUI::atlas_icon2(), {34, 34, 1, 1})) {
        bg->setSize(w, h);
        addChild(std::move(bg));
    }
    const float normal = static_cast<float>(FontSize::NORMAL());
    const float margin = 20 * scale;
    auto name = std::make_unique<TextField>(w - 2 * margin, normal * 1.5f, HEADING, welcome::UIConfig::COMMON_FONT,
                                            normal, welcome::UIConfig::COLOR_BLACK);
    name->setTouchable(false);
    name->setPosition(margin, margin);
    const float contentY = margin + name->height();
    _tfName = &addChild(std::move(name));
    const auto& setting = GlobalVars::setting();
    std::string group = setting && setting->qqQun ? *setting->qqQun : std::string();
    auto content = std::make_unique<TextField>(
        w - 2 * margin, std::max(0.0f, h - contentY - margin), std::move(group), welcome::UIConfig::COMMON_FONT,
        static_cast<float>(FontSize::LITTLE_SMALL()), welcome::UIConfig::COLOR_BLACK);
    // The group text is the server's: none of it is read as markup.
    content->setMarkup(false);
    content->setTouchable(false);
    content->setPosition(margin, contentY);
    _tfContent = &addChild(std::move(content));
}

AboutPage::~AboutPage() = default;

}  // namespace client::ui::displays::setting
