#include "client/ui/kit/TitledBoard.h"

#include <algorithm>
#include <memory>

#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"
#include "client/ui/kit/StagePixels.h"

namespace client::ui::kit {

namespace {

// The panel's title row, above its content.
constexpr float TITLE_ROW = 75;
// The full-screen pages' panel top: design pixels, and the share of the height ratio.
constexpr float PAGE_TOP = 100;
constexpr float PAGE_TOP_RATIO = 50;
// From the panel's top to those pages' content.
constexpr float PAGE_CONTENT_TOP = 80;
// The marquee's band, as a share of the height ratio.
constexpr float MARQUEE_BAND_RATIO = 50;

}  // namespace

float boardHeight() {
    const int height =
        utils::Constants::MainBoardHeight > 0 ? utils::Constants::MainBoardHeight : utils::Constants::StageHeight;
    return StagePixels::toDesign(static_cast<float>(height));
}

float untitledPageTop() { return units::heightRatio(MARQUEE_BAND_RATIO); }

Box band(float top, float height) { return {0, top, StagePixels::stageSize().width, height}; }

Box board(float top) { return band(top, boardHeight() - top); }

TitledBoard titledBoard(const Builder& page, const std::string& title) {
    auto& panel = page.put(std::make_unique<components::KLTitlePanel>(title), at(0, 0));
    const float height = std::min(page.height(), StagePixels::toDesign(panel.cHeight()));
    return {panel, page.within({0, TITLE_ROW, page.width(), height - TITLE_ROW})};
}

float titledPageTop() { return StagePixels::px(PAGE_TOP) + StagePixels::px(units::heightRatio(PAGE_TOP_RATIO)); }

float titledPageTopDesign() { return StagePixels::toDesign(titledPageTop()); }

float contentHeightOf(const components::KLTitlePanel& panel) { return StagePixels::toDesign(panel.contentBgHeight()); }

float frameHeightOf(const components::KLTitlePanel& panel) { return StagePixels::toDesign(panel.cHeight()); }

TitledBoard titledPage(const Builder& stage, const std::string& title, float contentHeight) {
    const float top = titledPageTop();
    auto& panel = stage.container().addChild(std::make_unique<components::KLTitlePanel>(title));
    panel.setY(top);
    return {panel, stage.within({0, titledPageTopDesign() + PAGE_CONTENT_TOP, stage.width(), contentHeight})};
}

}  // namespace client::ui::kit
