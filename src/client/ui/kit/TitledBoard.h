#pragma once

#include <string>

#include "client/ui/kit/Builder.h"

namespace client::ui::components {
class KLTitlePanel;
}

namespace client::ui::kit {

// The main board of a page, from `top` (design pixels, under the shared top bar) down to the
// bottom bar, or to the stage's foot before the bars have set the board.
Box board(float top);
// The top of a page without the shared top bar, in design pixels: below the band of the
// marquee, which the top board lays over every page but the full-screen ones.
float untitledPageTop();
// A band across the whole stage, `height` design pixels tall from `top` (a strip, a page's
// cell of a pager).
Box band(float top, float height);
// How far the main board reaches down the stage (design pixels): to the bottom bar, or to the
// stage's foot before the bars have set the board.
float boardHeight();

// A page's content on the large title panel headed by one title picture (of "ui_tab"): the
// panel goes at the top left of the builder's box, and the builder returned covers the panel
// below its title row, where the page's parts go.
struct TitledBoard {
    components::KLTitlePanel& panel;
    Builder content;
};
TitledBoard titledBoard(const Builder& page, const std::string& title);

// Where the full-screen growth and shop pages stand their heading panel: its top, in stage
// pixels, 100 design pixels down plus half of the screen's extra height ratio.
float titledPageTop();
// The same in design pixels of the stage (where a page's parts under that panel start).
float titledPageTopDesign();
// How tall the panel's content ground is, in design pixels.
float contentHeightOf(const components::KLTitlePanel& panel);
// How tall the whole panel is, in design pixels: the content ground and the row a title or its
// tabs stand in.
float frameHeightOf(const components::KLTitlePanel& panel);
// That panel, headed by `title`, added to the screen `stage` covers at titledPageTop() on its
// left edge; the content is the box from 80 under the panel's top, across the stage,
// `contentHeight` tall.
TitledBoard titledPage(const Builder& stage, const std::string& title, float contentHeight);

}  // namespace client::ui::kit
