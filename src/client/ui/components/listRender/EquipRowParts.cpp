/*
 * Supplies the pieces that equipment rows are assembled from, along with the player level and gem
 * switch they depend on. The header function combines background, tappable icon, details and
 * wearer line, so a row renderer only has to add its own buttons. Functions that draw put their
 * parts straight into the given cell or builder. The level and the switch are read afresh from the
 * game data and global settings on each call, with 0 and false as the answers while those are
 * absent.
 */
#include "client/ui/components/listRender/EquipRowParts.h"

#include <memory>

#include "engine/display/Image.h"
#include "client/FontSize.h"
#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/EquipRow.h"
#include "client/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/ListBase.h"
#include "client/ui/kit/Styles.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/TextField.h"

namespace client::ui::components::listRender::EquipRowParts {

using kit::Builder;

kit::TextStyle line() {
    // Works on a copy of the shared row style, so callers may change the result, such as its
    // alignment, without affecting other rows.
    kit::TextStyle style = kit::styles::rowText();
    style.color = welcome::UIConfig::COLOR_BLACK;
    style.markup = false;
    return style;
}

void background(kit::Cell& cell) { cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1}); }

KLIconLabel& iconLabel(const Builder& build, const std::string& icon, const std::string& text, const kit::Place& place,
                       float width, std::uint32_t color) {
    auto label =
        std::make_unique<KLIconLabel>(width, FontSize::getFontSizeFromPC(KLIconLabel::DEFAULT_FONT_SIZE), color);
    label->setIcon(icon);
    label->setText(text);
    // Ownership of the label moves into the builder; the caller gets only a reference, for further
    // adjustment.
    return build.add(std::move(label), place);
}

KLIconLabel& lightIconLabel(const Builder& build, const std::string& icon, const std::string& text,
                            const kit::Place& place, float width) {
    return iconLabel(build, icon, text, place, width, welcome::UIConfig::COLOR_WHITE);
}

void details(kit::Cell& cell, const data::EquipRow& row) {
    const Builder& build = cell.build();
    cell.text(row.name, {115, 8, 300, 30}, kit::styles::rowTitle());
    // The row's pictures come from the shared icon atlas, not the page's.
    const Builder icons = build.withAtlas(GameUI::atlas_icon());
    icons.image("icon_apt_" + std::to_string(row.apt), 112, 40);
    iconLabel(icons, "level", std::to_string(row.level), kit::at(160, 42), 70);
    // The attribute type doubles as the icon's region name. The cast drops any fraction, so a
    // value of 12.9 reads "12".
    iconLabel(icons, row.attrType, std::to_string(static_cast<long long>(row.attr)), kit::at(245, 42), 100);
    cell.text("价值:", {115, 76, 60, 28}, line());
    iconLabel(icons, "gold", std::to_string(row.price), kit::at(170, 74));
    // Just right of the value, clear of the inlay button that stands left of the strengthen one.
    if (row.jingLianLevel >= 1 && row.jingLianLevel <= 10) {
        // Levels 1 to 10 pick the region of that number, so 7 draws "dengjie_7"; 0 or 11 draws no
        // badge.
        build.withAtlas(GameUI::atlas_equip_jinglian())
            .image("dengjie_" + std::to_string(row.jingLianLevel), kit::at(275, 70), 0.8f);
    }
}

engine::display::Image* mark(kit::Cell& cell, bool on, const kit::Place& place) {
    // The picture is chosen once from the flag passed in and does not follow later changes of the
    // state.
    return cell.build().withAtlas(GameUI::atlas_icon()).image(on ? "radio_down" : "radio_up", place);
}

void wearer(kit::Cell& cell, const data::EquipRow& row) {
    // A teamMember of -1 means nobody wears the piece, and the line is left out.
    if (row.teamMember == -1) return;
    kit::TextStyle style = line();
    style.hAlign = engine::display::TextField::HAlign::RIGHT;
    // The box ends 10 short of the cell's right edge: in a cell 600 wide it runs from 270 to 590,
    // with the text aligned right.
    cell.text("已装备于" + row.teamMemberName, {cell.width() - 330, 8, 320, 28}, style);
}

void header(kit::Cell& cell, const data::EquipRow& row) {
    // The background goes in first so that the parts added after it lie on top.
    background(cell);
    auto& icon = cell.itemIcon(row.equip_id, kit::centreLeft(10));
    // The closure holds its own copy of the piece's data, so the popup shows the piece as it was
    // when the row was filled.
    cell.onTapOn(icon, [content = row.content] { openItemPopup(content, 1, 4); });
    details(cell, row);
    wearer(cell, row);
}

void openItemPopup(const net::data::equip::EquipData& equip, int infoKind, int gemKind) {
    // The switch is read at the moment of the tap. It also decides which kind number counts:
    // gemKind for the gem popup, infoKind for the plain panel, the other being ignored.
    if (gemsOn())
        KLPopUpManager::addPopUp(std::make_unique<displays::baoshi::GemstoneItemInfoPopWindow>(equip, gemKind), true);
    else
        KLPopUpManager::addPopUp(std::make_unique<displays::equip::EquipInfoPanel>(equip, infoKind), true);
}

int playerLevel() {
    const auto& player = croe::GameHandle::getInstance().data().player;
    // Without player data the level is 0, which fails a minimum such as the refine tab's 18.
    return player ? player->level : 0;
}

bool gemsOn() {
    const auto& setting = GlobalVars::setting();
    // Missing settings count as gems switched off, so rows fall back to the plain info panel and
    // show no inlay button.
    return setting && setting->openBaoShi;
}

}  // namespace client::ui::components::listRender::EquipRowParts
