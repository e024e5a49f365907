#include "client/ui/displays/login/AccountChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using client::ui::displays::login::AccountChecks;

std::string times(const std::string& unit, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += unit;
    return text;
}

struct Case {
    std::string first;
    std::string second;
    std::string want;
};

TEST(AccountChecksTest, TheLoginPanelChecksNameThenPasswordInOrderWithTheBoundsInclusive) {
    const std::string ok = "abcdef";
    const Case cases[] = {
        {"", "", "请输入您的用户名"},
        {"abcde", "", "用户名的长度不能小于6位"},
        {times("a", 31), "", "用户名的长度不能超过30位"},
        {ok, "", "请输入您的密码"},
        {ok, "12345", "密码的长度不能小于6位"},
        {ok, times("1", 21), "密码的长度不能超过20位"},
        {ok, "123456", ""},
        {times("a", 30), times("1", 20), ""},
        // Nothing is trimmed and the prompt's character rules are not enforced.
        {"  a b ", "      ", ""},
        // Lengths count 16-bit units: six Chinese characters pass, three beyond the basic
        // plane count as six.
        {"船长船长船长", ok, ""},
        {times("\xF0\x9F\x8C\x8A", 3), ok, ""},
        {times("\xF0\x9F\x8C\x8A", 2) + "a", ok, "用户名的长度不能小于6位"},
    };
    for (const Case& c : cases) EXPECT_EQ(AccountChecks::loginPanel(c.first, c.second), c.want) << c.first;
}

TEST(AccountChecksTest, TheLoginFormCountsItsPlaceholdersAsEmpty) {
    EXPECT_EQ(AccountChecks::loginForm("点击输入用户名", "pw"), "请输入您的用户名");
    EXPECT_EQ(AccountChecks::loginForm("", "pw"), "请输入您的用户名");
    EXPECT_EQ(AccountChecks::loginForm("sailor", "点击输入密码"), "请输入您的密码");
    EXPECT_EQ(AccountChecks::loginForm("sailor", "1"), "");
}

TEST(AccountChecksTest, RegistrationRunsItsSevenChecksInOrder) {
    struct Form {
        std::string account, password, confirm, mobile, want;
    };
    const Form forms[] = {
        {"必填", "必填", "必填", "", "请输入您的账号"},
        {"", "abcdef", "abcdef", "", "请输入您的账号"},
        {"sailor", "必填", "必填", "", "请输入您的密码"},
        {"sailor", "abcde", "abcde", "", "密码长度不能小于6位"},
        {"sailor", times("a", 17), times("a", 17), "", "密码长度不能超过16位"},
        {"sailor", "abcdef", "必填", "", "请确认您的密码"},
        {"sailor", "abcdef", "abcdeg", "", "两次输入的密码不匹配"},
        {"sailor", "abcdef", "abcdef", "12812345678", "您输入的手机号码有误"},
        {"sailor", "abcdef", "abcdef", "1381234567", "您输入的手机号码有误"},
        {"sailor", "abcdef", "abcdef", "", ""},
        {"s", times("a", 16), times("a", 16), "13812345678", ""},
        {"s", "abcdef", "abcdef", "015812345678", ""},
        {"s", "abcdef", "abcdef", "18812345678", ""},
    };
    for (const Form& f : forms)
        EXPECT_EQ(AccountChecks::registration(f.account, f.password, f.confirm, f.mobile), f.want)
            << f.account << "/" << f.password << "/" << f.confirm << "/" << f.mobile;
}

TEST(AccountChecksTest, ThePasswordChangeSetsNoLengthRule) {
    const Case empty[] = {
        {"必填", "x", "请输入您的旧密码"}, {"old", "必填", "请输入您的新密码"}, {"old", "", "请输入您的新密码"}};
    for (const Case& c : empty) EXPECT_EQ(AccountChecks::passwordChange(c.first, c.second, c.second), c.want);
    EXPECT_EQ(AccountChecks::passwordChange("old", "new", "必填"), "请确认您的密码");
    EXPECT_EQ(AccountChecks::passwordChange("old", "new", "nex"), "两次输入的密码不匹配");
    EXPECT_EQ(AccountChecks::passwordChange("old", "n", "n"), "");
}

}  // namespace
