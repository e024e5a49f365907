/*
 * Builds a label from a spec, setting the icon and the text only where the spec gives them;
 * otherwise they stay as the label's constructor left them.
 */
#include "client/ui/kit/IconLabel.h"

#include "client/ui/kit/StagePixels.h"

namespace client::ui::kit {

std::unique_ptr<components::KLIconLabel> iconLabel(const IconLabelSpec& spec) {
    auto label = std::make_unique<components::KLIconLabel>(StagePixels::px(spec.width), spec.fontSize, spec.colour);
    if (!spec.icon.empty()) {
        if (spec.atlas)
            label->setIcon(spec.icon, spec.atlas);
        else
            label->setIcon(spec.icon, spec.atlasName);
    }
    if (spec.text) label->setText(*spec.text);
    return label;
}

}  // namespace client::ui::kit
