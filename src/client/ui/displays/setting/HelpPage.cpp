/*
 * Puts off building the topic rows until the first frame after initialize(), then adds them all in
 * one go and turns off their touches.
 */
#include "client/ui/displays/setting/HelpPage.h"

#include "client/ui/GameUI.h"
#include "client/ui/displays/setting/HelpItemRender.h"
#include "client/ui/kit/LayerColumn.h"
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
    // Disconnected first, so the rows are built once and not added again on every frame.
    _frame.disconnect();
    kit::LayerColumn column(*this, ROW_GAP);
    for (const HelpItemRender::Record& record : HelpItemRender::GetHelpItemDatas())
        column.add(std::make_unique<HelpItemRender>(record, GameUI::atlas_icon2()));
    unTouchableAllLayer();
    flattenAllLayersExcept({HelpItemRender::LAYER_TEXT});
}

void HelpPage::dispose() {
    if (disposed()) return;
    // The page may go before its first frame has come; the waiting handler holds this page and
    // must not run afterwards.
    _frame.disconnect();
    LayerScrollContainer::dispose();
}

}  // namespace client::ui::displays::setting
