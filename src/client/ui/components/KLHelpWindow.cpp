/*
 * Fills a popup window with one block of untouchable rule text and a title. The constructor only
 * stores the strings. configUI() builds the field inside the inner panel's rectangle, or from the
 * window's own size when there is no panel, and keeps a NodeRef to it so that a later run can
 * replace it.
 */
#include "client/ui/components/KLHelpWindow.h"

#include "client/FontSize.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

using engine::display::TextField;

KLHelpWindow::KLHelpWindow(Data data, bool showCloseBtn, int) : KLPopupWindow(showCloseBtn), _data(std::move(data)) {}

KLHelpWindow::~KLHelpWindow() = default;

void KLHelpWindow::configUI() {
    // Without this a second configUI() would lay a new text over the first.
    if (auto* earlier = _desc.get()) earlier->removeFromParent(true);
    const float margin = 30 * static_cast<float>(utils::Constants::uiScale());
    const engine::display::Scale9Image* panel = huaWen();
    const float x = panel ? panel->x() : 0;
    const float y = panel ? panel->y() : 0;
    const float w = panel ? panel->width() : _width;
    const float h = panel ? panel->height() : _height;
    // The margin comes off both sides: a panel 600 wide with a margin of 30 leaves 540.
    auto desc = std::make_unique<TextField>(w - 2 * margin, h - 2 * margin, _data.text, welcome::UIConfig::COMMON_FONT,
                                            static_cast<float>(FontSize::NORMAL()), welcome::UIConfig::COLOR_BLACK);
    desc->setHAlign(TextField::HAlign::LEFT);
    desc->setVAlign(TextField::VAlign::TOP);
    desc->setTouchable(false);
    desc->setPosition(x + margin, y + margin);
    _desc = &addChild(std::move(desc));
    setTitle(_data.title);
}

}  // namespace client::ui::components
