#pragma once

#include <string>

namespace engine::display {
class TextField;
}
namespace client::ui::kit {
class Builder;
}

namespace client::ui::displays::war {

// The title bar of the story and dungeon pages: the picture "title_bg" of the page's atlas
// across the stage under the top information bar, with the title centred on it in bold white.
struct WarTitleBar {
    engine::display::TextField* title = nullptr;
    // The bar's bottom edge, design pixels.
    float bottom = 0;

    static WarTitleBar add(const kit::Builder& page, const std::string& text);
    // Where the page's list ends: 15 design pixels above the bottom of the main board (the
    // stage's bottom while no bottom bar has measured the board).
    static float listBottom();
};

}  // namespace client::ui::displays::war
