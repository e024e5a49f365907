/*
 * Draws one shop row into a cell and answers its two taps. fill() gives the exchange button and
 * the picture handlers that hold their own copy of the good. The button leads to exchange(), which
 * asks shortage() first and sends the request only from the confirm window's callback. The picture
 * leads to preview(). Names, costs and previews all turn on the id: two negative ids stand for the
 * currencies, and otherwise the millions of the id tell its kind.
 */
#include "client/ui/displays/secretshop/CorvasseRender.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/dat/rows/StoneRow.h"
#include "client/common/dat/rows/TuoBenRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CorvasseDataManager.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/store/GiftPreview.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::secretshop {

namespace {

namespace dat = common::dat;
using engine::codec::Json;

// The currencies have to be told by the id itself: -1 and -2 both divide down to group 0, so
// groupOf() cannot tell them apart.
constexpr int GOLD = -1;
constexpr int SILVER_ID = -2;
// The offsets turn the id of a soul or a fragment into the id of the row that holds its name. The
// soul offset is subtracted, 11000005 giving 10000005; the two fragment offsets are added,
// 13000005 giving 22000005 and 14000005 giving 28000005.
constexpr int SOUL_OFFSET = 1000000;
constexpr int EQUIP_FRAGMENT_OFFSET = 9000000;
constexpr int CARVING_FRAGMENT_OFFSET = 14000000;
constexpr int SKILL_BASE = 21000000;
constexpr const char* RANDOM_PACKS[] = {"2302", "2303"};
constexpr float TEXT_LEFT = 130;

int groupOf(int id) { return id / 1000000; }

// The name of a row; empty without one.
template <class Row>
std::string nameOf(const Row* row) {
    return row ? row->name.value_or("") : std::string();
}

// Compares the leading digits of the id as text. For the eight-digit ids of group 23, the only
// ones preview() passes in, that covers 23020000 to 23039999.
bool isRandomPack(int id) {
    const std::string text = std::to_string(id);
    for (const char* prefix : RANDOM_PACKS)
        if (text.starts_with(prefix)) return true;
    return false;
}

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

std::string CorvasseRender::itemName(int id) {
    switch (groupOf(id)) {
        case 11:
            return nameOf(dat::row(dat::ROLE_SHEET, id - SOUL_OFFSET)) + "灵魂";
        case 13:
            return nameOf(dat::itemRow(id + EQUIP_FRAGMENT_OFFSET)) + "碎片";
        case 12:
            // Keeps the last five digits and moves them into the skill range: 12000345 gives 345
            // and then 21000345.
            return nameOf(dat::row(dat::SKILL_SHEET, (id % 100000) + SKILL_BASE)) + "碎片";
        case 27:
            return nameOf(dat::row(dat::STONE_SHEET, id));
        case 21:
        case 22:
            return nameOf(dat::itemRow(id));
        case 28:
            return nameOf(dat::row(dat::TUOBEN_SHEET, id));
        case 14: {
            const auto* row = dat::row(dat::TUOBEN_SHEET, id + CARVING_FRAGMENT_OFFSET);
            // Without a row the whole name is empty here, suffix included.
            return row ? nameOf(row) + " 碎片" : std::string();
        }
        default: {
            const auto* row = dat::itemRow(id);
            return row ? row->infoName() : std::string();
        }
    }
}

// Both currencies are answered before itemName(), which would look them up as ordinary item rows.
std::string CorvasseRender::nameLine(const Good& good) {
    const std::string count = " X" + std::to_string(good.num);
    if (good.itemId == GOLD) return "元宝" + count;
    if (good.itemId == SILVER_ID) return SILVER + count;
    return itemName(good.itemId) + count;
}

std::string CorvasseRender::costLine(const Good& good) {
    const std::string cost = std::to_string(good.costNum);
    if (good.costId == GOLD) return "需" + cost + "元宝";
    if (good.costId == SILVER_ID) return "需" + cost + SILVER;
    // Every cost id other than the two currencies is worded as drawings, and shortage() words its
    // notice the same way.
    return "需要刻印图纸：" + cost;
}

// Holding exactly the cost is enough: with 5 held, a cost of 5 gives no notice and a cost of 6
// does. While the player or bag data is not there yet, the amount held counts as 0, so any cost
// above 0 is reported short.
std::string CorvasseRender::shortage(const Good& good) {
    const auto& player = dataCentre().player;
    if (good.costId == GOLD) return (player ? player->yuanbao : 0) < good.costNum ? NO_GOLD : "";
    if (good.costId == SILVER_ID)
        return (player ? player->yinbi : 0) < good.costNum ? std::string(SILVER) + "不足！" : "";
    const int held = dataCentre().bagData ? dataCentre().bagData->getItemCount(good.costId) : 0;
    return held < good.costNum ? NO_DRAWINGS : "";
}

void CorvasseRender::exchange(const Good& good) {
    if (const std::string notice = shortage(good); !notice.empty())
        return croe::GameHandle::getInstance().addSystemNotice(notice);
    // Only the id is copied into the callback, which runs after this function has returned, when
    // the reference to the good may no longer hold.
    const int id = good.id;
    croe::GameHandle::getInstance().addPopNoticeWindow(CONFIRM_TITLE, CONFIRM_TEXT, [id] {
        dataCentre().manager<data::CorvasseDataManager>().requestGainMystery(id);
    });
}

void CorvasseRender::preview(const Good& good) {
    const int id = good.itemId;
    const int group = groupOf(id);
    // Currencies and group 27 have nothing to open, so the tap ends here without a notice.
    if (id == GOLD || id == SILVER_ID || group == 27) return;
    if (group == 23) {
        if (!isRandomPack(id)) {
            return store::GiftPreview::show(store::GiftPreview::contents(dat::itemRow(id)));
        }
        // A random pack lists what came with the good.
        bag::LiBaoInfoWindow::Items items;
        // The extra data is checked step by step before it is walked; if there is no array under
        // "items", the preview is shown with an empty list.
        if (good.extra.is_object() && good.extra.contains("items") && good.extra["items"].is_array())
            for (const Json& entry : good.extra["items"]) {
                net::data::item::SimpleItemData item;
                // In the extra data the item's id stands under the key "items", the same word as
                // the list around it. A missing key is read as 0.
                item.itemid = net::data::EcmaConvert::toInt32(entry.value("items", Json(0)));
                item.quantity = net::data::EcmaConvert::toInt32(entry.value("quantity", Json(0)));
                items.push_back(std::move(item));
            }
        return store::GiftPreview::show(std::move(items));
    }
    if (group == 28 || group == 14) {
        // Group 14 ids are shifted to their group 28 row, so a fragment shows the description of
        // the whole piece. Without a row the tap does nothing.
        const auto* row = dat::row(dat::TUOBEN_SHEET, group == 14 ? id + CARVING_FRAGMENT_OFFSET : id);
        if (row) croe::GameHandle::getInstance().addSystemNotice(row->desc.value_or(""));
        return;
    }
    components::Loading::showLoading();
    components::KLPopUpManager::addPopUp(std::make_unique<bag::ItemInfoWindow>(id));
}

void CorvasseRender::fill(kit::Cell& cell, const Good& good) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    kit::Look look = kit::looks::red("btn_duihuan_click");
    look.downIcon = "btn_duihuan_clicked";
    look.disabled = "btn_disable";
    look.disabledIcon = "btn_duihuan_disabled";
    // Captured by value, because the handler runs long after the reference passed to fill() was
    // valid.
    auto& button = cell.button(look, kit::centreRight(-20), [good] { exchange(good); });
    button.setEnabled(good.canExchange());
    auto& icon = cell.itemIcon(good.itemId, kit::centreLeft(20));
    cell.onTapOn(icon, [good] { preview(good); });
    // The texts start 130 in from the left, beside the picture, and stop 180 short of the right
    // edge, where the button stands: a cell 600 wide leaves them 290.
    const float width = cell.width() - TEXT_LEFT - 180;
    cell.text(nameLine(good), {TEXT_LEFT, 35, width, 36}, kit::styles::rowTitle());
    kit::TextStyle cost = kit::styles::rowText();
    cost.bold = true;
    cost.color = kit::styles::rowTitle().color;
    cell.text(costLine(good), {TEXT_LEFT, 80, width, 36}, cost);
}

}  // namespace client::ui::displays::secretshop
