/*
 * Lays out the common frame of a skill list page and hands back pointers to its controls. build
 * places the title, the three buttons, the shadow and the list through the page's builder, moving
 * the handlers out of the Spec it was given. The caller keeps the returned SkillListFrame to reach
 * the controls and supplies the rows itself, since build sets none.
 */
#include "client/ui/displays/skill/SkillListFrame.h"

#include "engine/display/Image.h"
#include <utility>

#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/listRender/SkillRowParts.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/ListLook.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/utils/Constants.h"
#include "engine/ui/Button.h"

namespace client::ui::displays::skill {

namespace {

using kit::Builder;
namespace parts = components::listRender::SkillRowParts;

// The pressed image is looked up as the name plus "_down", such as "btn_ok_down"; if there is
// none, the button keeps the skin it was made with.
engine::ui::Button* iconButton(const Builder& icons, const char* up, float x, float y, std::function<void()> handler) {
    engine::ui::Button& made = icons.button(up, x, y, std::move(handler));
    if (auto down = client::common::KLUtil::getImage(std::string(up) + "_down", GameUI::atlas_icon3()))
        made.setDownSkin(std::move(down));
    return &made;
}

}  // namespace

kit::Box SkillListFrame::board() { return kit::board(title::TitleInfoUI::bottom()); }

SkillListFrame SkillListFrame::build(const Builder& page, Spec spec) {
    SkillListFrame frame;
    page.image(spec.title, 20, 15);
    const Builder icons = page.withAtlas(GameUI::atlas_icon3());
    frame.ok =
        iconButton(icons, "btn_ok", page.width() - icons.regionSize("btn_ok").width - 20, 10, std::move(spec.onOk));
    // The strip height moves everything below the title: with a strip of 40 the buttons sit at 120
    // and the list starts at 200, against 80 and 160 without one.
    const float buttons = 80 + spec.strip;
    // Sort ends 30 left of the centre and filter starts 30 right of it, so the gap stays 60
    // whatever the width of the images.
    frame.sort = iconButton(icons, "btn_sort", page.width() / 2 - icons.regionSize("btn_sort").width - 30, buttons,
                            std::move(spec.onSort));
    frame.filter = iconButton(icons, "btn_filter", page.width() / 2 + 30, buttons, std::move(spec.onFilter));
    // The list stops short of the stage's foot, so a row cut by it never reaches past the stage.
    const kit::Box box = page.fill({.top = buttons + 80, .right = 30, .bottom = 40, .left = 30});
    // The shadow reaches 10 past the list on each side, hence 20 more in width and height.
    page.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1},
              {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    frame.list = &page.list<data::skill::SkillRow>(box, {.rowHeight = parts::ROW_HEIGHT, .gap = parts::ROW_GAP},
                                                   std::move(spec.fill));
    return frame;
}

}  // namespace client::ui::displays::skill
