/*
 * Shows one equipment piece in detail: its card with level, attribute and recast marks, its gem
 * slots, its description and a row of buttons. The window works on its own copy of the piece,
 * taken in the constructor, and configUI draws everything from that copy in one pass. The kind
 * number chooses the buttons, and isMe decides whether they are visible. A live button ends in
 * act, which publishes the piece as the selected one, may swap the page and then closes the
 * window. A guide step may be offered last, pointing at the first button.
 */
#include "client/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/display/Image.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/EquipBodyCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Juggler.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::baoshi {

namespace {

using components::EquipBodyCell;
using components::listRender::EquipRowParts::iconLabel;
using components::listRender::EquipRowParts::lightIconLabel;
using data::EquipDataManager;
using kit::Builder;
using net::data::EcmaConvert;

constexpr float CARD_TOP = 80;
constexpr float STRIP_HEIGHT = 60;
constexpr float SLOT_GAP = 10;
constexpr float SLOT_HEIGHT = 80;
constexpr int GUIDE_STEP = 14;
constexpr int GUIDE_TEXT = 12;

// The icon is a region for the recast labels; the colour is a suffix that addSlots joins to "bs_"
// and "stone_" to name the frame and the gem picture.
struct Code {
    const char* icon;
    const char* colour;
};
const std::map<std::string, Code, std::less<>> CODES = {
    {"HP", {"hp_white", "hong"}},  {"ATK", {"attack_white", "zi"}}, {"DEF", {"define_white", "huang"}},
    {"MP", {"mp_white", "lan"}},   {"BSK", {"baoji", "hong"}},      {"UNTI_BSK", {"fangbao", "zi"}},
    {"AVD", {"shanbi", "lan"}},    {"HIT", {"mingzhong", "lv"}},    {"REDUCE", {"gedang", "huang"}},
    {"REFLECT", {"pozhao", "lv"}},
};

// The piece's row of the equipment table; null without one.
const common::dat::ItemRow* equipRow(long long id) { return common::dat::row(common::dat::ZHUANGBEI_SHEET, id); }

// A piece without a table row counts as grade 0.
int grade(const net::data::equip::EquipData& equip) {
    const auto* row = equipRow(equip.itemid);
    return row ? row->grade() : 0;
}

// Needs a received slot list and an index below its size; neither is checked here, so callers test
// received() and loop up to size().
int stone(const net::data::equip::EquipData& equip, std::size_t index) {
    return EcmaConvert::toInt32(equip.stones.value()[index]);
}

// An attribute can be absent, empty or the literal text "null", and all three mean none. Callers
// may dereference tier.attr only after this returns true.
bool hasAttr(const net::data::equip::RecastData& tier) {
    return tier.attr && !tier.attr->empty() && *tier.attr != "null";
}

// Index 0 and 1 have their own marks; 2 and above share the last one.
const char* tierMark(std::size_t index) { return index == 0 ? "zhu" : index == 1 ? "zhi" : "lian"; }

}  // namespace

GemstoneItemInfoPopWindow::GemstoneItemInfoPopWindow(net::data::equip::EquipData equip, int kind, bool isMe,
                                                     std::string title)
    : components::KLPopupWindow(true, false),
      _equip(std::move(equip)),
      _kind(kind),
      _isMe(isMe),
      _title(std::move(title)) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
    addAtlas(POP_ATLAS);
    auto& data = croe::GameHandle::getInstance().data();
    // The equipment bag is requested only when none is cached. The window does not wait for the
    // reply, since it draws from its own copy.
    if (!data.get(game::dataCenter::ClientDataType::EQUIP_BAG_DATA)) data.equipData->requestOpenBag();
}

GemstoneItemInfoPopWindow::~GemstoneItemInfoPopWindow() = default;

// Sums the base value at the piece's strength, the refine bonus and each recast tier's addValue. A
// base of 100, a bonus of 20 and tiers of 5 and 8 give 133; a piece without a base value starts
// from 0.
double GemstoneItemInfoPopWindow::attrTotal(const net::data::equip::EquipData& equip) {
    double total = EquipDataManager::baseAttr(equip.itemid, equip.strength).value_or(0);
    total += EquipDataManager::refineBonus(EquipDataManager::getEquipTypeName(equip.itemid), grade(equip),
                                           equip.strength, equip.jingLianLevel);
    for (const auto& tier : equip.recasts) total += tier.addValue;
    return total;
}

