/*
 * Shows what the latest strengthening gave and what one more would give, and lets the player go on
 * by single steps or an automatic run. values derives the numbers from the manager's selected
 * piece and its strengthResult, and show writes them into labels that initUI has made. An incoming
 * result passes through setData to refreshData, which repeats that path without rebuilding the
 * page. The manager must therefore already hold the new result when setData is called.
 */
#include "client/ui/displays/equip/EquipStrengthResultPage.h"

#include <cmath>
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

EquipStrengthResultPage::EquipStrengthResultPage() : UIWindow(1) { addAtlas(parts::ATLAS); }

EquipStrengthResultPage::~EquipStrengthResultPage() = default;

void EquipStrengthResultPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

// Works from the piece as it was before the result and adds the gain. With no selected piece
// everything stays zero and allowed stays false.
EquipStrengthResultPage::Values EquipStrengthResultPage::values() const {
    Values v;
    const auto& equip = manager().selectEquip;
    if (!equip) return v;
    v.before = equip->level;
    // Without a result, now equals before and the gain is zero.
    v.now = manager().strengthResult ? manager().strengthResult->strength : equip->level;
    v.attrBefore = equip->attr;
    v.add = parts::addOf(*equip);
    // A result that raised several levels shows the whole gain.
    v.attrNow = std::trunc(v.attrBefore + v.add * (v.now - v.before));
    // Price and permission are asked for the level reached, not the one before, because they
    // concern the next step.
    v.price = parts::price(*equip, v.now);
    v.allowed = parts::allowed(*equip, v.now);
    return v;
}

void EquipStrengthResultPage::initUI() {
    UIWindow::initUI();
    const auto equip = manager().selectEquip;
    // Without a piece no widgets are made and _built stays false, so later results skip the
    // display.
    if (!equip) return;
    const Values v = values();
    const Builder page(*this, getAtlas(parts::ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const Builder content = kit::titledBoard(page, parts::TITLE).content;
    _card = parts::card(content, *equip, std::to_string(v.now), parts::whole(v.attrNow));

    const Builder box = parts::previewBox(content);
    parts::heading(box, parts::RESULT_HEADING, 15);
    // The result and preview lines start out empty; show fills them at the end, so first display
    // and refresh share one path.
    _resultAttr = parts::change(box, equip->attrType, "", "", 60);
    _resultLevel = parts::change(box, "level", "", "", 115);
    parts::heading(box, parts::PREVIEW_HEADING, 175);
    _previewAttr = parts::change(box, equip->attrType, "", "", 220);
    _previewLevel = parts::change(box, "level", "", "", 275);
    _cost = parts::cost(box, v.price, 335);

    auto buttons = content.row(kit::bottomCentre(0, -20), 20);
    kit::Look close = kit::looks::yellowBig("text_close");
    close.icons = GameUI::atlas_popupwindow();
    // The explicit this is needed because the local Look named close hides the method.
    _close = &buttons.button(close, [this] { this->close(); });
    _goOn = &buttons.button(actionLook("txt_goon"), [this] { goOn(); });
    _auto = &buttons.button(actionLook("txt_auto"), [this] { automatic(); });
    _built = true;
    show(v);
}

void EquipStrengthResultPage::show(const Values& v) {
    parts::setChange(_resultAttr, parts::whole(v.attrBefore), parts::whole(v.attrNow));
    parts::setChange(_resultLevel, std::to_string(v.before), std::to_string(v.now));
    // The preview starts from the truncated value: 107 with a gain of 2.5 passes 107 and 109.5 to
    // the formatter.
    parts::setChange(_previewAttr, parts::whole(v.attrNow), parts::whole(v.attrNow + v.add));
    parts::setChange(_previewLevel, std::to_string(v.now), std::to_string(v.now + 1));
    parts::setText(_cost, parts::priceText(v.price));
    parts::setText(_card.level, std::to_string(v.now));
    parts::setText(_card.attr, parts::whole(v.attrNow));
    // Refreshing never enables a button again once it has been pressed or barred.
    if (!v.allowed)
        for (auto* button : {_goOn.get(), _auto.get()})
            if (button) button->setEnabled(false);
}

void EquipStrengthResultPage::setData(kit::From<Keys::EQUIP_STRENGTH_DATA>,
                                      const std::shared_ptr<net::data::equip::EquipData>&) {
    // The payload is not used; the numbers come from the manager.
    refreshData();
}

void EquipStrengthResultPage::refreshData() {
    if (_built && inStage()) {
        show(values());
        // Continue takes taps again after each result while strengthening is allowed.
        if (auto* button = _goOn.get(); button && values().allowed) button->setTouchable(true);
    }
    // Stands outside the check so that the loading display goes away even when the page cannot be
    // refreshed.
    components::Loading::hideLoading();
}

void EquipStrengthResultPage::goOn() {
    const auto equip = manager().selectEquip;
    auto* button = _goOn.get();
    if (!equip || !button || !button->isEnabled()) return;
    // Blocks further taps until refreshData, so one tap sends one request.
    button->setTouchable(false);
    components::Loading::showLoading();
    manager().requestStrength(equip->teamMember, equip->memberPos, equip->uid);
}

void EquipStrengthResultPage::automatic() { parts::startAutoRun(_auto.get(), VIP_NOTICE); }

void EquipStrengthResultPage::close() { parts::leave(); }

void EquipStrengthResultPage::dispose() {
    // Leaving the page ends a run started from it or from the window: no step goes out unasked.
    manager().stopAutoStrength();
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::equip
