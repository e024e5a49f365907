#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Sprite;
class TextureAtlas;
}  // namespace engine::display
namespace engine::ui {
class Radio;
}

namespace client::ui::components {

class KLButton;
class VJBaseControl;

// Small widgets many screens need in the same form. Every call makes a new widget that the
// caller places and owns.
class KLCommonUI {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    KLCommonUI() = delete;

    // The default skin is the named image; the others are set only for a non-empty name.
    static std::unique_ptr<KLButton> getButton(const Atlas& atlas, std::string_view skin,
                                               std::string_view downSkin = {}, std::string_view icon = {},
                                               std::string_view downIcon = {});
    // The training screen's radio: a 200 x 64 invisible touch area with "radio" and
    // "radio_selected" icons at its top-left.
    static std::unique_ptr<engine::ui::Radio> getFMRadio(const Atlas& atlas);

    // Currency cells: the "head_5" frame of the shared icon atlas with the currency picture on it.
    static std::unique_ptr<VJBaseControl> getYinBiCell();
    static std::unique_ptr<VJBaseControl> getYinBiCellSmall();
    static std::unique_ptr<VJBaseControl> getYinBiCellBig();
    static std::unique_ptr<VJBaseControl> getYuanBaoCell();
    static std::unique_ptr<VJBaseControl> getYuanBaoCellLittle();
    static std::unique_ptr<VJBaseControl> getYuanBaoCellBig();
    static std::unique_ptr<VJBaseControl> getYuanBaoCellLarge();
    // The same with any currency picture of the icon atlas.
    static std::unique_ptr<VJBaseControl> currencyCell(std::string_view picture);

    // A value of 0 or more in digit images of the shared number atlas named prefix + digit,
    // 3 design pixels apart. A negative value shows its digits without the sign.
    static std::unique_ptr<engine::display::Sprite> getNumberImage(int value, std::string_view prefix = {});

    // An 11-digit mobile number beginning with 13, 15 or 18, optionally preceded by 0.
    static bool validateMobile(std::string_view text);
};

}  // namespace client::ui::components
