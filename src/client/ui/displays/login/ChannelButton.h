#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/TouchTap.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextField;
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::displays::login {

// One server of the server list: the button with the server's name and its badge. A tap
// (a touch that begins on it and ends without sliding more than 10 pixels sideways) is offered
// to the list, at most once per 2000 ms of this button.
class ChannelButton : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    // Returns whether the list took the tap; only a taken tap starts this button's 2000 ms.
    using OnTap = std::function<bool(const engine::codec::Json& entry)>;

    static constexpr std::int64_t TAP_GUARD_MS = 2000;
    static constexpr float SLIDE_LIMIT = 10;

    ChannelButton(engine::codec::Json entry, const Atlas& atlas, OnTap onTap);
    ~ChannelButton() override;

    const engine::codec::Json& data() const { return _data; }
    engine::display::TextField* caption() const { return _caption.get(); }
    // The badge picture's region name; empty without one.
    const std::string& badge() const { return _badgeName; }
    components::KLButton* body() const { return _body.get(); }

private:
    void touchEventHandle(engine::core::Event& event);
    void touchBtnHandler();

    engine::codec::Json _data;
    OnTap _onTap;
    std::string _badgeName;
    // A touch that ends exactly 10 pixels aside is still a tap.
    components::TouchTap _touch{SLIDE_LIMIT + 0.001f, SLIDE_LIMIT};
    // The app clock at the last taken tap; none before the first.
    std::optional<std::int64_t> _lastClickTime;
    engine::core::NodeRef<components::KLButton> _body;
    engine::core::NodeRef<engine::display::TextField> _caption;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::login
