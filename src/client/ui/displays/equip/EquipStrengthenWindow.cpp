/*
 * Shows the selected piece at its current level beside the values one level higher, with the
 * price, and starts a single strengthening or an automatic run. initUI builds the labels once from
 * the manager's selected piece, and each result reaching setData makes refreshData rewrite them.
 * Without a selected piece nothing is built, and the later steps check for that before touching a
 * widget.
 */
#include "client/ui/displays/equip/EquipStrengthenWindow.h"

#include <string>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/equip/EquipData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/TitledBoard.h"

namespace client::ui::displays::equip {

namespace {

using data::EquipDataManager;
using kit::Builder;
namespace parts = StrengthParts;

EquipDataManager& manager() { return *croe::GameHandle::getInstance().data().equipData; }

using parts::actionLook;

}  // namespace

EquipStrengthenWindow::EquipStrengthenWindow() : UIWindow(1) {
    addAtlas(parts::ATLAS);
    // The first reply of this visit is the first result of a run.
    manager().strengthResult = nullptr;
}

EquipStrengthenWindow::~EquipStrengthenWindow() = default;

void EquipStrengthenWindow::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void EquipStrengthenWindow::initUI() {
    UIWindow::initUI();
    // Holds its own pointer to the piece for the whole build, even if the manager's selection
    // changes.
    const auto equip = manager().selectEquip;
    if (!equip) return;
    const Builder page(*this, getAtlas(parts::ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const Builder content = kit::titledBoard(page, parts::TITLE).content;
    const int level = equip->level;
    const double attr = equip->attr;
    _card = parts::card(content, *equip, std::to_string(level), parts::whole(attr));

    const Builder box = parts::previewBox(content);
    parts::heading(box, parts::RESULT_HEADING, 15);
    // The right-hand value is one level's gain on top: 100 with a gain of 2.5 passes 100 and 102.5
    // to the formatter.
    _attr = parts::change(box, equip->attrType, parts::whole(attr), parts::whole(attr + parts::addOf(*equip)), 70);
    _level = parts::change(box, "level", std::to_string(level), std::to_string(level + 1), 130);
    _cost = parts::cost(box, parts::price(*equip, level), 190);

    auto buttons = content.row(kit::bottomCentre(0, -20), 20);
    kit::Look close = kit::looks::yellowBig("text_close");
    close.icons = GameUI::atlas_popupwindow();
    // The explicit this reaches the method, since the local Look has the same name.
    _close = &buttons.button(close, [this] { this->close(); });
    kit::Look strength = actionLook("txt_strength");
    strength.disabledIcon = "txt_strength_disabled";
    _strengthen = &buttons.button(strength, [this] { strengthen(); });
    _auto = &buttons.button(actionLook("txt_auto"), [this] { automatic(); });
    // When the level may not be raised both actions are barred from the start; only close remains
    // usable.
    if (!parts::allowed(*equip, level)) {
        _strengthen->setEnabled(false);
        _auto->setEnabled(false);
    }
    // Set last, so refreshData cannot write to labels that do not exist yet.
    _built = true;
}

void EquipStrengthenWindow::setData(kit::From<Keys::EQUIP_STRENGTH_DATA>,
                                    const std::shared_ptr<net::data::equip::EquipData>&) {
    refreshData();
}

void EquipStrengthenWindow::refreshData() {
    const auto equip = manager().selectEquip;
    // Needs the built labels, a page on stage and a selected piece; if one is missing the labels
    // keep their old text.
    if (!_built || !inStage() || !equip) return;
    parts::setChange(_attr, parts::whole(equip->attr), parts::whole(equip->attr + parts::addOf(*equip)));
    // The card's level comes from the result, so it is left alone until there is one.
    if (const auto& result = manager().strengthResult) parts::setText(_card.level, std::to_string(result->strength));
    parts::setChange(_level, std::to_string(equip->level), std::to_string(equip->level + 1));
    // The price depends on the level and has to be worked out anew after each result.
    parts::setText(_cost, parts::priceText(parts::price(*equip, equip->level)));
}

void EquipStrengthenWindow::strengthen() {
    const auto equip = manager().selectEquip;
    auto* button = _strengthen.get();
    // The enabled state doubles as the permission check, so a direct call on a barred button sends
    // nothing.
    if (!equip || !button || !button->isEnabled()) return;
    components::Loading::showLoading();
    // Disabled before the request goes out, so a second tap cannot send another. refreshData does
    // not enable the button again.
    button->setEnabled(false);
    manager().requestStrength(equip->teamMember, equip->memberPos, equip->uid);
}

void EquipStrengthenWindow::automatic() { parts::startAutoRun(_auto.get(), VIP_NOTICE); }

void EquipStrengthenWindow::close() { parts::leave(); }

void EquipStrengthenWindow::dispose() {
    // Leaving the window ends a run started here: no step goes out unasked.
    manager().stopAutoStrength();
    // Subscriptions are dropped before the base class takes the window down, so no handler held
    // there runs on a half-disposed window.
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::equip
