/*
 * Builds the popup in which a player founds a guild, and sends the request once the input passes.
 * configUI() lays out the window and keeps references to the name field and the OK button. A press
 * runs onOk(), which weighs the typed name and the player's VIP level and gold, then either shows
 * a notice or hands the name to FamilyDataManager. Both methods take the requirements from
 * createRequirements(), so what is shown and what is checked have one source.
 */
#include "client/ui/displays/family/FamilyCreatePopWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/InputHint.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/welcome/UIConfig.h"
#include "client/ui/components/KLButton.h"
#include "engine/ui/TextInput.h"
#include "engine/display/Image.h"

namespace client::ui::displays::family {

namespace {

using data::FamilyDataManager;

}  // namespace

FamilyCreatePopWindow::FamilyCreatePopWindow() : KLPopupWindow(true) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
    addAtlas(TITLE_ATLAS);
}

FamilyCreatePopWindow::~FamilyCreatePopWindow() = default;

void FamilyCreatePopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    auto* npc = panel.image("npc", kit::at(30, 120));
    // The bubble takes the width the picture leaves: with npc at x 30 and 200 wide it starts at
    // 240, and in a panel 600 wide it is 330 wide. Without the picture it starts at 200.
    const float bubbleLeft = npc ? panel.boxOf(*npc).x + panel.boxOf(*npc).width + 10 : 200;
    const kit::Box bubble{bubbleLeft, 140, panel.width() - bubbleLeft - 30, 120};
    panel.skin(kit::picture("text_skin", panel.atlas()), bubble);
    const kit::Builder inBubble = panel.within(bubble);
    inBubble.text(SAYING, inBubble.fill({.top = 20, .right = 20, .left = 20}), kit::styles::windowBody());

    // The name and OK side by side.
    kit::InputSpec name{.skin = kit::nine(GameUI::atlas_icon2(), "numBg_input", {20, 20, 1, 1}), .size = {360, 60}};
    auto& input = panel.input(name, kit::at(40, 330));
    input.setReturnKeyLabel(engine::ui::ReturnKeyLabel::DONE);
    kit::showHint(input, _subscriptions, HINT);
    _name = &input;
    kit::Look ok = kit::looks::red("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    _ok = &panel.button(ok, kit::at(420, 330), [this] { onOk(); });

    // What founding needs: a VIP level and gold.
    const auto needs = FamilyDataManager::createRequirements();
    auto line = panel.row(kit::topCentre(0, 420), 10);
    line.text("需", {40, 40}, kit::styles::windowBold());
    line.add(panel.withAtlas(getAtlas(TITLE_ATLAS)).picture("icon_vip" + needs.vipText));
    line.text("与", {40, 40}, kit::styles::windowBold());
    line.add(kit::iconLabel({.width = 140, .icon = "gold", .text = needs.costText}));
}

void FamilyCreatePopWindow::onOk() {
    auto* input = _name.get();
    if (!input) return;
    auto& hub = croe::GameHandle::getInstance();
    // HINT must be the text given to showHint(), so that a field still showing it is not taken for
    // a typed name.
    const std::string name = kit::typedText(*input, HINT);
    const auto needs = FamilyDataManager::createRequirements();
    const auto& player = hub.data().player;
    // Without player data both amounts count as 0, so any requirement above 0 refuses.
    const int vip = player ? player->vip : 0;
    const int gold = player ? player->yuanbao : 0;
    if (name.empty()) return hub.addSystemNotice(NO_NAME);
    if (vip < needs.vip) return hub.addSystemNotice(LOW_VIP);
    if (gold < needs.cost) return hub.addSystemNotice(NO_GOLD);
    // The limit counts bytes, not characters. It is tested last, so a name too long is reported
    // only once level and gold suffice.
    if (FamilyDataManager::nameBytes(name) > FamilyDataManager::NAME_BYTES) return hub.addSystemNotice(TOO_LONG);
    hub.data().manager<FamilyDataManager>().requestCreateBanghui(name);
    closeWindow();
}

}  // namespace client::ui::displays::family
