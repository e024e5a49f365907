/*
 * Fills one row of the gains list from a TanBaoGainRow. The row's type decides both the picture
 * and the name: fill draws the ground first, then a money cell or a framed picture, and last the
 * name from nameOf and the amount. An unknown type still gets the empty frame and its amount, but
 * no name. The functions are static and keep no state, so what a row shows depends on the cell and
 * the data passed in.
 */
#include "client/ui/displays/qiyu/tanbao/TanBaoGainRender.h"

#include "client/FontSize.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::tanbao {

namespace {

using data::TanBaoManager;

kit::TextStyle rowText() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::H2());
    style.color = welcome::UIConfig::COLOR_WHITE;
    style.hAlign = engine::display::TextField::HAlign::LEFT;
    style.vAlign = engine::display::TextField::VAlign::TOP;
    style.markup = false;
    return style;
}

// An id without a table row gives an empty name, so the row is still drawn.
std::string itemName(int itemId) {
    const common::dat::ItemRow* row = common::dat::itemRow(itemId);
    return row ? row->infoName() : std::string();
}

}  // namespace

std::string TanBaoGainRender::skillPicture(int level) { return "skill_" + std::to_string(level); }

std::string TanBaoGainRender::nameOf(const data::TanBaoGainRow& row) {
    switch (row.type) {
        case TanBaoManager::TYPE_YUANBAO:
            return "元宝";
        case TanBaoManager::TYPE_YINBI:
            return bag::ItemNames::SILVER;
        case TanBaoManager::TYPE_SKILL:
            return std::to_string(row.level) + "级 神秘技能";
        case TanBaoManager::TYPE_CAILIAO:
            return std::to_string(row.level) + "级 神秘材料";
        // The prayer item has a fixed label here, while the token below takes its name from the
        // item table.
        case TanBaoManager::XUYUAN_ITEM:
            return PRAYER_ITEM_NAME;
        case TanBaoManager::BIGUAN_ITEM:
            // BIGUAN_ITEM serves both as the row type and as the item id for the lookup.
            return itemName(TanBaoManager::BIGUAN_ITEM);
        default:
            return {};
    }
}

void TanBaoGainRender::fill(kit::Cell& cell, const data::TanBaoGainRow& row) {
    // The row's dark ground, on which its white texts read over the window's paper.
    cell.nine(GameUI::atlas_icon2(), "bottom", {20, 20, 1, 1});
    // The currency cells and the frame are 100 design pixels square.
    const kit::Place left = kit::at(0, (HEIGHT - 100) / 2);
    // The two money cells come complete; the other kinds need the frame drawn for them. Either way
    // the picture starts at (105 - 100) / 2 = 2.5, which centres it in the row's height.
    if (row.type == TanBaoManager::TYPE_YUANBAO) {
        cell.add(components::KLCommonUI::getYuanBaoCell(), left);
    } else if (row.type == TanBaoManager::TYPE_YINBI) {
        cell.add(components::KLCommonUI::getYinBiCell(), left);
    } else {
        const kit::Builder shared = cell.build().withAtlas(GameUI::atlas_icon());
        auto* frame = shared.image("head_5", left);
        // Without the frame there is nothing to place the inner picture against, so it is left out
        // and the texts are still drawn.
        if (frame) {
            // Measures the frame where it was placed, so that the inner picture is centred or
            // aligned on the frame and not on the whole row.
            const kit::Box box = cell.build().boxOf(*frame);
            const kit::Builder inFrame = cell.build().within(box);
            if (row.type == TanBaoManager::TYPE_SKILL || row.type == TanBaoManager::TYPE_CAILIAO) {
                // The skill and material pictures lie in the cell's own atlas, not in the shared
                // one the frame came from. Level 3 takes "skill_3" or "cailiao_3".
                const kit::Builder pictures = inFrame.withAtlas(cell.build().atlas());
                pictures.image(row.type == TanBaoManager::TYPE_SKILL ? skillPicture(row.level)
                                                                     : "cailiao_" + std::to_string(row.level),
                               kit::centre());
            } else if (row.type == TanBaoManager::XUYUAN_ITEM || row.type == TanBaoManager::BIGUAN_ITEM) {
                // The item's icon is created with the cell's pool id, and so uses the cell's
                // texture pool.
                inFrame.add(std::make_unique<common::image::RIItemSmallIcon>(row.itemid, cell.poolId()),
                            kit::topLeft());
            }
        }
    }
    // The texts share the row's height of 105: the name has 0 to 60 and the amount 60 to 105. Both
    // start at 110, which leaves 10 beside a picture 100 wide.
    cell.text(nameOf(row), kit::area().left(TEXT_LEFT).top(0).height(AMOUNT_TOP), rowText());
    cell.text("x" + std::to_string(row.count), kit::area().left(TEXT_LEFT).top(AMOUNT_TOP).bottom(0), rowText());
}

}  // namespace client::ui::displays::qiyu::tanbao
