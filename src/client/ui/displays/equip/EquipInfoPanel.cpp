/*
 * Fills a popup for one piece of equipment from its own copy of the data and the equipment table,
 * then leads on to the page where the piece is worked on. configUI places the card, the texts and
 * the level strip, picks the buttons by kind and lastly offers the guide step, which needs the
 * first button in place. A tap goes through onButton, which stores a record made by handOver in
 * the shared equipment manager, swaps the page if the button calls for it, and closes the window.
 */
#include "client/ui/displays/equip/EquipInfoPanel.h"

#include <memory>
#include <utility>

#include "engine/display/Image.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/EquipBodyCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Juggler.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::equip {

namespace {

using components::listRender::EquipRowParts::iconLabel;
using components::listRender::EquipRowParts::lightIconLabel;
using data::EquipDataManager;
using kit::Builder;

constexpr float CARD_X = 10;
constexpr float CARD_Y = 80;
constexpr float STRIP_HEIGHT = 60;

// The piece's row of the equipment table; null without one.
const common::dat::ItemRow* equipRow(long long id) { return common::dat::row(common::dat::ZHUANGBEI_SHEET, id); }

// A piece without a table row has grade 0, and that value goes on into the handed-over record and
// the refine bonus.
int grade(const common::dat::ItemRow* row) { return row ? row->grade() : 0; }

// The data centre's equipData must be set before anything here asks for it, as the pointer is
// dereferenced directly.
EquipDataManager& manager() { return *croe::GameHandle::getInstance().data().equipData; }

}  // namespace

EquipInfoPanel::EquipInfoPanel(net::data::equip::EquipData equip, int kind, std::string title)
    : components::KLPopupWindow(true, false), _equip(std::move(equip)), _kind(kind), _title(std::move(title)) {
    addAtlas(ATLAS);
}

EquipInfoPanel::~EquipInfoPanel() = default;

// Builds the record from table values and the piece's own fields. A missing attribute becomes 0
// and a missing uid an empty string, so the receiver can't tell those from real zero or empty
// values.
data::EquipRow EquipInfoPanel::handOver(const net::data::equip::EquipData& equip) {
    const auto* row = equipRow(equip.itemid);
    data::EquipRow record;
    record.name = common::dat::text(row, &common::dat::ItemRow::name);
    record.level = equip.strength;
    record.price = equip.shenjia;
    record.apt = grade(row);
    record.attr = EquipDataManager::baseAttr(equip.itemid, equip.strength).value_or(0);
    record.attrType = EquipDataManager::getEquipTypeName(equip.itemid);
    record.uid = equip.uid.value_or("");
    record.teamMember = equip.teamMember;
    record.memberPos = equip.memberPos;
    record.teamMemberName = EquipDataManager::memberName(equip.teamMember);
    record.equip_id = static_cast<int>(equip.itemid);
    return record;
}

// Adds the parts in a fixed order and drops the fraction after each one, so merging the steps can
// change the number. With a base of 120, a refine bonus of 15.6 and a reforge bonus of 10.9, it
// goes 135.6 to 135, then 145.9 to 145; a single cut at the end would give 146. At refine level 0
// the refine step is skipped, while the reforge bonus is still added.
int EquipInfoPanel::shownAttr(const net::data::equip::EquipData& equip) {
    const auto* row = equipRow(equip.itemid);
    auto value = static_cast<long long>(EquipDataManager::baseAttr(equip.itemid, equip.strength).value_or(0));
    if (equip.jingLianLevel > 0)
        value = static_cast<long long>(static_cast<double>(value) +
                                       EquipDataManager::refineBonus(EquipDataManager::getEquipTypeName(equip.itemid),
                                                                     grade(row), equip.strength, equip.jingLianLevel));
    // The reforge lines count too, as in the equipment lists: one item, one attribute.
    value = static_cast<long long>(static_cast<double>(value) + EquipDataManager::recastBonus(equip));
    return static_cast<int>(value);
}

