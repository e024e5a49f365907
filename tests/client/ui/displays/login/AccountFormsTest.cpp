// The account form pages "0003", "0002" and "0001" on the page system, against the local
// account service.
#include "support/RoadFixture.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/login/LoginGamePage.h"
#include "client/ui/displays/login/LoginPage.h"
#include "client/ui/displays/login/ModifyPasswardPage.h"
#include "client/ui/displays/login/RegisterPage.h"
#include "client/ui/displays/login/SelectetChanelPage.h"

namespace {

using client::common::LocalParams;
using client::ui::displays::login::LoginGamePage;
using client::ui::displays::login::LoginPage;
using client::ui::displays::login::ModifyPasswardPage;
using client::ui::displays::login::RegisterPage;

struct SettingsProbe : uitest::Probe {
    SettingsProbe() : Probe({"ui_page"}) {}
};

class AccountFormsTest : public testsupport::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        startGame();
        if (!ui()->entriesOf("0108"))
            ui()->registerUiType("0108", {client::ui::data::PageClass::of<SettingsProbe>("SettingsProbe")});
    }
    template <class T>
    T& open(const char* id) {
        ui()->swapPage(id);
        waitMs(200);
        T* shown = page<T>();
        EXPECT_NE(shown, nullptr) << id;
        return *shown;
    }
    void fill(engine::ui::TextInput* input, const std::string& text) {
        ASSERT_TRUE(typeInto(input, text));
        waitMs(150);
    }
    // An account of the service, registered and signed in through it.
    void existingAccount(const std::string& name, const std::string& password) {
        client::game::GameClient::inst().requestCreateAccount(name, password, "");
        ASSERT_TRUE(waitFor([] {
            auto* login = page<LoginPage>();
            return login && login->channelPanel() && login->channelPanel()->atlasLoadComplete();
        }));
    }
};

TEST_F(AccountFormsTest, TheLoginFormStoresTheCredentialsForTheLoginScreensPanel) {
    LoginGamePage& form = open<LoginGamePage>("0003");
    EXPECT_EQ(form.nameInput()->text(), "点击输入用户名");
    EXPECT_EQ(form.passwordInput()->text(), "点击输入密码");
    EXPECT_FALSE(form.passwordInput()->displayAsPassword());
    // A name typed as exactly the placeholder counts as empty.
    ASSERT_TRUE(tapOn(form.loginButton()));
    EXPECT_EQ(notices, std::vector<std::string>{"请输入您的用户名"});

    fill(form.nameInput(), "harbour9");
    fill(form.passwordInput(), "tide1234");
    EXPECT_TRUE(form.passwordInput()->displayAsPassword());
    ASSERT_TRUE(tapOn(form.loginButton()));
    waitMs(300);
    EXPECT_EQ(ui()->nowPageIndex(), "00");
    LoginPage* login = page<LoginPage>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->nameInput()->text(), "harbour9");
    EXPECT_EQ(login->passwordInput()->text(), "tide1234");
    EXPECT_EQ(posts("auth.php"), 0u);

    // Back on the form, the remembered password comes masked, 100 ms after it is built.
    LoginGamePage& again = open<LoginGamePage>("0003");
    EXPECT_EQ(again.nameInput()->text(), "harbour9");
    EXPECT_TRUE(again.passwordInput()->displayAsPassword());
    EXPECT_EQ(again.passwordInput()->text(), "tide1234");
    ASSERT_TRUE(tapOn(again.createButton()));
    waitMs(200);
    EXPECT_EQ(ui()->nowPageIndex(), "0002");
}

