/*
 * Lays out a tip line above a framed list and fills the list once, in the constructor, with the
 * items the manager returns. Each row is drawn by RenDaoOwenListRender from the shared row parts,
 * plus a tap on the icon and a level-up button. Both handlers carry their own copy of the item, so
 * they don't depend on the renderer's arguments.
 */
#include "client/ui/displays/renDao/RenDaoPanel.h"

#include <memory>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"
#include "client/ui/displays/renDao/RenDaoRowParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::renDao {

// The layout runs from top to bottom, each part measured from the one before. If the tip picture
// is missing, a box 50 high stands in for it and the list starts at 66 (50 + 16).
RenDaoPanel::RenDaoPanel(data::RenDaoItem::Atlas atlas, float width, float height) : _atlas(std::move(atlas)) {
    const kit::Builder tab(*this, _atlas, _subscriptions, {0, 0, width, height});
    const kit::Builder strip = tab.withAtlas(GameUI::atlas_icon2());
    engine::display::Image* tip = strip.image("tipSkin", kit::topCentre(0, 0));
    kit::TextStyle text = kit::styles::onDark();
    text.hAlign = engine::display::TextField::HAlign::CENTER;
    text.vAlign = engine::display::TextField::VAlign::CENTER;
    const kit::Box tipBox = tip ? tab.boxOf(*tip) : kit::Box{0, 0, width, 50};
    tab.text(TIP, tipBox, text).setTouchable(false);
    const kit::Box box = tab.fill({.top = tipBox.height + 16, .right = 20, .bottom = 10, .left = 20});
    // The frame reaches 6 beyond the list on each side, hence 12 more in width and height. It is
    // added before the list, so it lies behind the rows.
    tab.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1}, {box.x - 6, box.y - 6, box.width + 12, box.height + 12});
    _list = &tab.list<data::RenDaoItem>(
        box, {.rowHeight = ROW_HEIGHT, .gap = 2},
        [this](kit::Cell& cell, const data::RenDaoItem& item) { RenDaoOwenListRender(cell, item); });
    // The rows can be fetched only now, because they need the pool id of the finished list.
    _list->setRows(data::rendaoData().getOwenRenDaoItems(_list->poolId(), _atlas));
}

RenDaoPanel::~RenDaoPanel() = default;

void RenDaoPanel::RenDaoOwenListRender(kit::Cell& cell, const data::RenDaoItem& item) {
    rowParts::background(cell);
    // The badge shows 1: the level is the label's.
    auto& icon = rowParts::shell(cell, item, 1);
    // The item is captured by value: the tap comes long after this call, when the reference may no
    // longer be good.
    cell.onTapOn(icon, [this, item] {
        if (auto* list = _list.get()) list->stopScrolling();
        components::KLPopUpManager::addPopUp(std::make_unique<RenDaoInfoPopWindow>(item, ""), true);
    });
    rowParts::details(cell, item, rowParts::Value::CURRENT);
    // An empty holder name must give an empty text, or the row would show the HELD prefix with no
    // name after it.
    rowParts::holder(cell, item.zhuangbeizhe.empty() ? std::string() : HELD + item.zhuangbeizhe);
    kit::Look levelUp = kit::looks::red("btn_shengji_click");
    levelUp.downIcon = "btn_shengji_clicked";
    levelUp.icons = item.atlas;
    cell.button(levelUp, kit::bottomRight(-12, -10),
                [item] { data::rendaoData().startLevelUp(item, data::RenDaoManager::SHELLS_PAGE); });
}

}  // namespace client::ui::displays::renDao
