#include "client/ui/displays/login/LoginGamePage.h"

#include "client/Lang.h"
#include "client/common/LocalParams.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/login/AccountChecks.h"
#include "client/ui/displays/login/FormParts.h"
#include "client/utils/Constants.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

using ::client::common::LocalParams;
using data::KLUiType;

namespace {

const std::string DEFAULT_NAME(Lang::LOGINGAMEPAGE_DEFAULTNAME);
const std::string DEFAULT_PASSWORD(Lang::LOGINGAMEPAGE_DEFAULTPASS);

}  // namespace

LoginGamePage::LoginGamePage() = default;
LoginGamePage::~LoginGamePage() = default;

void LoginGamePage::initUI() {
    buildFrame("text_denglu");
    const kit::Builder build = builder();
    const float width = kit::Builder::stageSize().width;
    build.image("titleImg", (width - build.regionSize("titleImg").width) / 2, 100);
    build.image("contentSkin1",
                (width - build.regionSize("contentSkin1", 2 * float(utils::Constants::uiScale())).width) / 2, 150,
                2 * float(utils::Constants::uiScale()));
    const float x = (width - build.regionSize("inputSkin").width) / 2;
    engine::ui::TextInput& name = addField(Lang::LOGINGAMEPAGE_ACC, x, 200);
    engine::ui::TextInput& password = addField(Lang::LOGINGAMEPAGE_PASS, x, 320);
    _nameInput = &name;
    _passwardInput = &password;
    name.setReturnKeyLabel(engine::ui::ReturnKeyLabel::NEXT);
    password.setSoftKeyboardType(engine::ui::SoftKeyboardType::EMAIL);
    password.setReturnKeyLabel(engine::ui::ReturnKeyLabel::DONE);
    onReturn(name, _subscriptions, [this] {
        if (auto* next = _passwardInput.get()) next->setFocus();
    });
    onFocus(name, _subscriptions, [this](bool gained) { onNameFocus(gained); });
    onFocus(password, _subscriptions, [this](bool gained) { onPasswordFocus(gained); });

    const std::optional<std::string> account = LocalParams::getInstance().readString(LocalParams::PARAM_ACCOUNT);
    name.setText(account && !account->empty() ? *account : DEFAULT_NAME);
    const std::optional<std::string> stored = LocalParams::getInstance().readString(LocalParams::PARAM_PASSWORD);
    if (stored && !stored->empty()) {
        password.setDisplayAsPassword(true);
        callaterSetText(password, *stored);
    } else {
        password.setText(DEFAULT_PASSWORD);
    }

    const Atlas atlas = getAtlas(ATLAS);
    const float left = width / 2 - 280;
    const float right = width / 2 + 20;
    _loginField =
        &addButton(*this, atlas, _subscriptions, {"btn1_upSkin", "btn1_downSkin", "denglu_up", "denglu_down", 2}, left,
                   470, [this] { onLoginHandler(); });
    _cancelField =
        &addButton(*this, atlas, _subscriptions, {"btn2_upSKin", "btn2_downSKin", "cancel_up", "cancel_down", 2}, right,
                   470, [] { swapPage(KLUiType::LOGIN_PAGE); });
    _createField = &addButton(*this, atlas, _subscriptions,
                              {"btn1_upSkin", "btn1_downSkin", "chuangjian_up", "chuangjian_down", 2}, left, 580,
                              [] { swapPage(KLUiType::REGISTER_PAGE); });
    _modifyField =
        &addButton(*this, atlas, _subscriptions, {"btn2_upSKin", "btn2_downSKin", "xiugai_up", "xiugai_down", 2}, right,
                   580, [] { swapPage(KLUiType::MODIFY_PASSWORD_PAGE); });
}

void LoginGamePage::onNameFocus(bool gained) {
    engine::ui::TextInput* name = _nameInput.get();
    if (!name) return;
    if (gained && name->text() == DEFAULT_NAME) name->setText("");
    if (!gained && name->text().empty()) name->setText(DEFAULT_NAME);
}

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
    if (const std::string failure = AccountChecks::loginForm(name, password); !failure.empty()) {
        notice(failure);
        return;
    }
    LocalParams::getInstance().writeString(LocalParams::PARAM_ACCOUNT, name);
    LocalParams::getInstance().writeString(LocalParams::PARAM_PASSWORD, password);
    swapPage(KLUiType::LOGIN_PAGE);
}

}  // namespace client::ui::displays::login
