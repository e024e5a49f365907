#pragma once

namespace engine::display {
class DisplayObject;
class Tween;
}  // namespace engine::display

namespace client::ui::kit {

// Makes a tween take an object a distance of design pixels from where it stands now (across,
// down); a zero distance leaves that axis to the tween's other parts.
engine::display::Tween& moveBy(engine::display::Tween& tween, const engine::display::DisplayObject& object, float dx,
                               float dy);

}  // namespace client::ui::kit
