/*
 * Builds the inlay tab as a header card over a scrolling list of gem slots, both drawn from the
 * equipment manager's gem view model. The constructor lays the two out once. After that updateView
 * is the way in: it copies a reply into the bag record and the view model, rewrites the header's
 * gem line and replaces the list. The widgets belong to the display tree and are watched through
 * node references, so each is checked for null before it is reused.
 */
#include "client/ui/displays/baoshi/GemstoneXiangQianPanel.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/display/Image.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/EquipData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/EquipIcon.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/displays/baoshi/GemstoneXiangQianRender.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/ListLook.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::baoshi {

namespace {

using components::listRender::EquipRowParts::iconLabel;
using kit::Builder;

constexpr float HEADER_W = 460;
constexpr float HEADER_H = 190;
constexpr float HEADER_TOP = 10;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }

// The manager keeps ownership and may hold no view model, so the result is fetched anew at each
// use and can be null.
const data::EquipXiangQianData* model() { return centre().equipData->equipXiangQianData.get(); }

// An absent result means the slots were not received, which differs from an empty vector, a
// received list with no slots.
std::optional<std::vector<int>> slotsOf(const net::data::equip::EquipData& equip) {
    if (!equip.stones.received()) return std::nullopt;
    std::vector<int> slots;
    for (const auto& slot : equip.stones) slots.push_back(net::data::EcmaConvert::toInt32(slot));
    return slots;
}

// The last four characters of a name, counted as characters.
std::string lastFour(const std::string& name) {
    std::size_t start = name.size();
    for (int seen = 0; start > 0 && seen < 4;) {
        --start;
        // UTF-8 continuation bytes have the form 10xxxxxx, so only the first byte of a character
        // is counted. Five three-byte characters take 15 bytes: the walk stops at byte 3 and
        // returns the last 12. A name of four characters or fewer comes back whole, as start
        // reaches 0.
        if ((static_cast<unsigned char>(name[start]) & 0xC0) != 0x80) ++seen;
    }
    return name.substr(start);
}

}  // namespace

GemstoneXiangQianPanel::GemstoneXiangQianPanel(Builder::Atlas pageAtlas, float contentW, float contentH)
    : _atlas(std::move(pageAtlas)), _pool(::client::common::image::ResTexturePool::getInstance().addOnePool()) {
    const Builder panel(*this, _atlas, _subscriptions, {0, 0, contentW, contentH});
    // Without a view model the panel stays empty and its node references stay null.
    if (!model()) return;
    buildHeader(panel);
    const float top = HEADER_TOP + HEADER_H + 20;
    // The list takes what the header leaves: top is 10 + 190 + 20 = 220, so a content height of
    // 800 gives a list 570 high.
    _listBox = {25, top, panel.width() - 50, contentH - top - 10};
    // The shadow reaches 10 past the list on every side and is added first, so that the list lies
    // over it.
    panel.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1},
               {_listBox.x - 10, _listBox.y - 10, _listBox.width + 20, _listBox.height + 20});
    buildList();
}

GemstoneXiangQianPanel::~GemstoneXiangQianPanel() = default;

std::string GemstoneXiangQianPanel::getBaoshiStr(const data::EquipXiangQianData* view) {
    std::string line = std::string("<font color='#753f27'><b>") + SET_LABEL + "</b></font>";
    if (!view || !view->stones) return line;
    const auto& stones = *view->stones;
    for (std::size_t i = 0; i < stones.size(); ++i) {
        // Ids up to the floor stand for slots without a gem, and they add nothing to the line.
        if (stones[i] <= GemStoneDataManger::GEM_ID_FLOOR) continue;
        const auto info = GemStoneDataManger::stoneInfo(stones[i]);
        if (!info) continue;
        line += "<font color='#ff0000'>" + lastFour(info->name) + "</font>    ";
        // The index counts slots, not names written, so the break belongs to the gem in the third
        // slot.
        if (i == 2) line += "\n";
    }
    return line;
}

// Dereferences the view model unchecked, so the caller must have made sure that there is one.
void GemstoneXiangQianPanel::buildHeader(const Builder& panel) {
    const data::EquipXiangQianData& view = *model();
    const Builder header = panel.within({(panel.width() - HEADER_W) / 2, HEADER_TOP, HEADER_W, HEADER_H});
    header.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, header.fill());
    _equipIcon = &header.add(std::make_unique<components::EquipIcon>(view.equipid, _pool.id()), 15, 15);
    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    header.text(view.equipName, {130, 15, 300, 30}, name);
    const Builder icons = header.withAtlas(GameUI::atlas_icon());
    icons.image("icon_apt_" + std::to_string(view.pinJi), 130, 55);
    iconLabel(icons, "level", std::to_string(view.qianhuaLevel), kit::at(180, 58), 100);
    iconLabel(icons, view.attrType, std::to_string(view.attr), kit::at(290, 58), 150);
    kit::TextStyle gems = components::listRender::EquipRowParts::line();
    gems.markup = true;
    // The reference is kept because updateView changes this text in place instead of rebuilding
    // the header.
    _gemLine = &header.text(getBaoshiStr(&view), {15, 120, HEADER_W - 30, 65}, gems);
}

void GemstoneXiangQianPanel::buildList() {
    const Builder panel(*this, _atlas, _subscriptions);
    float scrolled = 0;
    // The scroll position has to be read before the old list is removed. On the first build there
    // is no list and the position stays 0.
    if (auto* old = _list.get()) {
        scrolled = old->verticalScrollPosition();
        old->removeFromParent(true);
    }
    auto& list = panel.list<StoneSlotRow>(
        _listBox, {.rowHeight = 112, .gap = 4},
        [](kit::Cell& cell, const StoneSlotRow& row) { GemstoneXiangQianRender::fill(cell, row); });
    // The rows carry the pool id of the list that shows them, so the list has to exist before they
    // are made.
    list.setRows(GemStoneDataManger::getbaoshiStats(model(), list.poolId()));
    list.validate();
    // The limit is known once validate has laid out the rows. An old position of 300 with a new
    // limit of 180 ends at 180.
    list.setVerticalScrollPosition(std::min(scrolled, list.maxVerticalScrollPosition()));
    _list = &list;
}

void GemstoneXiangQianPanel::updateView(const net::data::equip::EquipData& equip) {
    // Without stored bag data the whole reply is dropped, the view model's part included.
    auto bag = centre().get(game::dataCenter::ClientDataType::EQUIP_BAG_DATA);
    if (!bag) return;
    const auto slots = slotsOf(equip);
    for (auto& entry : bag->equips)
        if (entry.uid == equip.uid && entry.itemid == equip.itemid) {
            // The entry must match in both uid and item id, and the search ends at the first
            // match.
            entry.stones = equip.stones;
            break;
        }
    data::EquipDataManager& manager = *centre().equipData;
    if (auto& view = manager.equipXiangQianData; view && view->uid == equip.uid) {
        // Slots that were not received clear the old ones here, which leaves the gem line with its
        // label alone.
        view->stones = slots;
        if (manager.selectEquip) manager.selectEquip->stones = slots;
        if (auto* line = _gemLine.get()) line->setText(getBaoshiStr(view.get()));
    }
    // The list is rebuilt whenever a view model exists, even when the reply was for another piece.
    if (model()) buildList();
}

}  // namespace client::ui::displays::baoshi
