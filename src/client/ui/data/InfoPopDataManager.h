#pragma once

#include <memory>

#include "client/ui/kit/OpenKey.h"
#include "engine/core/InterfaceRef.h"

namespace engine::display {
class DisplayObject;
class TextureAtlas;
}  // namespace engine::display
namespace client::net::data::player {
class TiliRecoverRes;
}  // namespace client::net::data::player
namespace client::ui::components {
class VJBaseControl;
}  // namespace client::ui::components

namespace client::ui::data {

// Behind a tap on the top bar: asks the server for the stamina and energy recovery times and
// opens the player information window with the reply. At most one window is open at a time;
// a reply that arrives while one is open is dropped.
class InfoPopDataManager {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    // The player information window: the top bar's atlas and the recovery times (its row is in
    // the window table).
    struct Info {
        Atlas atlas;
        std::shared_ptr<net::data::player::TiliRecoverRes> res;
    };
    static constexpr kit::OpenKey<Info> INFO_WINDOW{"INFO_WINDOW"};

    InfoPopDataManager();
    ~InfoPopDataManager();

    // The atlas handed to the window; the top bar sets it to its own before each query.
    Atlas _atlas;

    // Player module, recovery query, with an empty payload.
    void requestTiliRecoverQuery();
    void onTiliRecoverRes(std::shared_ptr<net::data::player::TiliRecoverRes> res);

    // The open window, or null once it has left the screen (by any way).
    engine::display::DisplayObject* pop() const;

private:
    engine::core::InterfaceRef<components::VJBaseControl> _pop;
};

}  // namespace client::ui::data
