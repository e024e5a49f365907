/*
 * Draws a count centred on a plate that widens with the number of digits. Each show removes the
 * old plate and text and builds new ones, and text reads back from the field that is currently
 * shown.
 */
#include "client/ui/kit/CountBadge.h"

#include <memory>

#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/FontSize.h"
#include "client/ui/fonts/FontManager.h"
#include "client/ui/fonts/LabelFont.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/Scale3Image.h"

namespace client::ui::kit {

CountBadge::CountBadge(Look look) : _look(look) { setTouchable(false); }

// Zero or a negative count leaves the badge empty with a plate width of 0.
void CountBadge::show(long long count) {
    removeChildren(0, -1, true);
    _count.reset();
    _plateWidth = 0;
    if (count <= 0) return;
    const std::string text = std::to_string(count);
    // A count of 120 with extraSlots at 1 takes 3 + 1 = 4 slots, so the plate is 4 * DIGIT_WIDTH
    // design pixels wide.
    const float slots = static_cast<float>(text.size()) + static_cast<float>(_look.extraSlots);
    const float width = StagePixels::px(DIGIT_WIDTH * slots);
    float height = StagePixels::px(_look.fallbackHeight);
    if (auto plate = common::KLUtil::getScale3Image("bg_point", GameUI::atlas_icon(), 1, 3)) {
        plate->setWidth(width);
        // Read before the move below, which empties the pointer. Without a plate the fallback
        // height stands and the number is still drawn.
        height = plate->height();
        addChild(std::move(plate));
    }
    fonts::FontManager::labelFont();
    auto& field = addChild(std::make_unique<engine::display::TextField>(
        width, height, text, fonts::LabelFont::FACE, static_cast<float>(FontSize::LITTLE_SMALL()), 0xFFFFFF));
    field.setHAlign(engine::display::TextField::HAlign::CENTER);
    field.setVAlign(engine::display::TextField::VAlign::CENTER);
    field.setMarkup(false);
    _count = &field;
    _plateWidth = width;
}

std::string CountBadge::text() const {
    const auto* count = _count.get();
    return count ? count->text() : std::string();
}

}  // namespace client::ui::kit
