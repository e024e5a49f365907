#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/Panel.h"

namespace engine::core {
class Subscriptions;
}
namespace engine::display {
class TextureAtlas;
}
namespace engine::ui {
class Button;
}

namespace client::welcome {

// The start-up screen's new-package pop-up: the background, the title, the notice with the
// package address, and OK alone (an address to open) or cancel and OK (no address: update or
// go on), from its own top left. The buttons' handlers are connected through the screen's
// subscriptions.
class VersionPagePopup : public ui::kit::Panel {
public:
    static constexpr const char* TEXT_TITLE = "发现新包";
    static constexpr const char* TEXT_NOTICE = "游戏有新包，请到官网下载";
    // Where its owner stands it: centred on the stage, this far (design pixels) above the middle.
    static constexpr float ABOVE_MIDDLE = 100;

    VersionPagePopup(const std::shared_ptr<const engine::display::TextureAtlas>& atlas, const std::string& downloadUrl,
                     engine::core::Subscriptions& subscriptions, std::function<void()> onOk,
                     std::function<void()> onCancel);

    // Its size in design pixels: its background's.
    const ui::kit::Size& size() const { return _size; }
    engine::ui::Button* okButton() const { return _ok; }
    // Null in the one-button layout.
    engine::ui::Button* cancelButton() const { return _cancel; }

private:
    ui::kit::Size _size;
    // Our own children, removed only with the whole pop-up.
    engine::ui::Button* _ok = nullptr;
    engine::ui::Button* _cancel = nullptr;
};

}  // namespace client::welcome
