/*
 * Draws one chapter row into a list cell: background, name picture and text, with other pictures
 * and a grey text colour when the chapter is locked. The same onOpen callback goes to the cell's
 * tap and, for map 1, to the tutorial, so both open the chapter in the same way.
 */
#include "client/ui/displays/war/MapListRender.h"

#include "client/FontSize.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/war/WarPage.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/StageBox.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"

namespace client::ui::displays::war {

namespace {

// The map's tutorial: step 1, or else step 11, on the first chapter's row.
void offerGuide(const engine::display::DisplayObject& bg, const std::function<void()>& onOpen) {
    guide::GuideManager& guide = guide::GuideManager::getInstance();
    // Step 1 goes first; step 11 is offered only when step 1 is not needed, and 0 means there is
    // nothing to show.
    const int step = guide.isNeedGuide(1) ? 1 : guide.isNeedGuide(11) ? 11 : 0;
    if (step == 0) return;
    // The guide is given stage coordinates, so the centre is converted from the picture's own
    // space.
    const auto centre = bg.localToGlobal({bg.width() / 2, bg.height() / 2});
    // The guide character stands 600 above the stage's foot.
    const float npcY = kit::stageBox().height - 600;
    guide.showGuide(step, step == 1 ? 1 : 10, centre.x, centre.y, onOpen, 1, guide::GameGuide::DOWN, 0, npcY);
}

}  // namespace

void MapListRender::fill(kit::Cell& cell, const data::WarMapRow& row, std::function<void()> onOpen) {
    const bool locked = row.state == data::WarDataManager::MAP_LOCKED;
    const int mapId = row.mapId;
    const kit::Builder& build = cell.build();
    // The builders share the cell's container, subscriptions and box and differ in the atlas they
    // draw from.
    const kit::Builder rowBuild(build.container(), WarPage::atlas, build.subscriptions(), build.box());
    engine::display::Image* bg = rowBuild.image(locked ? "map_disabled" : "map", kit::topCentre());
    const kit::Builder names(build.container(), WarPage::nameAtlas, build.subscriptions(), build.box());
    // Map 3 uses "mapname_3", or "mapname_3_dis" while it is locked.
    const std::string name = "mapname_" + std::to_string(mapId) + (locked ? "_dis" : "");
    // Without a background picture the name and text are laid out in the whole cell.
    const kit::Box area = bg ? rowBuild.boxOf(*bg) : build.box();
    names.within(area).image(name, kit::at(50, 15));
    kit::TextStyle style;
    style.size = float(FontSize::getFontSizeFromPC(5));
    style.bold = true;
    style.color = locked ? LOCKED_COLOR : TEXT_COLOR;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    auto& text = build.within(area).text(
        row.desc, kit::inset({0, 0, area.width, area.height}, {TEXT_INSET, TEXT_INSET, TEXT_INSET, TEXT_INSET}), style);
    // The text covers most of the row and must not take the taps meant for the cell.
    text.setTouchable(false);
    // Locked rows are wired as well, so refusing a locked chapter is up to onOpen.
    cell.onTap(onOpen);
    if (mapId == 1 && bg) offerGuide(*bg, onOpen);
}

}  // namespace client::ui::displays::war
