#pragma once

#include "client/ui/components/VJBaseControl.h"

namespace client::ui::displays {

// The base of the pages the page system switches between: a control with a background type,
// which decides what the background board shows while the page is up (-1: whatever it shows,
// 0: its default picture, 1 and 2: the picture "bg" of "ui_bg_1" or "ui_bg_2").
class UIWindow : public components::VJBaseControl {
public:
    explicit UIWindow(int bgType = -1);
    ~UIWindow() override;

    // An image of the region on the static layer at (x, y) stage pixels; null when the atlas
    // lacks the region.
    engine::display::Image* addStaticImageXY(const Atlas& atlas, const std::string& textureName, float x = 0,
                                             float y = 0, float scaleX = 1, float scaleY = 1);
    void createFromCache() override;
    void initUI() override;
    // Sets the width of the page's main background object only.
    void setWidth(float w) override;
    // The height of the main background object, 0 without one.
    float cHeight() const override;
    void dispose() override;

    int bgType() const { return _bgType; }

protected:
    // Registers the background atlas of the type.
    void init();
    // The page's main background object (one of its children), set by the subclass.
    void setBg(engine::display::DisplayObject* bg) { _bg = bg; }
    engine::display::DisplayObject* bgObject() const { return _bg.get(); }

private:
    void drawGameBackground();

    engine::core::NodeRef<engine::display::DisplayObject> _bg;
    int _bgType;
    Atlas _bgAtlas;
};

}  // namespace client::ui::displays
