#include "client/ui/displays/login/ChannelButton.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/net/data/ArrivalClock.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/displays/login/ChannelList.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::login {

namespace {

float layoutScale() { return static_cast<float>(utils::Constants::uiScale()); }

std::string nameOf(const engine::codec::Json& entry) {
    const auto it = entry.find("name");
    if (it == entry.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

ChannelButton::ChannelButton(engine::codec::Json entry, const Atlas& atlas, OnTap onTap)
    : _data(std::move(entry)), _onTap(std::move(onTap)), _badgeName(ChannelList::badgeOf(_data)) {
    auto& body = addChild(components::KLCommonUI::getButton(atlas, "chanel_upSkin", "chanel_downSkin"));
    body.validateSize();
    _body = &body;
    const float width = body.cWidth();
    auto caption = std::make_unique<engine::display::TextField>(width, float(FontSize::H2()) * 1.6f, nameOf(_data),
                                                                welcome::UIConfig::COMMON_FONT, float(FontSize::H2()),
                                                                welcome::UIConfig::COLOR_BLACK, true);
    caption->setHAlign(engine::display::TextField::HAlign::CENTER);
    caption->setWordWrap(false);
    // Server names come from the service: shown as they are, never as markup.
    caption->setMarkup(false);
    caption->setTouchable(false);
    caption->setY(8 * layoutScale());
    _caption = &addChild(std::move(caption));
    if (!_badgeName.empty())
        if (auto badge = ::client::common::KLUtil::getImage(_badgeName, atlas)) {
            const float badgeWidth = badge->width() * layoutScale();
            badge->setScale(layoutScale());
            badge->setTouchable(false);
            badge->setX(width - badgeWidth);
            addChild(std::move(badge));
        }
    _subscriptions +=
        addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& e) { touchEventHandle(e); });
}

ChannelButton::~ChannelButton() = default;

void ChannelButton::touchEventHandle(engine::core::Event& event) {
    auto* touch = dynamic_cast<engine::display::TouchEvent*>(&event);
    if (touch && _touch.handle(*touch, *this)) touchBtnHandler();
}

void ChannelButton::touchBtnHandler() {
    const std::int64_t now = net::data::ArrivalClock::nowMs();
    if (_lastClickTime && now - *_lastClickTime < TAP_GUARD_MS) return;
    if (_onTap && _onTap(_data)) _lastClickTime = now;
}

}  // namespace client::ui::displays::login
