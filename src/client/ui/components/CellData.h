#pragma once

#include <memory>

namespace engine::display {
class DisplayObject;
class Image;
}  // namespace engine::display

namespace client::ui::components {

// What an icon cell is built from. Each part is optional; the cell takes the display parts
// over when the record is assigned (the record keeps only its numbers afterwards).
struct CellData {
    std::unique_ptr<engine::display::Image> bg;            // the frame, which sizes the cell
    std::unique_ptr<engine::display::Image> front;         // centred on the frame, under the icon
    std::unique_ptr<engine::display::DisplayObject> icon;  // the object's picture
    std::unique_ptr<engine::display::Image> keyingMask;    // overlays centred on the icon
    std::unique_ptr<engine::display::Image> mask;
    std::unique_ptr<engine::display::Image> keyingType;
    int aptitude = 0;  // read by the skill cells
    int fruitType = 0;

    CellData();
    ~CellData();
    CellData(CellData&&) noexcept;
    CellData& operator=(CellData&&) noexcept;
};

}  // namespace client::ui::components
