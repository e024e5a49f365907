#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/ui/components/CellData.h"
#include "engine/ui/Control.h"

namespace engine::display {
class Image;
class Scale9Image;
class TextField;
}  // namespace engine::display

namespace client::ui::components {

// A square icon cell of 100 x 100 design pixels: an aptitude frame, the object's picture
// (usually a pool icon image that shows once its atlas has loaded), overlays, and optionally
// a caption under the square and a count badge in its bottom-right corner. It is built at
// once when its data is set and drawn flattened; a picture that arrives later redraws it.
// Only the parts it is given as touchable take touches.
class KLCell : public engine::ui::Control {
public:
    static constexpr std::uint32_t DEFAULT_TEXT_COLOR = 0x442E13;

    KLCell();
    ~KLCell() override;

    // Builds the cell from the record, replacing what an earlier record built; the very
    // record assigned last time changes nothing.
    void setData(std::shared_ptr<CellData> data);
    const std::shared_ptr<CellData>& data() const { return _data; }
    // Creates or replaces the caption under the frame. It shows as plain text.
    virtual void setText(std::string_view text);
    // Draws the count badge on the frame's bottom-right corner.
    void setCount(int n);
    // The colour and the gap (design points at 326 dpi) of a caption created afterwards.
    void setTextColor(std::uint32_t color) { color_ = color; }
    void setTextOffsetY(double offset) { _textOffsetY = offset; }

    // The frame's size; 0 without a frame.
    float cWidth() const override;
    float cHeight() const override;

    void dispose() override;

    engine::display::Image* bg() const { return _bg; }
    engine::display::Image* front() const { return _front; }
    engine::display::DisplayObject* icon() const { return _icon; }
    engine::display::TextField* textField() const { return _text; }
    engine::display::Scale9Image* numBg() const { return _numBg; }
    engine::display::TextField* numTxt() const { return _numTxt; }

protected:
    // Lays the record's parts out (the centred layout below); the skill cells lay theirs out
    // in their own way.
    virtual void layoutData(CellData& data);
    // Frame at (0, 0) scaled by the UI scale; front and icon centred on it (whole pixels),
    // or at 5 design pixels without a frame; the overlays centred on the icon.
    void layoutCentred(CellData& data);
    // Removes and disposes one of our own parts and clears the pointer.
    template <class T>
    void drop(T*& part) {
        dropPart(part);
        part = nullptr;
    }
    void dropPart(engine::display::DisplayObject* part);
    // A part scaled by the UI scale times `factor` and added on top.
    template <class T>
    T* addScaled(std::unique_ptr<T> part, float factor = 1) {
        if (!part) return nullptr;
        part->setScale(uiScale() * factor);
        return &addChild(std::move(part));
    }
    static float uiScale();
    // The fragment mask "mask_suipian" (touchable), centred on the frame and added on top.
    engine::display::Image* addFragmentMask();
    // A caption field: box of w x h design pixels, bold, centred, plain text.
    std::unique_ptr<engine::display::TextField> makeCaption(std::string_view text, float w, float h, int size) const;
    // Removes the earlier badge and number.
    void dropBadge();

    engine::display::Image* _bg = nullptr;
    engine::display::Image* _front = nullptr;
    engine::display::DisplayObject* _icon = nullptr;
    engine::display::TextField* _text = nullptr;
    std::shared_ptr<CellData> _data;
    std::uint32_t color_ = DEFAULT_TEXT_COLOR;
    double _textOffsetY = 4;
    engine::display::Scale9Image* _numBg = nullptr;
    engine::display::TextField* _numTxt = nullptr;

private:
    void dropDataParts();

    engine::display::Image* _keyingMask = nullptr;
    engine::display::Image* _mask = nullptr;
    engine::display::Image* _keyingType = nullptr;
};

}  // namespace client::ui::components
