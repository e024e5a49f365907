#pragma once

#include <cstdint>
#include <string>

#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/Geometry.h"

namespace engine::display {
class Scale9Image;
class TextField;
}  // namespace engine::display
namespace engine::ui {
class Button;
}

namespace client::ui::components {

// The base of the modal windows: the standard frame, an optional inner panel, a title line
// and an optional close button. Subclasses build their content in configUI(), when the frame
// exists and the busy overlay is down. Shown through KLPopUpManager::addPopUp.
class KLPopupWindow : public displays::UIWindow {
public:
    explicit KLPopupWindow(bool showCloseBtn = false, bool showHuaWen = true);
    ~KLPopupWindow() override;

    void initUI() override;
    float cWidth() const override { return _width; }
    float cHeight() const override { return _height; }
    virtual void configUI() {}
    // A non-empty title once the title field exists (in configUI or later).
    void setTitle(const std::string& text);
    void setTitleColor(std::uint32_t color);
    // Runs one frame after initUI: lays the inner panel out again from the frame's size.
    virtual void updateDisplayList();
    // A button with skins from the shared icon atlas and an icon from the window's atlas,
    // added to the window.
    engine::ui::Button& createButton(const std::string& iconName, const std::string& upSkin = "btn_red_big",
                                     const std::string& downSkin = "btn_red_big_down");
    // Takes the window off the pop-up layer and disposes it, then shows the next waiting one.
    // Runs onClosing() first.
    void closeWindow();
    void dispose() override;

    // The box a window's lines and buttons go in, in design pixels of the window: across, the
    // inner panel (30 in from each side without one); down, the whole window.
    kit::Box contentBox() const;
    // The inner panel's box in design pixels of the window; without a panel, 30 in from each
    // side, 75 from the top and 60 from the bottom.
    kit::Box panelBox() const;
    // The whole window in its own design pixels.
    kit::Box windowBox() const;

    engine::display::TextField* titleField() const;
    engine::ui::Button* closeButton() const;
    engine::display::Scale9Image* huaWen() const;

protected:
    void initialize() override;
    // What closing the window asks for (its close button included), before it goes. A window
    // taken down otherwise (a page change, a logout) does not run it: dispose() only tears down.
    virtual void onClosing() {}
    // The window's height in design pixels (its width is the frame's).
    void setDesignHeight(float design);
    // The same when the stage is taller than that; else the window keeps its height.
    void setDesignHeightUnder(float design);
    // As tall as the stage less `room` design pixels (a window over the whole screen: none).
    void setDesignHeightOfStage(float room = 0);
    // How much the inner panel stands in from the frame's top and bottom, in design pixels
    // (80 unless a window sets it).
    void setPanelOffsetHeight(float design);

    bool _showCloseBtn;
    bool _showHuaWen;
    Atlas _atlas;
    float _width;
    float _height;
    float _huaWenOffsetHeight;
    float _huaWenOffsetY = 0;

private:
    void layoutHuaWen();

    engine::core::NodeRef<engine::ui::Button> _closeBtn;
    engine::core::NodeRef<engine::display::TextField> _titleField;
    engine::core::NodeRef<engine::display::Scale9Image> _huaWen;
    engine::core::NodeRef<engine::display::Scale9Image> _frame;
    engine::core::Subscriptions _windowSubscriptions;
};

}  // namespace client::ui::components
