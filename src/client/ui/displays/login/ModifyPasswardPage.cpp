/*
 * Builds a form with a read-only account line and three password fields, then sends the change to
 * the game client once the entries pass the account checks. Empty password fields hold a red hint
 * as real text, so the focus handler swaps hint and input and turns masking on and off. The fields
 * are reached through node references, and the handlers test these before use because they run
 * long after initUI.
 */
#include "client/ui/displays/login/ModifyPasswardPage.h"

#include "client/FontSize.h"
#include "client/Lang.h"
#include "client/common/LocalParams.h"
#include "client/game/GameClient.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/login/AccountChecks.h"
#include "client/ui/kit/InputEvents.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

using ::client::common::LocalParams;
using data::KLUiType;

namespace {

// Serves as both the hint shown and the marker for an unfilled field: the focus handler recognises
// the hint by comparing text with this string.
const std::string REQUIRED(Lang::REGISTERPAGE_DEFALUTTEXT);
constexpr const char* LETTERS_AND_DIGITS = "A-Za-z0-9";

// Masking goes off first because the hint sits in the field as ordinary text and would otherwise
// be shown as password characters.
void showRequired(engine::ui::TextInput& input) {
    input.setDisplayAsPassword(false);
    input.setColor(AccountFormPage::COLOR_RED);
}

}  // namespace

ModifyPasswardPage::ModifyPasswardPage() = default;
ModifyPasswardPage::~ModifyPasswardPage() = default;

void ModifyPasswardPage::initUI() {
    buildFrame("text_xiugai");
    const kit::Builder build = builder();
    const kit::Builder column = form();
    build.image("bg2", kit::centreX(110));
    build.image("text_create", kit::centreX(120));

    addLabel(Lang::REGISTERPAGE_ACC, 170);
    column.image("underline", kit::at(0, 206));
    const std::string account = LocalParams::getInstance().readString(LocalParams::PARAM_ACCOUNT).value_or("");
    _mailInput = &column.text(account, {120, 170, 360, 36},
                              {.size = float(FontSize::NORMAL()), .wordWrap = false, .markup = false});

    const std::pair<std::string_view, float> rows[] = {{Lang::MODIFYPASSWARDPAGE_NOTICE_1, 240},
                                                       {Lang::MODIFYPASSWARDPAGE_NOTICE_2, 350},
                                                       {Lang::MODIFYPASSWARDPAGE_NOTICE_3, 460}};
    // Runs parallel to rows: entry i of both arrays belongs to the same field, so a reordering
    // must change both.
    engine::core::NodeRef<engine::ui::TextInput>* slots[] = {&_oldPWInput, &_newPWInput, &_checkPWInput};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::ui::TextInput& field = addField(rows[i].first, rows[i].second);
        // The line sits 36 below the top of its row, as with the account above: rows at 240, 350
        // and 460 get lines at 276, 386 and 496.
        column.image("underline", kit::at(0, rows[i].second + 36));
        field.setSoftKeyboardType(engine::ui::SoftKeyboardType::EMAIL);
        field.setReturnKeyLabel(i < 2 ? engine::ui::ReturnKeyLabel::NEXT : engine::ui::ReturnKeyLabel::DONE);
        field.setRestrict(LETTERS_AND_DIGITS);
        field.setText(REQUIRED);
        showRequired(field);
        kit::onFocus(field, _subscriptions, [this, &field](bool gained) { onPasswordFocus(field, gained); });
        *slots[i] = &field;
    }
    // Return walks old, new, confirm; the last field gives up focus instead of submitting, so
    // sending needs the button.
    kit::onReturn(*_oldPWInput, _subscriptions, [this] {
        if (auto* next = _newPWInput.get()) next->setFocus();
    });
    kit::onReturn(*_newPWInput, _subscriptions, [this] {
        if (auto* next = _checkPWInput.get()) next->setFocus();
    });
    kit::onReturn(*_checkPWInput, _subscriptions, [this] {
        if (auto* field = _checkPWInput.get()) field->clearFocus();
    });

    _btn = &build.button(look("btn_upSkin", "btn_downSkin"), kit::at(10, 10), [] { swapPage(KLUiType::SETTING_PAGE); });
    _submit = &build.button(look("btn3_upSkin", "btn3_downSkin"), kit::centreX(600), [this] { submitHandler(); });
}

void ModifyPasswardPage::onPasswordFocus(engine::ui::TextInput& input, bool gained) {
    if (gained) {
        if (input.text() == REQUIRED) input.setText("");
        input.setDisplayAsPassword(true);
        input.setColor(welcome::UIConfig::COLOR_BLACK);
        // Read after the hint was cleared, so an untouched field passes on an empty text and a
        // filled one its typed text.
        callaterSetText(input, input.text());
    } else if (input.text().empty()) {
        showRequired(input);
        callaterSetText(input, REQUIRED);
    }
}

void ModifyPasswardPage::submitHandler() {
    if (!_mailInput || !_oldPWInput || !_newPWInput || !_checkPWInput) return;
    const std::string oldPassword = _oldPWInput->text();
    const std::string newPassword = _newPWInput->text();
    // An empty result means the entries passed; otherwise it is the message for the player and
    // nothing is sent.
    const std::string failure = AccountChecks::passwordChange(oldPassword, newPassword, _checkPWInput->text());
    if (!failure.empty()) {
        notice(failure);
        return;
    }
    game::GameClient::inst().requestChangePass(_mailInput->text(), oldPassword, newPassword);
}

}  // namespace client::ui::displays::login