void EquipInfoPanel::configUI() {
    setTitle(_title.empty() ? DEFAULT_TITLE : _title);
    const auto* row = equipRow(_equip.itemid);
    // Both builders place things in the content box's coordinates; they differ only in the atlas
    // their pictures come from.
    const Builder window(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    const Builder icons = window.withAtlas(GameUI::atlas_icon());

    auto& card = window.add(std::make_unique<components::EquipBodyCell>(_equip.itemid), CARD_X, CARD_Y);
    (void)card;
    const float textX = CARD_X + components::EquipBodyCell::WIDTH + 10;
    const float textW = window.width() - textX - 10;
    window.text("简介：", {textX, CARD_Y + 10, textW, 30}, kit::styles::windowBold());
    kit::TextStyle desc = kit::styles::windowBody();
    // Markup is off, so the table's description is shown as written, even where it holds
    // characters that markup would take as tags.
    desc.markup = false;
    window.text(common::dat::text(row, &common::dat::ItemRow::desc), {textX, CARD_Y + 45, textW, 300}, desc);
    // The worth block is left out at zero or below. Its caption and amount are measured up from
    // the card's foot, at 80 and 45, so they move with the card's height.
    if (_equip.shenjia > 0) {
        window.text("价值：", {textX, CARD_Y + components::EquipBodyCell::HEIGHT - 80, textW, 30},
                    kit::styles::windowBold());
        iconLabel(icons, "gold", std::to_string(_equip.shenjia),
                  kit::at(textX, CARD_Y + components::EquipBodyCell::HEIGHT - 45));
    }

    // The strip covers the lowest 60 of the card. It is added after the card, and the labels and
    // the refine badge after the strip, so that each lies over what it belongs on.
    const float stripY = CARD_Y + components::EquipBodyCell::HEIGHT - STRIP_HEIGHT;
    window.withAtlas(GameUI::atlas_icon2())
        .nine(GameUI::atlas_icon2(), "alphaBg", {10, 10, 1, 1},
              {CARD_X, stripY, components::EquipBodyCell::WIDTH, STRIP_HEIGHT});
    lightIconLabel(icons, "level", std::to_string(_equip.strength), kit::at(CARD_X + 10, stripY + 15), 120);
    lightIconLabel(icons, EquipDataManager::getEquipTypeName(_equip.itemid), std::to_string(shownAttr(_equip)),
                   kit::at(CARD_X + 140, stripY + 15));
    // Stage pictures are named by level, level 3 being dengjie_3. Level 0 shows no badge.
    if (_equip.jingLianLevel > 0)
        window.withAtlas(GameUI::atlas_equip_jinglian())
            .image("dengjie_" + std::to_string(_equip.jingLianLevel), CARD_X + components::EquipBodyCell::WIDTH - 50,
                   stripY + 10);

    // Kinds 0 and 1 have the second button. The switch below picks the first one, and any kind
    // other than 0 or 2 falls to the close look, so an unknown kind still gives a window that can
    // be closed.
    const bool strengthen = _kind == 0 || _kind == 1;
    kit::Look first;
    switch (_kind) {
        case 0:
            first = kit::looks::yellowBig("txt_changeequip");
            break;
        case 2:
            first = kit::looks::redBig("text_ok"), first.icons = GameUI::atlas_popupwindow();
            break;
        default:
            first = kit::looks::redBig("txt_close");
            break;
    }
    auto buttons = window.row(kit::bottomCentre(0, -50), strengthen ? 80 : 0);
    _first = &buttons.button(first, [this] { onButton(false); });
    if (strengthen) {
        // Tested once, while building. The look and the handler share the result, so they can't
        // disagree, and a level gained while the window is open does not unlock the button. When
        // disabled, a tap neither hands the piece over nor closes the window.
        const bool open =
            EquipDataManager::canStrengthen(_equip.strength, components::listRender::EquipRowParts::playerLevel());
        kit::Look look = open ? kit::looks::redBig("txt_strengthen")
                              : kit::looks::skinned("btn_disabled", "btn_disabled", "txt_strengthen_disabled");
        auto& button = buttons.button(look, [this, open] {
            if (open) onButton(true);
        });
        _strengthen = &button;
    }
    offerGuide();
}

// The record is stored before the page swap, so a page that opens at once already finds the piece.
// The strengthen button leads to the strengthening page and the first button of kind 0 to the
// selection list; in the other kinds the first button only stores the record and closes. Without a
// current GameUI the swap is skipped, but the window still closes.
void EquipInfoPanel::onButton(bool strengthen) {
    EquipDataManager& equip = manager();
    equip.selectEquip = std::make_shared<data::EquipRow>(handOver(_equip));
    if (GameUI* ui = GameUI::current()) {
        if (strengthen)
            ui->swapPage(data::KLUiType::EQUIP_STRENGTH_PAGE);
        else if (_kind == 0)
            ui->swapPage(data::KLUiType::EQUIP_SELECT_LIST_PAGE);
    }
    closeWindow();
}

void EquipInfoPanel::offerGuide() {
    guide::GuideManager& guide = guide::GuideManager::getInstance();
    components::KLButton* first = _first.get();
    if (!first || !guide.isNeedGuide(GUIDE_STEP)) return;
    // The guide is given stage coordinates, so the button's middle is converted from its own
    // space: for a button 200 by 80 that is the point 100, 40.
    const engine::display::Point centre = first->localToGlobal({first->width() / 2, first->height() / 2});
    // The callback may run after the window has gone, so it holds a node reference and gives up
    // when that is empty, instead of keeping a bare pointer to the panel.
    guide.showGuide(GUIDE_STEP, GUIDE_TEXT, centre.x, centre.y, [self = engine::core::NodeRef<EquipInfoPanel>(this)] {
        EquipInfoPanel* panel = self.get();
        if (!panel) return;
        panel->closeWindow();
        // The bottom bar goes on with the next due step a moment later.
        bottom::BottomView::showGuideViewSoon();
    });
}

}  // namespace client::ui::displays::equip
