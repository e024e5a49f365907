/*
 * Lets the player type a guild notice and sends it through FamilyDataManager. configUI builds the
 * text area and the buttons, and onOk reads the area back, so _area must be set before OK can do
 * anything.
 */
#include "client/ui/displays/family/FamilyModifyNoticePopWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/InputEvents.h"
#include "client/ui/kit/InputHint.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/utils/AppConfig.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::family {

FamilyModifyNoticePopWindow::FamilyModifyNoticePopWindow() : KLPopupWindow(true) { setDesignHeight(HEIGHT); }

FamilyModifyNoticePopWindow::~FamilyModifyNoticePopWindow() = default;

void FamilyModifyNoticePopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, GameUI::atlas_popupwindow(), _subscriptions, contentBox());
    const kit::Box box = panel.box(kit::area().across(40).top(100).bottom(140));
    auto& area = kit::textArea(
        panel, {.skin = kit::nine(GameUI::atlas_icon2(), "numBg_input", {20, 20, 1, 1}), .maxChars = NOTICE_CHARS}, box,
        TEXT_COLOUR);
    kit::showHint(area, _subscriptions, HINT, !utils::AppConfig::isIOS);
    kit::onReturn(area, _subscriptions, [this] {
        // Return only takes the focus from the field; sending is left to the OK button.
        if (auto* field = _area.get()) field->clearFocus();
    });
    _area = &area;
    auto buttons = panel.row(kit::bottomCentre(0, -50), 40);
    buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _ok = &buttons.button(kit::looks::redBig("text_ok"), [this] { onOk(); });
}

void FamilyModifyNoticePopWindow::onOk() {
    auto* area = _area.get();
    if (!area) return;
    // HINT has to be the same text that showHint was given, so that a hint standing in the field
    // is not taken for a notice.
    const std::string notice = kit::typedText(*area, HINT);
    // With nothing typed the window stays open and no request goes out.
    if (notice.empty()) return;
    croe::GameHandle::getInstance().data().manager<data::FamilyDataManager>().requestChangeNotice(notice);
    // Closes without waiting for the answer, which FamilyPage receives as
    // FAMILY_CHANGE_NOTICE_RES.
    closeWindow();
}

}  // namespace client::ui::displays::family
