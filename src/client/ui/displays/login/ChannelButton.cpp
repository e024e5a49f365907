/*
 * Builds a server button from a JSON entry and turns touches on it into guarded calls to the
 * owner. The constructor lays out body, caption and badge in that order, since each later piece
 * needs a size found earlier. A touch event passes through the tap detector and then a time guard
 * before the owner is asked. The owner's answer decides whether the guard starts again.
 */
#include "client/ui/displays/login/ChannelButton.h"

#include "client/FontSize.h"
#include "client/net/data/ArrivalClock.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/displays/login/ChannelList.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TextBounds.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::login {

namespace {

// The name's distance from the button's top.
constexpr float CAPTION_TOP = 8;

// A name that is not text is shown in its JSON form, so the number 12 reads "12"; a missing name
// gives an empty caption.
std::string nameOf(const engine::codec::Json& entry) {
    const auto it = entry.find("name");
    if (it == entry.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

// The badge is looked up in _data because entry has already been moved from. This relies on _data
// being declared before _badgeName, as members are initialised in declaration order.
ChannelButton::ChannelButton(engine::codec::Json entry, const Atlas& atlas, OnTap onTap)
    : _data(std::move(entry)), _onTap(std::move(onTap)), _badgeName(ChannelList::badgeOf(_data)) {
    auto& body = addChild(components::KLCommonUI::getButton(atlas, "chanel_upSkin", "chanel_downSkin"));
    // The size is settled before it is read, because the caption's width and the badge's corner
    // are computed from it.
    body.validateSize();
    _body = &body;
    const kit::Size size = kit::Builder::sizeOf(body);
    const kit::Builder build(*this, atlas, _subscriptions, {0, 0, size.width, size.height});
    // Server names come from the service: shown as they are, never as markup.
    const kit::TextStyle caption{.size = float(FontSize::H2()),
                                 .bold = true,
                                 .hAlign = engine::display::TextField::HAlign::CENTER,
                                 .wordWrap = false,
                                 .markup = false};
    // A badge on the top-right corner would cover the name's end: the name is centred in what
    // the badge leaves free of the button's width.
    const float badgeWidth = _badgeName.empty() ? 0 : build.regionSize(_badgeName).width;
    // On a button 200 wide with a badge 40 wide, the name is centred in the first 160.
    auto& name =
        build.text(nameOf(_data), {0, CAPTION_TOP, size.width - badgeWidth, kit::fontHeight(caption) * 1.6f}, caption);
    // The caption takes no touches itself, so it does not get in the way of the button under it.
    name.setTouchable(false);
    _caption = &name;
    if (!_badgeName.empty())
        if (auto* badge = build.image(_badgeName, kit::topRight())) badge->setTouchable(false);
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
    // After a tap taken at 1000 ms, taps up to 2999 are dropped and one at 3000 is offered again.
    // Dropped taps do not extend the wait.
    if (_lastClickTime && now - *_lastClickTime < TAP_GUARD_MS) return;
    // A refused tap leaves the time alone, so the user can try again at once. The member is
    // written after the callback returns, so a callback that takes the tap must not destroy the
    // button before returning.
    if (_onTap && _onTap(_data)) _lastClickTime = now;
}

}  // namespace client::ui::displays::login
