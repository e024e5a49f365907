#include "client/ui/displays/setting/HelpPage.h"

#include "client/ui/GameUI.h"
#include "client/ui/displays/setting/HelpItemRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/EventType.h"

namespace client::ui::displays::setting {

namespace {

constexpr float ROW_GAP = 5;

}  // namespace

HelpPage::HelpPage() = default;
HelpPage::~HelpPage() = default;

void HelpPage::initialize() {
    LayerScrollContainer::initialize();
    setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    _frame = addEventListener(engine::display::EventType::ENTER_FRAME, [this](engine::core::Event&) { build(); });
}

void HelpPage::build() {
    _frame.disconnect();
    const float gap = kit::StagePixels::px(ROW_GAP);
    float y = 0;
    for (const HelpItemRender::Record& record : HelpItemRender::GetHelpItemDatas()) {
        auto row = std::make_unique<HelpItemRender>(record, GameUI::atlas_icon2());
        row->setPosition(0, y);
        y += row->renderHeight() + gap;
        addElement(std::move(row));
    }
    unTouchableAllLayer();
    flattenAllLayersExcept({HelpItemRender::LAYER_TEXT});
}

void HelpPage::dispose() {
    if (disposed()) return;
    _frame.disconnect();
    LayerScrollContainer::dispose();
}

}  // namespace client::ui::displays::setting
