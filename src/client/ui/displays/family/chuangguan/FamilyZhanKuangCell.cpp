/*
 * Draws one guild's row in the war standings, from the rank badge at the left to the chest at the
 * right. fill is static and keeps nothing between calls; it takes the badge from badgeOf and the
 * chest count from chestsOf, both worked out from the guild's rank.
 */
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangCell.h"

#include <string>

#include "client/common/dat/rows/BanghuiWarRows.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TextCut.h"
#include "engine/display/Image.h"

namespace client::ui::displays::family::chuangguan {

namespace {

constexpr std::uint32_t TEXT = 0x402A10;
// The chest is drawn at 0.4 of a bag icon beside the guild's figures.
constexpr float CHEST_SCALE = 0.4f;

}  // namespace

// The two fallbacks differ: without the war sheet each rank counts as 1 chest, but with the sheet
// present and its rank prize row missing the count is 0.
int FamilyZhanKuangCell::chestsOf(int rank) {
    if (!common::dat::banghuiWarInfo()) return 1;
    const auto* prizes =
        common::dat::row(common::dat::BANGHUI_WAR_RANK_PRIZE_SHEET, common::dat::BANGHUI_WAR_RANK_PRIZE_KEY);
    return prizes ? prizes->chests(rank) : 0;
}

void FamilyZhanKuangCell::fill(kit::Cell& cell, const net::data::banghui::BangWarSimpleInfo& info, long long itemId) {
    cell.nine(cell.build().atlas(), "zk_cellbg", {20, 20, 1, 1}, kit::area());
    auto* badge = cell.image(badgeOf(info.rank), kit::centreLeft(14));
    const std::string rank = std::to_string(info.rank);
    if (badge) {
        // Positions on this builder are relative to the badge's box, so the number is centred on
        // the badge and not on the row. Rank 2 tries the picture "zk_2"; the text is added only
        // when image returns null.
        const kit::Builder onBadge = cell.build().within(cell.build().boxOf(*badge));
        // A rank the atlas has no number picture for is written out.
        if (!onBadge.image("zk_" + rank, kit::centre())) {
            kit::TextStyle number = kit::styles::rowTitle();
            number.hAlign = engine::display::TextField::HAlign::CENTER;
            number.vAlign = engine::display::TextField::VAlign::CENTER;
            onBadge.text(rank, kit::area(), number);
        }
    }
    // Markup is off so that a guild's name is drawn as plain text, and wrapping is off to keep it
    // on its single line. A missing name gives an empty text.
    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    name.wordWrap = false;
    cell.text(kit::firstCharacters(info.bangName.value_or(std::string()), NAME_CHARS),
              kit::area(230, 36).left(110).top(16), name);
    cell.text("闯过" + std::to_string(info.round) + "关", kit::area(230, 32).left(110).top(60), kit::styles::rowText());
    cell.add(kit::iconLabel({.width = 110, .icon = "level", .text = std::to_string(info.level), .colour = TEXT}),
             kit::at(350, 18));
    cell.add(kit::iconLabel({.width = 110, .icon = "ling", .text = std::to_string(info.ling), .colour = TEXT}),
             kit::at(350, 60));
    auto& chest = cell.itemIcon(itemId, kit::centreRight(-20));
    chest.drawNumbg(chestsOf(info.rank));
    // Multiplies the scale the icon already has, so one at 0.5 ends at 0.2. The icon was placed at
    // its earlier size, so it is moved to the same spot again once it has shrunk.
    chest.setScale(chest.scaleX() * CHEST_SCALE);
    cell.build().moveTo(chest, kit::centreRight(-20));
}

}  // namespace client::ui::displays::family::chuangguan
