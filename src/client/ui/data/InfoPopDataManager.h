#pragma once

#include <memory>

#include "engine/core/NodeRef.h"

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display
namespace client::net::data::player {
class TiliRecoverRes;
}  // namespace client::net::data::player
namespace client::ui::displays::pop {
class InfoPopWindow;
}  // namespace client::ui::displays::pop

namespace client::ui::data {

// Opens the player information window: a tap on the top bar asks the server for the stamina
// and energy recovery times, and the reply opens the window unless one is open already.
class InfoPopDataManager {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    InfoPopDataManager();
    ~InfoPopDataManager();
    InfoPopDataManager(const InfoPopDataManager&) = delete;
    InfoPopDataManager& operator=(const InfoPopDataManager&) = delete;

    void requestTiliRecoverQuery();
    void onTiliRecoverRes(std::shared_ptr<net::data::player::TiliRecoverRes> res);
    displays::pop::InfoPopWindow* pop() const;

    // The top bar's atlas, for the window's VIP badge; the top bar owns it.
    Atlas _atlas;

private:
    engine::core::NodeRef<displays::pop::InfoPopWindow> _pop;
};

}  // namespace client::ui::data
