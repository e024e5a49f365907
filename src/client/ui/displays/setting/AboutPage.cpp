/*
 * Builds the whole about view in its constructor: a background over the full size, a heading line,
 * and the group text in the space that remains below it.
 */
#include "client/ui/displays/setting/AboutPage.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/GlobalVars.h"
#include "client/net/data/SwitchSetting.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::setting {

namespace {

constexpr float MARGIN = 20;

}  // namespace

AboutPage::AboutPage(float width, float height) {
    const kit::Builder about(*this, GameUI::atlas_icon2(), _subscriptions, {0, 0, width, height});
    about.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1}, about.fill());
    // Both texts share this inset box, and the heading takes one line height off its top.
    const kit::Box text = about.fill({.top = MARGIN, .right = MARGIN, .bottom = MARGIN, .left = MARGIN});
    const kit::TextStyle heading{.size = float(FontSize::NORMAL())};
    const float headingHeight = kit::styles::lineHeight(heading);
    _tfName = &about.text(HEADING, {text.x, text.y, text.width, headingHeight}, heading);
    const auto& setting = GlobalVars::setting();
    // The group text is the server's: none of it is read as markup.
    const kit::TextStyle group{.size = float(FontSize::LITTLE_SMALL()), .markup = false};
    const kit::Box below = kit::inset(text, {.top = headingHeight});
    // Without settings, or without a group text in them, the field is still made but stays empty,
    // so contentField() has something to return. The height is held at 0 because a page lower than
    // the margins and heading together would make it negative.
    _tfContent = &about.text(setting && setting->qqQun ? *setting->qqQun : std::string(),
                             {below.x, below.y, below.width, std::max(0.0f, below.height)}, group);
    _tfName->setTouchable(false);
    _tfContent->setTouchable(false);
}

AboutPage::~AboutPage() = default;

}  // namespace client::ui::displays::setting
