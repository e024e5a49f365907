#include "client/ui/kit/TitledBoard.h"

#include <algorithm>
#include <memory>

#include "client/ui/components/KLTitlePanel.h"
#include "client/utils/Constants.h"

namespace client::ui::kit {

namespace {

// The panel's title row, above its content.
constexpr float TITLE_ROW = 75;

}  // namespace

Box board(float top) {
    const int height = utils::Constants::MainBoardHeight > 0 ? utils::Constants::MainBoardHeight
                                                              : utils::Constants::StageHeight;
    return {0, top, Builder::stageSize().width, Builder::toDesign(static_cast<float>(height)) - top};
}

TitledBoard titledBoard(const Builder& page, const std::string& title) {
    auto& panel = page.put(std::make_unique<components::KLTitlePanel>(title), at(0, 0));
    const float height = std::min(page.height(), Builder::toDesign(panel.cHeight()));
    return {panel, page.within({0, TITLE_ROW, page.width(), height - TITLE_ROW})};
}

}  // namespace client::ui::kit
