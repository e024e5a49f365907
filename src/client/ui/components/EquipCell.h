#pragma once

#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextField;
class Texture;
}  // namespace engine::display
namespace client::ui::kit {
class Builder;
}

namespace client::ui::components {

// The square slot cell of a member page: a background, a slot label, the item's icon, its name
// below, a level badge, a refine badge and an optional overlay. It only draws; its owner listens
// to its touches, fills it and empties it with reset() before filling it for another member.
class EquipCell : public engine::display::Sprite {
public:
    using Texture = std::shared_ptr<const engine::display::Texture>;
    // The side of the cell's square, in design pixels.
    static constexpr float SIDE = 100;

    EquipCell();
    ~EquipCell() override;

    void setBackground(const Texture& texture);
    void setLabel(const Texture& texture);
    // Centres the icon in the square; the previous icon goes.
    void setIcon(std::unique_ptr<engine::display::DisplayObject> icon);
    engine::display::DisplayObject* icon() const { return _item.get(); }
    void setText(const std::string& text);
    std::string text() const;
    void setLevel(int level, int aptitude);
    void setJingLian(int refineLevel, int aptitude);
    // Null removes the overlay.
    void setMask(const Texture& texture);
    bool hasMask() const { return static_cast<bool>(_mask); }
    bool hasJingLian() const { return static_cast<bool>(_jinglianBg); }
    std::string levelText() const;
    void reset();

    int type() const { return _type; }
    void setType(int type) { _type = type; }
    int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    int state() const { return _state; }
    void setState(int state) { _state = state; }
    // The record behind the icon; the cell never reads it.
    std::shared_ptr<const void> data() const { return _data; }
    void setData(std::shared_ptr<const void> data) { _data = std::move(data); }

    // The background's size, or the square while there is none (stage pixels).
    float cWidth() const override;
    float cHeight() const override;

private:
    // A builder over the cell's square.
    kit::Builder square();
    void lift(engine::display::DisplayObject* object);

    engine::core::NodeRef<engine::display::Image> _bg;
    engine::core::NodeRef<engine::display::Image> _label;
    int _type = -1;
    engine::core::NodeRef<engine::display::TextField> _txt;
    engine::core::NodeRef<engine::display::DisplayObject> _item;
    int _index = -1;
    std::shared_ptr<const void> _data;
    engine::core::NodeRef<engine::display::Image> _lvBg;
    engine::core::NodeRef<engine::display::TextField> _lvTxt;
    engine::core::NodeRef<engine::display::Image> _jinglianBg;
    int _state = -1;
    engine::core::NodeRef<engine::display::Image> _mask;
    // The background and the label while an icon covers them.
    std::unique_ptr<engine::display::Image> _bgOut;
    std::unique_ptr<engine::display::Image> _labelOut;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::components
