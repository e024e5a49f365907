/*
 * Fills one bag list cell from an item entry: framed picture, name, description, count and up to
 * two buttons. What the cell offers follows from the item id and from whether the entry carries
 * its own name; such a dynamic entry takes its texts from itself and never from the item table.
 * The action chosen for the entry picks the button's labels, while the taps are handed back
 * through the caller's callbacks. An entry without a table row still gets a cell, with empty
 * texts; errorOf puts the reason into words.
 */
#include "client/ui/displays/bag/BagItemRender.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/enum/ItemType.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/net/data/item/ItemData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/CellParts.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/welcome/UIConfig.h"
#include "engine/codec/Json.h"
#include "engine/display/Image.h"
#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::bag {

namespace {

using common::enum_::ItemType;

constexpr long long FIRST_EXP_CARD = 24000081;
constexpr long long LAST_EXP_CARD = 24000087;
constexpr float FRAME_X = 15;
constexpr float FRAME_Y = 40;
constexpr float FRAME_SIDE = 100;
// Small pictures are 90 design pixels square; they load later, so they are not measured.
constexpr float PICTURE_INSET = 5;
// 15 past the frame's right edge: 15 + 100 + 15 = 130.
constexpr float TEXT_X = 130;
constexpr float RIGHT = 20;
constexpr float BUTTON_GAP = 10;

struct Labels {
    const char* up;
    const char* down;
};

Labels labelsOf(BagItemRender::Action action) {
    switch (action) {
        case BagItemRender::Action::OPEN:
            return {"btn_open_upSkin", "btn_open_downSkin"};
        case BagItemRender::Action::INHERIT:
            return {"btn_chuancheng_upSKin", "btn_chuancheng_downSKin"};
        case BagItemRender::Action::TRAIN:
            return {"btn_xiulian_upSKin", "btn_xiulian_downSkin"};
        case BagItemRender::Action::USE:
            return {"btn_use_upSkin", "btn_use_downSkin"};
        case BagItemRender::Action::NONE:
            break;
    }
    // Reached for NONE only; fill adds no main button for that action, so the empty names are not
    // used there.
    return {"", ""};
}

kit::Look redButton(Labels labels, const BagItemRender::Atlas& bagAtlas) {
    kit::Look look = kit::looks::red(labels.up);
    look.downIcon = labels.down;
    look.icons = bagAtlas;
    return look;
}

bool isChestOrKey(long long id) { return ItemType::isItemABaoXiang(id) || ItemType::isItemAYaoShi(id); }

kit::TextStyle plain(int size) {
    kit::TextStyle style;
    style.size = float(size);
    style.color = welcome::UIConfig::COLOR_BLACK;
    // Names and descriptions come from the tables and, for dynamic gift packs, the server.
    style.markup = false;
    return style;
}

}  // namespace

// A missing name and an empty one count alike: the entry is then an ordinary table item.
bool BagItemRender::isDynamic(const ItemData& entry) { return !entry.extra.name.value_or("").empty(); }

// Both ends belong to the range, so it spans seven ids: 24000087 is inside, 24000088 is not.
bool BagItemRender::isExpCard(long long itemid) { return itemid >= FIRST_EXP_CARD && itemid <= LAST_EXP_CARD; }

// The order of the tests matters. A dynamic entry opens whatever its id says, so it is tested
// before the id's kind counts. Within the TeShu kind, USE is what remains after chests, keys and
// the inherit and train items. The card range is looked at only for ids of other kinds: there
// 24000083 gives USE and 24000088 gives NONE.
BagItemRender::Action BagItemRender::actionOf(const ItemData& entry) {
    const long long id = entry.itemid;
    const auto kind = ItemType::getItemTypeByItemid(id);
    if (isDynamic(entry) || kind == ItemType::LiBao()) return Action::OPEN;
    if (kind == ItemType::TeShu()) {
        if (isChestOrKey(id)) return Action::OPEN;
        if (ItemType::isItemAChuanChengJuan(id)) return Action::INHERIT;
        if (ItemType::isItemAXiuLian(id)) return Action::TRAIN;
        return Action::USE;
    }
    return isExpCard(id) ? Action::USE : Action::NONE;
}

// The VIP limit itself qualifies. A dynamic entry is refused even if its id is that of a chest or
// key, so it keeps the single open button.
bool BagItemRender::offersTenTimes(const ItemData& entry, int vip) {
    return vip >= TEN_CHESTS_VIP && !isDynamic(entry) && isChestOrKey(entry.itemid);
}

