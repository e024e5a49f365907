/*
 * Runs a form that edits the remembered name and password without contacting the service. initUI
 * fills the fields from LocalParams or, failing that, with default texts that stand in as prompts,
 * and the focus handlers take those texts out and put them back. The login button checks the
 * fields, stores them and swaps to the login page; the other three buttons only swap pages.
 */
#include "client/ui/displays/login/LoginGamePage.h"

#include "client/Lang.h"
#include "client/common/LocalParams.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/login/AccountChecks.h"
#include "client/ui/kit/InputEvents.h"
#include "engine/display/Image.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

using ::client::common::LocalParams;
using data::KLUiType;

namespace {

// Both defaults are real field content, and the focus handlers recognise them by comparing text.
// Typing exactly the default therefore counts as not having typed.
const std::string DEFAULT_NAME(Lang::LOGINGAMEPAGE_DEFAULTNAME);
const std::string DEFAULT_PASSWORD(Lang::LOGINGAMEPAGE_DEFAULTPASS);
constexpr float FIRST_ROW = 570;  // where the buttons start when the panel's picture is missing
constexpr float ROW_GAP = 20;     // between the panel and the first row of buttons
constexpr float ROW_STEP = 110;   // from one row of buttons to the next

}  // namespace

LoginGamePage::LoginGamePage() = default;
LoginGamePage::~LoginGamePage() = default;

void LoginGamePage::initUI() {
    buildFrame("text_denglu");
    const kit::Builder build = builder();
    build.image("titleImg", kit::centreX(100));
    const engine::display::Image* panel = build.image("contentSkin1", kit::centreX(150), 2);
    engine::ui::TextInput& name = addField(Lang::LOGINGAMEPAGE_ACC, 200);
    engine::ui::TextInput& password = addField(Lang::LOGINGAMEPAGE_PASS, 320);
    // The refs are set before the listeners are added, because the handlers reach the fields
    // through them and check for null.
    _nameInput = &name;
    _passwardInput = &password;
    name.setReturnKeyLabel(engine::ui::ReturnKeyLabel::NEXT);
    password.setSoftKeyboardType(engine::ui::SoftKeyboardType::EMAIL);
    password.setReturnKeyLabel(engine::ui::ReturnKeyLabel::DONE);
    kit::onReturn(name, _subscriptions, [this] {
        if (auto* next = _passwardInput.get()) next->setFocus();
    });
    kit::onFocus(name, _subscriptions, [this](bool gained) { onNameFocus(gained); });
    kit::onFocus(password, _subscriptions, [this](bool gained) { onPasswordFocus(gained); });

    const std::optional<std::string> account = LocalParams::getInstance().readString(LocalParams::PARAM_ACCOUNT);
    // A stored but empty name counts as none.
    name.setText(account && !account->empty() ? *account : DEFAULT_NAME);
    const std::optional<std::string> stored = LocalParams::getInstance().readString(LocalParams::PARAM_PASSWORD);
    if (stored && !stored->empty()) {
        // Only a real password is masked; the default text below stays readable.
        password.setDisplayAsPassword(true);
        callaterSetText(password, *stored);
    } else {
        password.setText(DEFAULT_PASSWORD);
    }

    // Two pairs of buttons either side of the middle, under the fields' panel.
    const kit::Box fields = panel ? build.boxOf(*panel) : kit::Box{0, 0, build.width(), FIRST_ROW - ROW_GAP};
    // Without the panel the fallback box is 550 high, so the first row lands at 0 + 550 + 20 =
    // 570, which is FIRST_ROW.
    const float firstRow = fields.y + fields.height + ROW_GAP;
    // The columns start 300 apart: a width of 640 puts the left one at 40 and the right one at
    // 340. Both boxes start at y 0, so the rows count from the same top as firstRow.
    const kit::Box left{build.width() / 2 - 280, 0, build.width() / 2, build.height()};
    const kit::Box right{build.width() / 2 + 20, 0, build.width() / 2, build.height()};
    _loginField = &build.within(left).button(look("btn1_upSkin", "btn1_downSkin", "denglu_up", "denglu_down", 2),
                                             kit::at(0, firstRow), [this] { onLoginHandler(); });
    _cancelField = &build.within(right).button(look("btn2_upSKin", "btn2_downSKin", "cancel_up", "cancel_down", 2),
                                               kit::at(0, firstRow), [] { swapPage(KLUiType::LOGIN_PAGE); });
    _createField =
        &build.within(left).button(look("btn1_upSkin", "btn1_downSkin", "chuangjian_up", "chuangjian_down", 2),
                                   kit::at(0, firstRow + ROW_STEP), [] { swapPage(KLUiType::REGISTER_PAGE); });
    _modifyField =
        &build.within(right).button(look("btn2_upSKin", "btn2_downSKin", "xiugai_up", "xiugai_down", 2),
                                    kit::at(0, firstRow + ROW_STEP), [] { swapPage(KLUiType::MODIFY_PASSWORD_PAGE); });
}

void LoginGamePage::onNameFocus(bool gained) {
    engine::ui::TextInput* name = _nameInput.get();
    if (!name) return;
    if (gained && name->text() == DEFAULT_NAME) name->setText("");
    if (!gained && name->text().empty()) name->setText(DEFAULT_NAME);
}

// Masking starts as soon as the field gains focus and ends only when it is left empty, so that the
// default text shows in clear. A typed password stays masked after the focus goes.
void LoginGamePage::onPasswordFocus(bool gained) {
    engine::ui::TextInput* password = _passwardInput.get();
    if (!password) return;
    if (gained) {
        password->setDisplayAsPassword(true);
        if (password->text() == DEFAULT_PASSWORD) callaterSetText(*password, "");
    } else if (password->text().empty()) {
        password->setDisplayAsPassword(false);
        callaterSetText(*password, DEFAULT_PASSWORD);
    }
}

void LoginGamePage::onLoginHandler() {
    if (!_nameInput || !_passwardInput) return;
    const std::string name = _nameInput->text();
    const std::string password = _passwardInput->text();
    // An empty result means the form passed. On failure the message is shown, nothing is stored
    // and the page stays.
    if (const std::string failure = AccountChecks::loginForm(name, password); !failure.empty()) {
        notice(failure);
        return;
    }
    // Both values are written before the swap, so the login page finds them when it fills its own
    // inputs from the same keys.
    LocalParams::getInstance().writeString(LocalParams::PARAM_ACCOUNT, name);
    LocalParams::getInstance().writeString(LocalParams::PARAM_PASSWORD, password);
    swapPage(KLUiType::LOGIN_PAGE);
}

}  // namespace client::ui::displays::login
