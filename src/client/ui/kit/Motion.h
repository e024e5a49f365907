#pragma once

namespace engine::display {
class DisplayObject;
class Tween;
}  // namespace engine::display

namespace client::ui::kit {

class Builder;
struct Place;

// Makes a tween take an object a distance of design pixels from where it stands now (across,
// down); a zero distance leaves that axis to the tween's other parts.
engine::display::Tween& moveBy(engine::display::Tween& tween, const engine::display::DisplayObject& object, float dx,
                               float dy);
// Makes a tween take an object to a place of a builder's box, where Builder::moveTo would put
// it at once; an axis on which the object stands there already is left to the tween's other
// parts.
engine::display::Tween& moveTo(engine::display::Tween& tween, const Builder& builder,
                               engine::display::DisplayObject& object, const Place& where);

}  // namespace client::ui::kit