// Flattens the network record into the row type that act stores as the selected piece. Name and
// grade come from the equipment table, the attribute from attrTotal, and a missing uid becomes an
// empty string.
data::EquipRow GemstoneItemInfoPopWindow::handOver(const net::data::equip::EquipData& equip) {
    data::EquipRow record;
    record.name = common::dat::text(equipRow(equip.itemid), &common::dat::ItemRow::name);
    record.level = equip.strength;
    record.price = equip.shenjia;
    record.apt = grade(equip);
    record.attr = attrTotal(equip);
    record.jingLianLevel = equip.jingLianLevel;
    record.attrType = EquipDataManager::getEquipTypeName(equip.itemid);
    record.uid = equip.uid.value_or("");
    record.teamMember = equip.teamMember;
    record.memberPos = equip.memberPos;
    record.teamMemberName = EquipDataManager::memberName(equip.teamMember);
    // Assigned only for a received list, which may be empty; otherwise the field keeps the default
    // of EquipRow.
    if (equip.stones.received()) {
        std::vector<int> slots;
        for (std::size_t i = 0; i < equip.stones.size(); ++i) slots.push_back(stone(equip, i));
        record.stones = std::move(slots);
    }
    record.equip_id = static_cast<int>(equip.itemid);
    record.recasts.assign(equip.recasts.begin(), equip.recasts.end());
    return record;
}

// A gem wins over the level test. For a slot that opens at 20, a value of 0 gives EMPTY at
// strength 25 and SEALED at 15, while a value of 27010305 gives GEM at either.
GemstoneItemInfoPopWindow::Slot GemstoneItemInfoPopWindow::slotState(const net::data::equip::EquipData& equip,
                                                                     int index) {
    if (stone(equip, static_cast<std::size_t>(index)) > GemStoneDataManger::GEM_ID_FLOOR) return Slot::GEM;
    return equip.strength >= GemStoneDataManger::slotOpenLevel(index) ? Slot::EMPTY : Slot::SEALED;
}

// An unknown code gives an empty name, which addCard tests for to clear the label's icon.
std::string GemstoneItemInfoPopWindow::recastIcon(const std::string& code) {
    const auto it = CODES.find(code);
    return it == CODES.end() ? std::string() : it->second.icon;
}

// The fallback "hei" yields "bs_hei", the same frame that an empty slot gets.
std::string GemstoneItemInfoPopWindow::colourWord(const std::string& code) {
    const auto it = CODES.find(code);
    return it == CODES.end() ? std::string("hei") : it->second.colour;
}

