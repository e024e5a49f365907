/*
 * Draws a recruit's picture onto whatever stage the caller supplies, so the effect's card and the
 * full view look alike. The recruit result is first turned into a member record, which feeds both
 * the figure and the attribute totals. The lower part of the card then shows either bonds or a
 * souls text. The drawn texts are also kept in members for the accessors.
 */
#include "client/ui/displays/team/RoleCardFace.h"

#include "engine/display/Image.h"
#include "client/common/dat/rows/CombineRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/image/RIFaceBodyName.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/TeamRoleView.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using engine::codec::Json;
using kit::Builder;

constexpr float CARD_WIDTH = 320;
constexpr float CARD_HEIGHT = 420;
constexpr float BOND_TOP = 340;
constexpr float BOND_LINE = 34;
constexpr std::uint32_t LIGHT = 0xffffffff;
// The totals stand on the light attribute box.
constexpr std::uint32_t DARK = 0xff3a2a18;

// Builds a small icon label that ignores touches, colours it and places it in the box. The
// reference returned belongs to a label the box already owns.
components::KLIconLabel& iconLabel(const Builder& box, const Builder::Atlas& atlas, const std::string& icon,
                                   const std::string& text, const kit::Place& place, float width,
                                   std::uint32_t colour = LIGHT) {
    auto label = kit::iconLabel({.width = width, .icon = icon, .atlas = atlas, .text = text});
    label->setColor(colour);
    label->setTouchable(false);
    return box.put(std::move(label), place);
}

}  // namespace

net::data::role::RoleData RoleCardFace::memberRecord(const net::data::cashshop::RecruitRes& result) {
    net::data::role::RoleData record;
    record.role_id = result.item_id;
    record.skill_level = 1;
    if (result.role) {
        const auto& total = result.role->total_attr;
        // One non-zero total is enough to count as real data; a role with all four at zero falls
        // through to the table values.
        if (total.hp != 0 || total.atk != 0 || total.def != 0 || total.mp != 0) {
            record.total_attr = total;
            record.level = result.role->level;
            record.cengci = result.role->cengci;
            record.exp = result.role->exp;
            return record;
        }
    }
    // Only the totals come from the table here; level, cengci and exp keep the record's defaults.
    // If the row is missing too, the totals also stay at their defaults.
    if (const auto* row = common::dat::row(common::dat::ROLE_SHEET, result.item_id)) {
        record.total_attr.hp = row->hp;
        record.total_attr.atk = row->atk;
        record.total_attr.def = row->def;
        record.total_attr.mp = row->mp;
    }
    return record;
}

components::TeamRoleView* RoleCardFace::figure() const { return _figure.get(); }

// Call it once per face, because bond names are appended to _bonds and not replaced.
void RoleCardFace::draw(const Builder& stage, const net::data::cashshop::RecruitRes& result, int poolId,
                        std::function<void()> onFigure) {
    // Centred on the given stage: a 640 wide stage puts the card at x 160, a 320 wide one at x 0.
    const kit::Box cardBox{(stage.width() - CARD_WIDTH) / 2, CARD_TOP, CARD_WIDTH, CARD_HEIGHT};
    const Builder card = stage.within(cardBox);
    card.image("fm_ui_team_bg", kit::at(0, 0));
    const auto record = memberRecord(result);
    _figure = &card.put(std::make_unique<components::TeamRoleView>(record, stage.atlas(), false, result.is_soul == 1),
                        kit::centre());
    // The area is added after the figure, so it lies over it, and it has a fixed size that does
    // not depend on the figure's picture.
    if (onFigure) {
        // Fully transparent, it still takes touches.
        auto& added = card.quad(
            kit::area(components::TeamRoleView::WIDTH, components::TeamRoleView::HEIGHT).centreX().centreY(), 0);
        card.onTap(added, std::move(onFigure));
        _figureArea = &added;
    }
    // A member without a table row still gets a name picture object, with face 0.
    const auto* row = common::dat::row(common::dat::ROLE_SHEET, result.item_id);
    card.put(std::make_unique<common::image::RIFaceBodyName>(row ? row->face : 0, poolId), kit::topCentre(0, 6));

    const Builder bonds = card.within({10, BOND_TOP, CARD_WIDTH - 20, CARD_HEIGHT - BOND_TOP});
    // A recruit turned into souls shows the count in place of bonds, so _bonds stays empty in this
    // case and _souls stays empty in the other.
    if (result.is_soul != 0) {
        _souls = SOULS_TEXT + std::to_string(result.item_count);
        kit::TextStyle style = kit::styles::onDark();
        style.markup = false;
        bonds.text(_souls, bonds.fill(), style);
    } else {
        bonds.image("icon_yuan", kit::at(0, 0));
        // Without a combine row the list stays empty and only the heading icon is drawn. A bond
        // without a name keeps its place as an empty label.
        if (const auto* combine = common::dat::row(common::dat::COMBINE_SHEET, result.item_id))
            for (const auto& entry : combine->bonds) _bonds.push_back(entry.name.value_or(""));
        // Two columns to the right of the heading icon: the box is 300 wide, so each gets (300 -
        // 50) / 2 = 125. Bond 3 then stands at x 175, y 34.
        const float half = (bonds.width() - 50) / 2;
        for (std::size_t i = 0; i < _bonds.size(); ++i)
            iconLabel(bonds, stage.atlas(), "icon_p", _bonds[i],
                      kit::at(50 + half * static_cast<float>(i % 2), BOND_LINE * static_cast<float>(i / 2)), half);
    }

    const kit::Box attrBox{(stage.width() - CARD_WIDTH) / 2, ATTR_TOP, CARD_WIDTH, ATTR_HEIGHT};
    const Builder attrs = stage.within(attrBox);
    attrs.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, attrs.fill());
    const auto& total = record.total_attr;
    // The order is hp, atk, mp, def, with mp before def, and must match the icons below, which are
    // paired by index.
    _attributes = {std::to_string(total.hp), std::to_string(total.atk), std::to_string(total.mp),
                   std::to_string(total.def)};
    const char* icons[] = {"hp", "atk", "mp", "def"};
    // Fills a two by two grid row by row; def, at index 3, stands at x 170, y 50.
    for (int i = 0; i < 4; ++i)
        iconLabel(attrs, stage.atlas(), icons[i], _attributes[std::size_t(i)],
                  kit::at(20 + 150.f * static_cast<float>(i % 2), 14 + 36.f * static_cast<float>(i / 2)), 140, DARK);
}

}  // namespace client::ui::displays::team
