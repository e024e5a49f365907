/*
 * Fills a cell of the reward header: the frame is centred in the cell, and the picture, flag,
 * title strip and selection mark are then placed within the frame's box, so they follow its size
 * and not the cell's. The tap handler goes to the cell as a whole.
 */
#include "client/ui/components/RewardHeaderCell.h"
#include "engine/display/Image.h"

#include "client/FontSize.h"
#include "client/net/data/huodong/lt/LTHuodongData.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"

namespace client::ui::components {

namespace {

// Titles stay on one line and are drawn as plain characters, without markup.
kit::TextStyle titleStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = 0xFFFFFE;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.wordWrap = false;
    style.markup = false;
    return style;
}

}  // namespace

void RewardHeaderCell::fill(kit::Cell& cell, const net::data::huodong::lt::LTHuodongData& activity,
                            const kit::Builder::Atlas& atlas, bool selected, std::function<void()> touchFun) {
    const kit::Builder cellBox = cell.build().withAtlas(atlas);
    const kit::Size frame = cellBox.regionSize("select_bg");
    cellBox.image("select_bg", kit::centre());
    // The rest lies on the frame.
    const kit::Builder box = cellBox.within(
        {(cellBox.width() - frame.width) / 2, (cellBox.height() - frame.height) / 2, frame.width, frame.height});
    box.image("reward_icon", kit::centre(0, -8));
    box.image("reward_flag", kit::topLeft());
    const kit::Size strip = box.regionSize("txt_bg");
    box.image("txt_bg", kit::bottomCentre());
    // A missing title becomes empty text, and a strip without height still gives the text a row of
    // 26.
    box.text(activity.title.value_or(""), {strip.width, strip.height > 0 ? strip.height : 26}, kit::bottomCentre(),
             titleStyle());
    if (selected) box.withAtlas(GameUI::atlas_icon()).image("selected", kit::centre());
    cell.onTap(std::move(touchFun));
}

}  // namespace client::ui::components
