#pragma once

#include <array>
#include <memory>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class TextureAtlas;
}

namespace client::skills::biping {

class XueTiaoItem;

// The contest's bar pair: the centre mark with team 1's mp and hp bars reaching left of it
// and team 2's right. Values are percentages; one outside 0..100 is ignored, and the bars
// redraw only when a value changes. The atlas stays the resource set's.
class XueTiao : public engine::display::Sprite {
public:
    explicit XueTiao(const std::shared_ptr<const engine::display::TextureAtlas>& atlas);

    int mp1() const { return _values[0]; }
    int hp1() const { return _values[1]; }
    int mp2() const { return _values[2]; }
    int hp2() const { return _values[3]; }
    void setMp1(int value) { set(0, value); }
    void setHp1(int value) { set(1, value); }
    void setMp2(int value) { set(2, value); }
    void setHp2(int value) { set(3, value); }
    // The drawn bars: the blue and red bar of team 1, then of team 2.
    XueTiaoItem* bar(int index) const;

private:
    void set(int index, int value);

    std::array<int, 4> _values{100, 100, 100, 100};
    std::array<engine::core::NodeRef<XueTiaoItem>, 4> _bars;
};

}  // namespace client::skills::biping
