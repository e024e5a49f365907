/*
 * Lays the title picture and the title text over one shared box, so the text stays centred on the
 * bar, and returns the text field with the box's lower edge for placing content beneath it.
 */
#include "client/ui/displays/war/WarTitleBar.h"

#include "client/FontSize.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Skin.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"

namespace client::ui::displays::war {

WarTitleBar WarTitleBar::add(const kit::Builder& page, const std::string& text) {
    const float top = 100 + kit::units::heightRatio(50);
    // The height is read from the atlas region, so the returned bottom follows the picture.
    const float height = page.regionSize("title_bg").height;
    const kit::Box bar{0, top, page.width(), height};
    page.skin(kit::picture("title_bg"), bar);
    kit::TextStyle style;
    style.size = float(FontSize::H2());
    style.color = 0xFFFFFF;
    style.bold = true;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    auto& title = page.text(text, bar, style);
    title.setTouchable(false);
    return {&title, top + height};
}

float WarTitleBar::listBottom() { return kit::boardHeight() - 15; }

}  // namespace client::ui::displays::war
