/*
 * Draws the backing panel of a reward row and returns its box, in which layTiers places the
 * widgets.
 */
#include "client/ui/displays/qiyu/TierRow.h"

#include "client/ui/GameUI.h"

namespace client::ui::displays::qiyu::parts {

namespace {

constexpr float PANEL_WIDTH = 586;
constexpr float PANEL_HEIGHT = 300;
constexpr float PANEL_ABOVE = 20;

}  // namespace

kit::Box tierPanel(const kit::Builder& page, const kit::Box& background) {
    // On a page 640 wide, x is 27; a background ending at 900 puts the top at 580.
    const kit::Box panel{(page.width() - PANEL_WIDTH) / 2,
                         background.y + background.height - PANEL_ABOVE - PANEL_HEIGHT, PANEL_WIDTH, PANEL_HEIGHT};
    page.nine(GameUI::atlas_icon2(), "listBg", {30, 40, 526, 100}, panel);
    return panel;
}

}  // namespace client::ui::displays::qiyu::parts