TEST_F(AccountFormsTest, ARegistrationThatFailsItsChecksSendsNothing) {
    RegisterPage& form = open<RegisterPage>("0002");
    EXPECT_EQ(form.accountInput()->text(), "必填");
    EXPECT_EQ(form.mobileInput()->text(), "");
    fill(form.accountInput(), "deckhand");
    fill(form.passwordInput(), "abcdef");
    fill(form.confirmInput(), "abcdeg");
    ASSERT_TRUE(tapOn(form.submitButton()));
    EXPECT_EQ(notices.back(), "两次输入的密码不匹配");
    form.confirmInput()->setText("abcdef");
    fill(form.mobileInput(), "12812345678");
    ASSERT_TRUE(tapOn(form.submitButton()));
    EXPECT_EQ(notices.back(), "您输入的手机号码有误");
    // The password fields take letters and digits only.
    form.passwordInput()->setText("");
    fill(form.passwordInput(), "ab-c d");
    EXPECT_EQ(form.passwordInput()->text(), "abcd");
    EXPECT_EQ(posts("reg.php"), 0u);
}

TEST_F(AccountFormsTest, ASuccessfulRegistrationReturnsToTheLoginScreenWithItsServerList) {
    RegisterPage& form = open<RegisterPage>("0002");
    fill(form.accountInput(), "bosun42");
    fill(form.passwordInput(), "anchor42");
    fill(form.confirmInput(), "anchor42");
    fill(form.mobileInput(), "013812345678");
    ASSERT_TRUE(tapOn(form.submitButton()));
    ASSERT_TRUE(waitFor([] {
        auto* login = page<LoginPage>();
        return login && login->channelPanel() && login->channelPanel()->atlasLoadComplete();
    }));
    EXPECT_EQ(ui()->nowPageIndex(), "00");
    EXPECT_EQ(server.requestsTo("/account/reg.php").front().formValue("mobile"), "013812345678");
    EXPECT_FALSE(client::ui::components::Loading::isLoading());
    EXPECT_FALSE(page<LoginPage>()->channelPanel()->buttons().empty());
    EXPECT_FALSE(noticed("注册成功")) << "a registration that worked moves on without a word";
}

TEST_F(AccountFormsTest, ASuccessfulPasswordChangeRemembersTheNewPassword) {
    existingAccount("purser77", "oldpass1");
    ModifyPasswardPage& form = open<ModifyPasswardPage>("0001");
    EXPECT_EQ(form.accountText()->text(), "purser77");
    EXPECT_EQ(form.oldPasswordInput()->text(), "必填");
    EXPECT_EQ(form.oldPasswordInput()->textFormat().color, 0xFF0000u);
    ASSERT_TRUE(tapOn(form.submitButton()));
    EXPECT_EQ(notices.back(), "请输入您的旧密码");

    fill(form.oldPasswordInput(), "wrongold");
    fill(form.newPasswordInput(), "newpass2");
    fill(form.confirmInput(), "newpass2");
    ASSERT_TRUE(tapOn(form.submitButton()));
    ASSERT_TRUE(waitFor([this] { return notices.back() != "请输入您的旧密码"; }));
    EXPECT_EQ(notices.back(), "密码错误");
    EXPECT_EQ(ui()->nowPageIndex(), "0001");

    form.oldPasswordInput()->setText("oldpass1");
    ASSERT_TRUE(tapOn(form.submitButton()));
    ASSERT_TRUE(waitFor([] { return ui()->nowPageIndex() == "0108"; }));
    waitMs(200);
    EXPECT_EQ(LocalParams::getInstance().readString(LocalParams::PARAM_PASSWORD), "newpass2");
    EXPECT_EQ(notices.back(), "密码错误") << "a change that worked moves on without a word";
}

TEST_F(AccountFormsTest, BackFromThePasswordChangeKeepsTheRememberedPassword) {
    LocalParams::getInstance().writeString(LocalParams::PARAM_PASSWORD, "keepme11");
    ModifyPasswardPage& form = open<ModifyPasswardPage>("0001");
    fill(form.oldPasswordInput(), "keepme11");
    fill(form.newPasswordInput(), "other222");
    fill(form.confirmInput(), "other222");
    ASSERT_TRUE(tapOn(form.submitButton()));
    ASSERT_TRUE(tapOn(form.backButton()));
    waitMs(300);
    EXPECT_EQ(ui()->nowPageIndex(), "0108");
    EXPECT_EQ(LocalParams::getInstance().readString(LocalParams::PARAM_PASSWORD), "keepme11");
}

}  // namespace
