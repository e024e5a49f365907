/*
 * Builds the registration form, checks its entries and asks the game client to create the account.
 * The credentials sent are kept in _sent until the server list arrives, which is when they are
 * handed to the login page's store. That same call swaps to the login page and passes the list on
 * to it, so the swap must come before the lookup of that page.
 */
#include "client/ui/displays/login/RegisterPage.h"

#include "client/Lang.h"
#include "client/game/GameClient.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/displays/login/AccountChecks.h"
#include "client/ui/displays/login/LoginPage.h"
#include "client/ui/kit/InputEvents.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

using data::KLUiType;

namespace {

const std::string REQUIRED(Lang::REGISTERPAGE_DEFALUTTEXT);
constexpr const char* LETTERS_AND_DIGITS = "A-Za-z0-9";

}  // namespace

RegisterPage::RegisterPage() = default;
RegisterPage::~RegisterPage() = default;

void RegisterPage::initUI() {
    buildFrame("text_chuangjian");
    const kit::Builder build = builder();
    build.image("text_create", kit::centreX(100));
    build.image("contentSkin2", kit::centreX(140), 2);
    engine::ui::TextInput& account = addField(Lang::REGISTERPAGE_ACC, 160);
    engine::ui::TextInput& password = addField(Lang::REGISTERPAGE_PASS, 270);
    engine::ui::TextInput& confirm = addField(Lang::REGISTERPAGE_LAB_4, 380);
    engine::ui::TextInput& mobile = addField(Lang::REGISTERPAGE_LAB_5, 490);
    _mailInput = &account;
    // The member names don't match their roles here: _oldPWInput holds the password and
    // _newPWInput its confirmation.
    _oldPWInput = &password;
    _newPWInput = &confirm;
    _phoneInput = &mobile;

    account.setReturnKeyLabel(engine::ui::ReturnKeyLabel::NEXT);
    for (engine::ui::TextInput* field : {&password, &confirm}) {
        field->setSoftKeyboardType(engine::ui::SoftKeyboardType::EMAIL);
        field->setReturnKeyLabel(engine::ui::ReturnKeyLabel::NEXT);
        field->setRestrict(LETTERS_AND_DIGITS);
    }
    mobile.setSoftKeyboardType(engine::ui::SoftKeyboardType::NUMBER);
    mobile.setReturnKeyLabel(engine::ui::ReturnKeyLabel::DONE);
    mobile.setRestrict("0-9");
    // Links each field to the reference of the one after it, not to the field itself, so the
    // target is looked up when Return is pressed. The mobile field ends the chain and has no link.
    const std::pair<engine::ui::TextInput*, engine::core::NodeRef<engine::ui::TextInput>*> chain[] = {
        {&account, &_oldPWInput}, {&password, &_newPWInput}, {&confirm, &_phoneInput}};
    // The lambda copies link.second because the chain array is gone once initUI returns; the
    // reference it points to is a member and lives as long as the page.
    for (const auto& link : chain)
        kit::onReturn(*link.first, _subscriptions, [next = link.second] {
            if (auto* field = next->get()) field->setFocus();
        });
    kit::onFocus(account, _subscriptions, [this](bool gained) { onAccountFocus(gained); });
    for (engine::ui::TextInput* field : {&password, &confirm})
        kit::onFocus(*field, _subscriptions, [this, field](bool gained) { onPasswordFocus(*field, gained); });
    // The mobile field is left out: it starts without the hint and has no focus handler that would
    // remove it.
    for (engine::ui::TextInput* field : {&account, &password, &confirm}) field->setText(REQUIRED);

    _btn =
        &build.button(look("btn_upSkin", "btn_downSkin"), kit::at(10, 10), [] { swapPage(KLUiType::LOGIN_GAME_PAGE); });
    // Placed 180 above the bottom of the build area, so it moves with the height while the rows
    // above stay fixed.
    _submit = &build.button(look("btn3_upSkin", "btn3_downSkin", "zhuche_up", "zhuche_down", 2),
                            kit::centreX(build.height() - 180), [this] { submitHandler(); });
}

// Only swaps the hint in and out; the account is never masked, so it needs none of the password
// handling.
void RegisterPage::onAccountFocus(bool gained) {
    engine::ui::TextInput* account = _mailInput.get();
    if (!account) return;
    if (gained && account->text() == REQUIRED) account->setText("");
    if (!gained && account->text().empty()) account->setText(REQUIRED);
}

void RegisterPage::onPasswordFocus(engine::ui::TextInput& input, bool gained) {
    if (gained) {
        if (input.text() == REQUIRED) input.setText("");
        input.setDisplayAsPassword(true);
        callaterSetText(input, input.text());
    } else if (input.text().empty()) {
        // Unmasked before the hint returns, so that it can be read.
        input.setDisplayAsPassword(false);
        callaterSetText(input, REQUIRED);
    }
}

void RegisterPage::submitHandler() {
    if (!_mailInput || !_oldPWInput || !_newPWInput || !_phoneInput) return;
    const std::string account = _mailInput->text();
    const std::string password = _oldPWInput->text();
    const std::string mobile = _phoneInput->text();
    const std::string failure = AccountChecks::registration(account, password, _newPWInput->text(), mobile);
    if (!failure.empty()) {
        notice(failure);
        return;
    }
    // Stored before the request goes out, and replaces the pair of an earlier attempt, so the
    // answer finds the credentials sent last.
    _sent.emplace(account, password);
    game::GameClient::inst().requestCreateAccount(account, password, mobile);
}

void RegisterPage::showChanelView(const engine::codec::Json& channelData) {
    // The pair is dropped only when storing it succeeded; after a failure it stays for the next
    // call. This runs before the UI check, so it doesn't depend on a current GameUI.
    if (_sent && LoginPage::rememberRegistration(_sent->first, _sent->second)) _sent.reset();
    GameUI* ui = GameUI::current();
    if (!ui) return;
    ui->swapPage(KLUiType::LOGIN_PAGE);
    const auto loginPage = data::PageClass::of<LoginPage>(typeid(LoginPage).name());
    if (auto* page = dynamic_cast<LoginPage*>(ui->getUiFromStage(loginPage))) page->showChanelView(channelData);
}

}  // namespace client::ui::displays::login
