/*
 * Lays out a panel from top to bottom: the head strip, the pages, then the tip with the help
 * button. build() moves the callbacks out of the spec into the controls and returns plain pointers
 * to the list and pages it added to the panel. The owner passes these to show() and bringHead() to
 * follow the current recipe.
 */
#include "client/ui/components/FusionBoard.h"

#include <algorithm>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/kit/DesignSize.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

namespace {

using kit::Builder;

constexpr float STRIP_HEIGHT = 124;
constexpr float HEAD_WIDTH = 110;
constexpr float ARROW_WIDTH = 34;
constexpr float TIP_HEIGHT = 100;

}  // namespace

FusionBoard FusionBoard::build(const Builder& panel, Spec spec) {
    FusionBoard board;
    const Builder strip = panel.within({0, 0, panel.width(), STRIP_HEIGHT}).withAtlas(GameUI::atlas_icon2());
    strip.nine(GameUI::atlas_icon2(), "menuBg", {20, 20, 1, 1}, strip.fill());
    strip.image("leftArrow_up", kit::centreLeft(4));
    strip.image("rightArrow_up", kit::centreRight(-4));
    // The insets leave 124 - 12 - 12 = 100 for the list, the same as the row height of 124 - 24,
    // and keep the heads clear of both arrows.
    board.heads = &strip.list<data::crew::FuseRecipe>(
        strip.fill({.top = 12, .right = ARROW_WIDTH, .bottom = 12, .left = ARROW_WIDTH}),
        {.rowHeight = STRIP_HEIGHT - 24, .gap = 6, .rowWidth = HEAD_WIDTH, .horizontal = true}, std::move(spec.head));

    // The pages take what the strip and tip leave: a panel 800 high gives them 800 - 124 - 100 =
    // 576.
    const Builder::Box pagesBox = panel.fill({.top = STRIP_HEIGHT, .bottom = TIP_HEIGHT});
    auto& pages = panel.fit(std::make_unique<KLLayerPageList>(), pagesBox);
    pages.setOnScrollComplete(std::move(spec.onPage));
    board.pages = &pages;
    // Each page declares the box's size.
    const kit::DesignSize page{pagesBox.width, pagesBox.height};
    board.pageWidth = page.stageWidth();
    board.pageHeight = page.stageHeight();

    // The right inset of 110 keeps the text off the help button's corner.
    const Builder tip = panel.within(panel.fill({.top = panel.height() - TIP_HEIGHT, .right = 110, .left = 20}));
    // Light text: the tip stands on the page's dark ground.
    kit::TextStyle light = kit::styles::onDark();
    light.hAlign = engine::display::TextField::HAlign::LEFT;
    // The title ends at 2 + 28 = 30, where the wrapped tip begins.
    tip.text(spec.tipTitle, {0, 2, tip.width(), 28}, light);
    light.bold = false;
    light.wordWrap = true;
    tip.text(spec.tip, {0, 30, tip.width(), 60}, light);
    panel.button(kit::looks::skinned("btn_help", "btn_help_down"), kit::bottomRight(-20, -10), std::move(spec.onHelp));
    return board;
}

// Index -1 becomes page 0; there is no upper limit here, so the caller keeps the index below the
// page count.
void FusionBoard::show(KLLayerPageList& pages, int index) {
    const int page = std::max(0, index);
    pages.setQiYuCellInitState(page);
    pages.scrollToPageIndex(page);
}

// A null list, a negative index or one past the last head is ignored, so a caller may pass -1 for
// no selection.
void FusionBoard::bringHead(Heads* heads, int index) {
    if (heads && index >= 0 && std::size_t(index) < heads->size()) heads->scrollToDisplayIndex(index);
}

}  // namespace client::ui::components
