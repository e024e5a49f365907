#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/ui/components/VJBaseControl.h"
#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"

namespace engine::display {}

namespace client::ui::components {

// A bar of a background skin and a fill skin with a text over it. Type 0 stretches the fill
// from its left edge; type 1 clips it. The background skin and the text size must be set before
// the bar first goes on the stage.
class KLProgressBar : public VJBaseControl {
public:
    static constexpr const char* FM_PROGRESS_BAR_LAYOUT = "KLProgressBarLayerOut";

    explicit KLProgressBar(int type = 0);
    ~KLProgressBar() override;

    void dispose() override;
    // The fill fraction; anything above 1 counts as 1.
    void setValue(double value);
    double value() const { return _value; }
    void setFillSkin(std::unique_ptr<engine::display::DisplayObject> skin);
    void setBgSkin(std::unique_ptr<engine::display::DisplayObject> skin);
    void setText(const std::string& label);
    void setFontColor(std::uint32_t color);
    void setTextSize(float size);
    void setPaddingLeft(float x);
    void setPaddingTop(float y);
    // "top", "center" or "bottom".
    void setTxtValign(const std::string& align);
    void setTextY(float y);
    void validateBar() { invalidate(FM_PROGRESS_BAR_LAYOUT); }

    engine::display::TextField* textField() const { return _text.get(); }
    engine::display::DisplayObject* fillSkin() const { return _fillSkin.get(); }
    engine::display::Sprite* fillLayer() const { return _fillSkinLayer.get(); }

protected:
    void initialize() override;
    void draw() override;

private:
    void placeSkin(engine::core::NodeRef<engine::display::DisplayObject>& slot,
                   std::unique_ptr<engine::display::DisplayObject> skin, engine::display::Sprite* layer);

    int _type;
    engine::core::NodeRef<engine::display::DisplayObject> _bgSkin;
    engine::core::NodeRef<engine::display::DisplayObject> _fillSkin;
    // Skins set before the bar is on the stage wait here.
    std::unique_ptr<engine::display::DisplayObject> _pendingBg;
    std::unique_ptr<engine::display::DisplayObject> _pendingFill;
    engine::core::NodeRef<engine::display::Sprite> _bgSkinLayer;
    engine::core::NodeRef<engine::display::Sprite> _fillSkinLayer;
    engine::core::NodeRef<engine::display::TextField> _text;
    double _value = 0;
    std::string _label;
    std::uint32_t _fontColor = 0xFFFFFF;
    float _textSize = 12;
    std::string _txtValign = "center";
    float _textY = 0;
    float _paddingLeft = 0;
    float _paddingTop = 0;
};

}  // namespace client::ui::components
