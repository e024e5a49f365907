/*
 * Lays out the whole pop-up in the constructor. The background's size comes first, because the
 * texts and buttons are placed from that box. Whether the package address is empty then decides
 * between a single centred button and a pair.
 */
#include "client/welcome/VersionPagePopup.h"

#include "client/FontSize.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TextBounds.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/ui/Button.h"

namespace client::welcome {

using engine::display::TextField;
using ui::kit::Builder;

VersionPagePopup::VersionPagePopup(const std::shared_ptr<const engine::display::TextureAtlas>& atlas,
                                   const std::string& downloadUrl, engine::core::Subscriptions& subscriptions,
                                   std::function<void()> onOk, std::function<void()> onCancel) {
    const Builder build(*this, atlas, subscriptions);
    // The background covers by the larger screen ratio; everything else follows the layout scale.
    const float cover = static_cast<float>(utils::Constants::RationScreenMax);
    Builder::Size box = build.regionSize("popupBg", cover);
    // A zero width gives nothing to lay out from, so a 500 by 300 box, scaled by maxRatio, takes
    // its place.
    if (box.width == 0) box = {ui::kit::units::maxRatio(500), ui::kit::units::maxRatio(300)};
    _size = box;

    const float font = static_cast<float>(FontSize::H2());
    const ui::kit::TextStyle title{
        .size = font, .color = UIConfig::COLOR_SHEN_ZHONG, .bold = true, .hAlign = TextField::HAlign::CENTER};
    const float h2 = ui::kit::fontHeight(title);
    build.image("popupBg", 0, 0, cover);
    build.text(TEXT_TITLE, {0, h2 / 2, box.width, 2 * h2}, title);
    // Markup is off, so an & or < in the address is shown as it stands.
    build.text(std::string(TEXT_NOTICE) + "\n" + downloadUrl, {h2, box.height / 4, box.width - 2 * h2, box.height / 2},
               {.size = font * 0.8f,
                .color = UIConfig::COLOR_SHEN_ZHONG,
                .vAlign = TextField::VAlign::CENTER,
                .markup = false});

    const Builder::Size button = build.regionSize("btn_ok");
    const float buttonY = box.height - button.height - h2 / 2;
    if (!downloadUrl.empty()) {
        // With an address onCancel is not used and _cancel stays null, which is how cancelButton()
        // tells the two layouts apart.
        _ok = &build.button("btn_ok", (box.width - button.width) / 2, buttonY, std::move(onOk));
        return;
    }
    // Cancel left of the centre line and OK right of it, 30 design pixels apart from it.
    const float centre = box.width / 2;
    // In a box 500 wide with buttons of 120, cancel spans 100 to 220 and OK 280 to 400.
    _cancel = &build.button("btn_cancel", centre - 30 - button.width, buttonY, std::move(onCancel));
    _ok = &build.button("btn_ok", centre + 30, buttonY, std::move(onOk));
}

}  // namespace client::welcome
