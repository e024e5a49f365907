/*
 * Stateless helpers that assemble common controls from named atlas images and hand ownership to
 * the caller. Images that go straight into a radio, cell or number are scaled here through
 * scaledImage, while those for a KLButton are scaled by its setters. A check of mobile numbers
 * stands apart from the rest.
 */
#include "client/ui/components/KLCommonUI.h"

#include <cstdlib>
#include <string>

#include "client/common/Assets.h"
#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/components/Measure.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/ui/ToggleButton.h"

namespace client::ui::components {

using common::KLUtil;
using utils::Constants;

namespace {

float uiScale() { return static_cast<float>(Constants::uiScale()); }

// Gives null when getImage does, so callers that use the result directly must test it.
std::unique_ptr<engine::display::Image> scaledImage(std::string_view name, const KLCommonUI::Atlas& atlas) {
    auto image = KLUtil::getImage(name, atlas);
    if (image) image->setScale(uiScale());
    return image;
}

// The invisible touch area of the radio: the 8 x 8 black texture stretched to 200 x 64.
std::unique_ptr<engine::display::DisplayObject> radioTouchArea() {
    auto area = std::make_unique<engine::display::Image>(common::Assets::BlackTexture());
    // These factors are absolute; the area is not multiplied by the UI scale as the radio's icons
    // are.
    area->setScaleX(25);
    area->setScaleY(8);
    area->setAlpha(0);
    area->setTouchable(true);
    return area;
}

}  // namespace

std::unique_ptr<KLButton> KLCommonUI::getButton(const Atlas& atlas, std::string_view skin, std::string_view downSkin,
                                                std::string_view icon, std::string_view downIcon) {
    auto button = std::make_unique<KLButton>();
    // The default skin is looked up in any case; the other names may be empty, which leaves that
    // state without a skin or icon of its own.
    button->setDefaultSkin(KLUtil::getImage(skin, atlas));
    if (!downSkin.empty()) button->setDownSkin(KLUtil::getImage(downSkin, atlas));
    if (!icon.empty()) button->setDefaultIcon(KLUtil::getImage(icon, atlas));
    if (!downIcon.empty()) button->setDownIcon(KLUtil::getImage(downIcon, atlas));
    return button;
}

std::unique_ptr<engine::ui::Radio> KLCommonUI::getFMRadio(const Atlas& atlas) {
    auto radio = std::make_unique<engine::ui::Radio>();
    radio->setSkin(engine::ui::ButtonState::UP, radioTouchArea());
    // Needs an area of its own, since each slot takes ownership of the object it is given.
    radio->setSkin(engine::ui::ButtonState::UP_SELECTED, radioTouchArea());
    radio->setIcon(engine::ui::ButtonState::UP, scaledImage("radio", atlas));
    radio->setIcon(engine::ui::ButtonState::UP_SELECTED, scaledImage("radio_selected", atlas));
    return radio;
}

std::unique_ptr<VJBaseControl> KLCommonUI::currencyCell(std::string_view picture) {
    auto cell = std::make_unique<VJBaseControl>();
    if (auto frame = scaledImage("head_5", GameUI::atlas_icon())) {
        // The frame's size is the cell's: stacks lay it out and taps find it by that size.
        cell->setSize(frame->width(), frame->height());
        cell->addChild(std::move(frame));
    }
    if (auto coin = scaledImage(picture, GameUI::atlas_icon())) {
        // Placed by fixed offsets from the cell's corner, not centred by the coin's size, and
        // added after the frame so that it is drawn above it.
        coin->setPosition(Constants::icon_offsetX, Constants::icon_offsetY);
        cell->addChild(std::move(coin));
    }
    return cell;
}

// The caller chooses the picture size in these getters; no count is involved, unlike in ItemIcon2.
std::unique_ptr<VJBaseControl> KLCommonUI::getYinBiCell() { return currencyCell("yinbi"); }
std::unique_ptr<VJBaseControl> KLCommonUI::getYinBiCellSmall() { return currencyCell("yinbi_s"); }
std::unique_ptr<VJBaseControl> KLCommonUI::getYinBiCellBig() { return currencyCell("yinbi_b"); }
std::unique_ptr<VJBaseControl> KLCommonUI::getYuanBaoCell() { return currencyCell("yuanbao"); }
// The suffixes are easily confused: yuanbao_l is the little picture and yuanbao_la the large one.
std::unique_ptr<VJBaseControl> KLCommonUI::getYuanBaoCellLittle() { return currencyCell("yuanbao_l"); }
std::unique_ptr<VJBaseControl> KLCommonUI::getYuanBaoCellBig() { return currencyCell("yuanbao_b"); }
std::unique_ptr<VJBaseControl> KLCommonUI::getYuanBaoCellLarge() { return currencyCell("yuanbao_la"); }

std::unique_ptr<engine::display::Sprite> KLCommonUI::getNumberImage(int value, std::string_view prefix) {
    auto number = std::make_unique<engine::display::Sprite>();
    // The sign is dropped, so -35 is drawn as 35. Widening comes before abs because the smallest
    // int has no positive counterpart in int.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    float x = 0;
    for (char digit : digits) {
        // Appends the digit as a character: the prefix "n" and the digit 7 ask for "n7".
        auto image = scaledImage(std::string(prefix) + digit, GameUI::atlas_number());
        // A missing digit image is skipped and leaves no gap.
        if (!image) continue;
        image->setPosition(x, 0);
        // Digits are 3 design pixels apart: at scale 1, a first digit 20 wide puts the second at x
        // = 23.
        x += scaledWidth(*image) + 3 * uiScale();
        number->addChild(std::move(image));
    }
    return number;
}

bool KLCommonUI::validateMobile(std::string_view text) {
    // Drops a single leading zero, from the local view only. After a second zero the number fails,
    // since it must then start with 1.
    if (!text.empty() && text.front() == '0') text.remove_prefix(1);
    // The length is tested first, which makes reading the first two characters below valid even
    // for empty input.
    if (text.size() != 11 || text[0] != '1') return false;
    if (text[1] != '3' && text[1] != '5' && text[1] != '8') return false;
    // The length and the first two digits don't rule out letters or spaces further on, so each
    // character is checked.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace client::ui::components
