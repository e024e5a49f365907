#pragma once

#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display

namespace client::skills::biping {

// One bar of the contest's bar pair: its atlas region at natural size, vertically centred on
// the origin, running rightward (leftward, mirrored, when reversed) and cut to value percent
// of its length from the origin.
class XueTiaoItem : public engine::display::Sprite {
public:
    static constexpr const char* TYPE_RED = "xue";
    static constexpr const char* TYPE_BLUE = "daoli";
    static constexpr const char* TYPE_GREY = "tiao";

    XueTiaoItem(const std::string& type, const std::shared_ptr<const engine::display::TextureAtlas>& atlas);

    int value() const { return _value; }
    void setValue(int value);
    bool reverse() const { return _reverse; }
    void setReverse(bool reverse);

private:
    void draw();

    engine::core::NodeRef<engine::display::Image> _picture;
    int _value = 100;
    bool _reverse = false;
};

}  // namespace client::skills::biping