void GemstoneItemInfoPopWindow::configUI() {
    setTitle(_title.empty() ? DEFAULT_TITLE : _title);
    const Builder window(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    addCard(window, CARD_TOP);
    // The side panel starts right of the card, with a margin of 10 before and after the card. The
    // slots are inset by 10 on both sides of that panel, hence the 30 taken off their width
    // against the panel's 10.
    const float sideX = 10 + EquipBodyCell::WIDTH + 10;
    window.nine(GameUI::atlas_icon2(), "descBg", {20, 20, 1, 1},
                {sideX, CARD_TOP, window.width() - sideX - 10, EquipBodyCell::HEIGHT});
    addSlots(window, sideX + 10, CARD_TOP + 10, window.width() - sideX - 30);
    const float descTop = CARD_TOP + EquipBodyCell::HEIGHT + 10;
    window.nine(GameUI::atlas_icon2(), "descBg", {20, 20, 1, 1}, {10, descTop, window.width() - 20, 85});
    kit::TextStyle desc = kit::styles::windowBody();
    // Markup is off so that the table's text is drawn as it stands.
    desc.markup = false;
    window.text(common::dat::text(equipRow(_equip.itemid), &common::dat::ItemRow::desc),
                {20, descTop + 8, window.width() - 40, 70}, desc);
    // Buttons come before the guide, which needs the first of them to point at.
    addButtons(window);
    offerGuide();
}

void GemstoneItemInfoPopWindow::addCard(const Builder& window, float top) {
    window.add(std::make_unique<EquipBodyCell>(_equip.itemid), 10, top);
    const Builder icons = window.withAtlas(GameUI::atlas_icon());
    // The strip covers the lowest 60 of the card and is added after it, so it lies on top of the
    // picture.
    const float stripY = top + EquipBodyCell::HEIGHT - STRIP_HEIGHT;
    window.nine(GameUI::atlas_icon2(), "alphaBg", {10, 10, 1, 1}, {10, stripY, EquipBodyCell::WIDTH, STRIP_HEIGHT});
    lightIconLabel(icons, "level", std::to_string(_equip.strength), kit::at(20, stripY + 15), 120);
    // A refined piece also shows a badge at the strip's right end, so its attribute label starts
    // at 130 instead of 170 to leave room.
    const bool refined = _equip.jingLianLevel > 0;
    // The total is cut to a whole number, not rounded: 133.9 shows as 133.
    lightIconLabel(icons, EquipDataManager::getEquipTypeName(_equip.itemid),
                   std::to_string(static_cast<long long>(attrTotal(_equip))),
                   kit::at(refined ? 130 : 170, stripY + 15));
    if (refined)
        window.withAtlas(GameUI::atlas_equip_jinglian())
            .image("dengjie_" + std::to_string(_equip.jingLianLevel), 10 + EquipBodyCell::WIDTH - 70, stripY + 10);
    for (std::size_t i = 0; i < _equip.recasts.size(); ++i) {
        const auto& tier = _equip.recasts.value()[i];
        if (tier.open != 1) continue;
        // Marks climb by 40 a tier: tier 0 sits 140 above the strip and tier 2 sits 220 above. The
        // position follows the tier's index, so a tier that is not open leaves its place blank.
        const float markY = stripY - 140 - 40 * static_cast<float>(i);
        window.image(tierMark(i), 10 + EquipBodyCell::WIDTH - 110, markY);
        window.text(std::to_string(tier.add) + "%", {10 + EquipBodyCell::WIDTH - 65, markY + 5, 60, 30},
                    kit::styles::onDark());
        // Attribute labels run side by side, 110 apart, in one line above the strip. A tier
        // without an attribute still has its mark and percentage.
        if (hasAttr(tier)) {
            auto& label = lightIconLabel(icons, recastIcon(*tier.attr), std::to_string(tier.attrValue),
                                         kit::at(20 + 110 * static_cast<float>(i), stripY - 40), 100);
            // An unknown code loses its icon but its value stays visible.
            if (recastIcon(*tier.attr).empty()) label.setIcon("");
        }
    }
}

void GemstoneItemInfoPopWindow::addSlots(const Builder& window, float left, float top, float sideWidth) {
    // Without a received list there is nothing to index, so the side panel stays empty.
    if (!_equip.stones.received()) return;
    const Builder pop = window.withAtlas(getAtlas(POP_ATLAS));
    const Builder icons = window.withAtlas(GameUI::atlas_icon());
    for (std::size_t i = 0; i < _equip.stones.size(); ++i) {
        // Slots are 90 apart: 80 of height and a gap of 10, so the third starts 180 below the
        // first.
        const float y = top + (SLOT_HEIGHT + SLOT_GAP) * static_cast<float>(i);
        pop.nine(getAtlas(POP_ATLAS), "bs_bg", {10, 10, 1, 1}, {left, y, sideWidth, SLOT_HEIGHT});
        const Slot state = slotState(_equip, static_cast<int>(i));
        if (state != Slot::GEM) {
            pop.image(state == Slot::EMPTY ? "bs_hei" : "bs_feng", left + 10, y + 10);
            window.text(state == Slot::EMPTY ? "未镶嵌" : "未解封", {left + 80, y + 25, 150, 30},
                        components::listRender::EquipRowParts::line());
            continue;
        }
        const int gem = stone(_equip, i);
        // A gem without a table row is still drawn, with the "hei" colour and an attribute value
        // of 0.
        const auto info = GemStoneDataManger::stoneInfo(gem);
        const std::string colour = colourWord(info ? info->attrType : std::string());
        pop.image("bs_" + colour, left + 10, y + 10);
        // Drawn after the frame and 8 further in, so the gem sits on top of it.
        pop.image("stone_" + colour, left + 18, y + 18);
        window.text(std::to_string(GemStoneDataManger::levelOf(gem)), {left + 80, y + 8, 60, 30},
                    kit::styles::rowTitle());
        iconLabel(icons, GemStoneDataManger::getAttrType(gem), std::to_string(info ? info->attrValue : 0),
                  kit::at(left + 80, y + 42), 140);
    }
}

void GemstoneItemInfoPopWindow::addButtons(const Builder& window) {
    struct Made {
        Action action;
        kit::Look look;
    };
    const Builder pop = window.withAtlas(getAtlas(POP_ATLAS));
    kit::Look ok = kit::looks::redBig("text_ok");
    // These looks take their icons from another atlas than the builder's, so each one names its
    // own.
    ok.icons = GameUI::atlas_popupwindow();
    kit::Look strengthen = kit::looks::redBig("btn_qianhua_up_txt");
    strengthen.icons = getAtlas(POP_ATLAS);
    kit::Look inlay = kit::looks::redBig("btn_xiangqian_up_txt");
    inlay.icons = getAtlas(POP_ATLAS);
    kit::Look closeLook = kit::looks::yellowBig("text_close");
    closeLook.icons = GameUI::atlas_popupwindow();
    // Capped means that the piece cannot be strengthened further at the player's present level.
    const bool capped =
        !EquipDataManager::canStrengthen(_equip.strength, components::listRender::EquipRowParts::playerLevel());
    kit::Look oldStrengthen = capped ? kit::looks::skinned("btn_disabled", "btn_disabled", "txt_strengthen")
                                     : kit::looks::redBig("txt_strengthen");
    std::vector<Made> made;
    // Kinds 0 and 1 use the look that greys out when capped; kind 4 and the default use the plain
    // strengthen look. The default covers each kind not listed, including 5, which act treats
    // specially.
    switch (_kind) {
        case 0:
            made = {{Action::CHANGE, kit::looks::yellowBig("txt_changeequip")}, {Action::STRENGTHEN, oldStrengthen}};
            break;
        case 1:
            made = {{Action::CLOSE, kit::looks::redBig("txt_close")}, {Action::STRENGTHEN, oldStrengthen}};
            break;
        case 2:
            made = {{Action::OK, ok}};
            break;
        case 3:
            made = {{Action::CLOSE, kit::looks::redBig("txt_close")}};
            break;
        case 4:
            made = {{Action::CLOSE, closeLook}, {Action::STRENGTHEN, strengthen}, {Action::INLAY, inlay}};
            break;
        default:
            made = {{Action::CHANGE, kit::looks::yellowBig("txt_changeequip")},
                    {Action::STRENGTHEN, strengthen},
                    {Action::INLAY, inlay}};
            break;
    }
    auto row = window.row(kit::bottomCentre(0, -40), 20);
    for (const Made& m : made) {
        // Follows the same split as the looks: only under kinds 0 and 1 does a capped strengthen
        // button ignore clicks. A new kind that uses oldStrengthen has to be added here too, or
        // its greyed button would still act.
        const bool dead = m.action == Action::STRENGTHEN && capped && (_kind == 0 || _kind == 1);
        // The action and the flag are copied, because m and the vector behind it are gone by the
        // time of a click.
        auto& button = row.button(m.look, [this, action = m.action, dead] {
            if (!dead) act(action);
        });
        // For another player's piece the buttons are made but hidden, so _buttons is filled either
        // way.
        button.setVisible(_isMe);
        _buttons.emplace_back(&button);
    }
}

void GemstoneItemInfoPopWindow::act(Action action) {
    EquipDataManager& equip = *croe::GameHandle::getInstance().data().equipData;
    // Set before the switch, so that the inlay request and the page being opened find this piece
    // selected. It happens for OK and close as well.
    equip.selectEquip = std::make_shared<data::EquipRow>(handOver(_equip));
    GameUI* ui = GameUI::current();
    switch (action) {
        case Action::CHANGE:
            // Swaps only for the player's own piece under kind 0 or 5; otherwise a change click
            // just closes the window.
            if (ui && _isMe && (_kind == 0 || _kind == 5)) ui->swapPage(data::KLUiType::EQUIP_SELECT_LIST_PAGE);
            break;
        case Action::STRENGTHEN:
            if (ui) ui->swapPage(data::KLUiType::EQUIP_STRENGTH_PAGE);
            break;
        case Action::INLAY:
            equip.getEquipXiangQianInfo();
            if (ui) ui->swapPage(data::KLUiType::GEMSTONE_XIANGQIAN);
            break;
        // OK and close have no page to open and only reach the closing below.
        default:
            break;
    }
    closeWindow();
}

void GemstoneItemInfoPopWindow::offerGuide() {
    guide::GuideManager& guide = guide::GuideManager::getInstance();
    if (_buttons.empty() || !guide.isNeedGuide(GUIDE_STEP)) return;
    components::KLButton* first = _buttons.front().get();
    if (!first) return;
    // The guide is placed in global coordinates, so the button's middle is converted: a button of
    // 200 by 80 gives the local point 100, 40.
    const engine::display::Point centre = first->localToGlobal({first->width() / 2, first->height() / 2});
    // The callback holds a NodeRef instead of a bare this, because the window may be gone when the
    // guide is answered; in that case it does nothing, and the next guide view is not asked for
    // either.
    guide.showGuide(
        GUIDE_STEP, GUIDE_TEXT, centre.x, centre.y,
        [self = engine::core::NodeRef<GemstoneItemInfoPopWindow>(this)] {
            GemstoneItemInfoPopWindow* window = self.get();
            if (!window) return;
            window->closeWindow();
            bottom::BottomView::showGuideViewSoon();
        },
        0.8f, 2, 100, 20);
}

}  // namespace client::ui::displays::baoshi