// An empty result means the entry can be shown. Dynamic entries pass at once because they need no
// row; for the others the kind, the row and the row's texts are checked in turn, and the first one
// lacking is reported.
std::string BagItemRender::errorOf(const ItemData& entry) {
    if (isDynamic(entry)) return {};
    const auto kind = ItemType::getItemTypeByItemid(entry.itemid);
    if (kind != ItemType::LiBao() && kind != ItemType::FuZhu() && kind != ItemType::TeShu())
        return "no row kind for item " + std::to_string(entry.itemid);
    const auto* row = common::dat::itemRow(entry.itemid);
    if (!row) return "no table row for item " + std::to_string(entry.itemid);
    if (!row->info) return "no info texts for item " + std::to_string(entry.itemid);
    return {};
}

void BagItemRender::fill(kit::Cell& cell, const ItemData& entry, const Atlas& bagAtlas, int vip, const Taps& taps) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    const bool dynamic = isDynamic(entry);
    // Positions given to this builder count from the frame's corner, not the cell's. It shares the
    // cell's subscriptions, so the touch listener added below is kept together with the cell's
    // own.
    const kit::Builder frame(cell, GameUI::atlas_icon(), cell.build().subscriptions(),
                             {FRAME_X, FRAME_Y, FRAME_SIDE, FRAME_SIDE});
    if (auto* border = frame.image("chengBian", kit::at(0, 0))) {
        border->setTouchable(true);
        // The callback and the entry are copied into the handler: both reach fill as references,
        // and the touch comes after fill has returned.
        frame.subscriptions() += border->addEventListener(
            engine::display::EventType::TOUCH, [border, onFrame = taps.frame, entry](engine::core::Event& e) {
                auto* touch = dynamic_cast<engine::display::TouchEvent*>(&e);
                if (touch && onFrame && common::KLUtil::isTouchEnd(*border, *touch)) onFrame(entry);
            });
    }
    // Added after the border, so it lies above it. The inset centres the picture: (100 - 90) / 2 =
    // 5 on each side.
    frame.add(std::make_unique<common::image::RIItemSmallIcon>(dynamic ? DYNAMIC_PICTURE : entry.itemid, cell.poolId()),
              kit::at(PICTURE_INSET, PICTURE_INSET));

    // What is left between the text's start and the right margin: a cell 600 wide gives 600 - 130
    // - 20 = 450.
    const float width = cell.width() - TEXT_X - RIGHT;
    // Stays null for a dynamic entry and for an id the table lacks; the two lines below tell these
    // cases apart by testing dynamic first.
    const auto* row = dynamic ? nullptr : common::dat::itemRow(entry.itemid);
    const std::string name = dynamic ? entry.extra.name.value_or("") : row ? row->infoName() : std::string();
    const std::string desc = dynamic ? entry.extra.desc.value_or("") : row ? row->infoDesc() : std::string();
    cell.text(name, {TEXT_X, 6, width, 42}, plain(dynamic ? FontSize::H2() : FontSize::LITTLE_SMALL()));
    cell.text(desc, {TEXT_X, 48, width, 62}, plain(dynamic ? FontSize::LITTLE_SMALL() : FontSize::LITTLE_SMALL_1()));
    // The box ends level with the frame's bottom edge: it starts at 40 + 100 - 28 = 112, just
    // under the description, which ends at 48 + 62 = 110.
    cell.text("数量：" + std::to_string(entry.quantity), {TEXT_X, FRAME_Y + FRAME_SIDE - 28, 200, 28},
              plain(dynamic ? FontSize::NORMAL() : FontSize::LITTLE_SMALL()));

    auto buttons = cell.build().row(kit::bottomRight(-RIGHT, -10), BUTTON_GAP);
    // Independent of the main button: a chest shows both from TEN_CHESTS_VIP on, and only the open
    // button below it.
    if (offersTenTimes(entry, vip))
        buttons.button(redButton({"btn_openTenTimes_upSkin", "btn_openTenTimes_downSkin"}, bagAtlas),
                       [onTen = taps.tenTimes, entry] {
                           if (onTen) onTen(entry);
                       });
    const Action action = actionOf(entry);
    if (action != Action::NONE)
        buttons.button(redButton(labelsOf(action), bagAtlas), [onMain = taps.main, entry] {
            // The callback may be empty; the button is then still shown and a tap does nothing.
            if (onMain) onMain(entry);
        });
}

}  // namespace client::ui::displays::bag
