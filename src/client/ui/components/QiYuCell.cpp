/*
 * Fills one cell of the activity strip from atlas pictures, placing everything after the frame
 * within an area of the frame's size centred in the cell, and gives the cell its tap handler.
 */
#include "client/ui/components/QiYuCell.h"

#include "client/ui/GameUI.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"

namespace client::ui::components {

void QiYuCell::fill(kit::Cell& cell, const data::qiyu::ActivityEntry& entry, const kit::Builder::Atlas& atlas,
                    bool selected, std::function<void()> touchFun) {
    const kit::Builder icon = cell.build().withAtlas(atlas);
    const kit::Size frame = icon.regionSize("select_bg");
    icon.image("select_bg", kit::centre());
    const kit::Builder onFrame = icon.within(kit::area(frame.width, frame.height).centreX().centreY());
    onFrame.image(entry.icon, kit::centre());
    onFrame.image("txt_bg", kit::bottomCentre());
    const kit::Size plate = onFrame.regionSize("txt_bg");
    // The caption is itself a picture, named by entry.text and centred on the plate.
    onFrame.within(kit::area(plate.width, plate.height).centreX().bottom(0)).image(entry.text, kit::centre());
    if (selected) onFrame.withAtlas(GameUI::atlas_icon()).image("selected", kit::centre());
    cell.onTap(std::move(touchFun));
}

}  // namespace client::ui::components
