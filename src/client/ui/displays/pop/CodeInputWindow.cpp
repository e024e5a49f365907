/*
 * Asks the player for a code and checks it before handing it on. configUI builds the input and the
 * two buttons from the texts given to the constructor; OK runs onOk, which answers a refused code
 * with a system notice and passes an accepted one to the subclass's use(). Cancelling just closes
 * the window.
 */
#include "client/ui/displays/pop/CodeInputWindow.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Utf8.h"

namespace client::ui::displays::pop {

// Texts holds bare pointers and only these are copied, so the strings must outlive the window, as
// string literals do.
CodeInputWindow::CodeInputWindow(Texts texts) : components::KLPopupWindow(true), _texts(texts) {
    setDesignHeight(HEIGHT);
}

CodeInputWindow::~CodeInputWindow() = default;

engine::ui::TextInput* CodeInputWindow::input() const { return _input.get(); }
engine::ui::Button* CodeInputWindow::okButton() const { return _ok.get(); }
engine::ui::Button* CodeInputWindow::cancelButton() const { return _cancel.get(); }

void CodeInputWindow::configUI() {
    setTitle(_texts.title);
    const kit::Builder panel(*this, _atlas, _subscriptions, contentBox());
    const float inputWidth = panel.width() - 80;
    panel.text(_texts.label, {40, 130, inputWidth, 40}, kit::styles::windowBold());
    _input = &panel.input({.skin = kit::nine(GameUI::atlas_icon2(), "numBg_input", {20, 20, 1, 1}),
                           .size = {inputWidth, 60},
                           .restrict = ALLOWED,
                           .fontSize = float(FontSize::H2())},
                          kit::at(40, 180));
    auto buttons = panel.row(kit::bottomCentre(0, -50), 40);
    _cancel = &buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _ok = &buttons.button(kit::looks::redBig("text_ok"), [this] { onOk(); });
}

void CodeInputWindow::onOk() {
    // When there is no input field, the code counts as empty and ends in the empty notice.
    const engine::ui::TextInput* field = _input.get();
    const std::string code = field ? field->text() : std::string();
    croe::GameHandle& hub = croe::GameHandle::getInstance();
    if (code.empty()) {
        hub.addSystemNotice(_texts.emptyNotice);
        return;
    }
    // The length is counted in decoded characters, not in bytes: 64 pass and 65 are refused. A
    // refusal leaves the window open with the typed text in place.
    if (engine::ui::decodeUtf8(code).size() > MAX_CODE_LENGTH) {
        hub.addSystemNotice(_texts.tooLongNotice);
        return;
    }
    // The window is not closed here, so closing it after an accepted code is up to use().
    use(code);
}

}  // namespace client::ui::displays::pop
