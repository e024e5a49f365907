#pragma once

#include <memory>

#include "client/ui/components/VJBaseControl.h"

namespace engine::display {
class Image;
}

namespace client::ui::displays {

// The background board: at most one picture, as child 0, scaled to cover the stage and
// centred. Each page sets it to its own background type when it builds.
class BgPage : public components::VJBaseControl {
public:
    static constexpr int NO_BG = -1;
    static constexpr int DEFAULT_BG = 0;
    static constexpr int BING_SHAN = 1;
    static constexpr int BLUE_SEA = 2;

    // The game's default picture, "fm_ui_main_bg" of the compiled-in atlas "MAIN".
    void setDefaultBackgroundImage();
    // A null image is ignored; any other replaces the current one.
    void backgroundImage(std::unique_ptr<engine::display::Image> image);
    engine::display::Image* currentImage() const;

    int bgType = NO_BG;

protected:
    void initialize() override;

private:
    void fit(std::unique_ptr<engine::display::Image> image);

    engine::core::NodeRef<engine::display::Image> _image;
};

}  // namespace client::ui::displays
