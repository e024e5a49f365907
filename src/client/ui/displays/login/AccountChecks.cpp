/*
 * Validates the text of account forms and returns the notice for the first rule broken. Each form
 * has its own function with an ordered chain of early returns, so the order of the tests decides
 * which message a user with several mistakes sees. The functions hold no state and share two
 * helpers, one for empty or placeholder text and one for measuring length. An empty result means
 * the form may go on.
 */
#include "client/ui/displays/login/AccountChecks.h"

#include "client/Lang.h"
#include "client/ui/components/KLCommonUI.h"

namespace client::ui::displays::login {

namespace {

constexpr std::size_t NAME_LENGTH_MIN = 6;
constexpr std::size_t NAME_LENGTH_MAX = 30;
// The two password ranges differ at the top: 18 units pass the login panel but are too long for
// registration.
constexpr std::size_t PANEL_PASSWORD_MIN = 6;
constexpr std::size_t PANEL_PASSWORD_MAX = 20;
constexpr std::size_t REGISTER_PASSWORD_MIN = 6;
constexpr std::size_t REGISTER_PASSWORD_MAX = 16;

// The comparison is exact, so a user who types the placeholder's very words is also treated as
// having entered nothing.
bool blank(std::string_view text, std::string_view placeholder) { return text.empty() || text == placeholder; }

std::string notice(std::string_view text) { return std::string(text); }

}  // namespace

// Counts lead bytes only, so each character is counted once however many bytes it has. A one-byte
// letter, a three-byte character and a four-byte one make 8 bytes but 1 + 1 + 2 = 4 units.
std::size_t AccountChecks::textLength(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        units += byte >= 0xF0 ? 2 : 1;        // four-byte sequences lie beyond the basic plane
    }
    return units;
}

std::string AccountChecks::loginPanel(std::string_view name, std::string_view password) {
    const std::size_t nameLength = textLength(name);
    const std::size_t passwordLength = textLength(password);
    // Emptiness is tested before the minimum length; otherwise an empty name would get the
    // too-short notice. This form compares with empty text only and knows no placeholder. The
    // password is judged once the name has passed, so a five-unit name with an empty password
    // reports the name.
    if (name.empty()) return notice(Lang::LOGINGAMEPAGE_NOTICE_1);
    if (nameLength < NAME_LENGTH_MIN) return notice(Lang::LOGINPAGE2_NOTICE_9);
    if (nameLength > NAME_LENGTH_MAX) return notice(Lang::LOGINPAGE2_NOTICE_10);
    if (password.empty()) return notice(Lang::LOGINPAGE2_NOTICE_4);
    if (passwordLength < PANEL_PASSWORD_MIN) return notice(Lang::LOGINPAGE2_NOTICE_12);
    if (passwordLength > PANEL_PASSWORD_MAX) return notice(Lang::LOGINPAGE2_NOTICE_13);
    return {};
}

std::string AccountChecks::loginForm(std::string_view name, std::string_view password) {
    if (blank(name, Lang::LOGINGAMEPAGE_DEFAULTNAME)) return notice(Lang::LOGINGAMEPAGE_NOTICE_1);
    if (blank(password, Lang::LOGINGAMEPAGE_DEFAULTPASS)) return notice(Lang::LOGINGAMEPAGE_NOTICE_2);
    return {};
}

std::string AccountChecks::registration(std::string_view account, std::string_view password, std::string_view confirm,
                                        std::string_view mobile) {
    // One placeholder text serves the account, password and confirmation fields.
    const std::string_view required = Lang::REGISTERPAGE_DEFALUTTEXT;
    if (blank(account, required)) return notice(Lang::REGISTERPAGE_NOTICE_6);
    if (blank(password, required)) return notice(Lang::LOGINPAGE2_NOTICE_4);
    if (textLength(password) < REGISTER_PASSWORD_MIN) return notice(Lang::REGISTERPAGE_NOTICE_7);
    if (textLength(password) > REGISTER_PASSWORD_MAX) return notice(Lang::REGISTERPAGE_NOTICE_9);
    // A blank confirmation has its own notice, so it must be caught before the comparison with the
    // password.
    if (blank(confirm, required)) return notice(Lang::REGISTERPAGE_NOTICE_8);
    if (confirm != password) return notice(Lang::REGISTERPAGE_NOTICE_10);
    // Only a truly empty number skips validation. The placeholder is not recognised here, so a
    // caller must pass empty text when no number was entered.
    if (!mobile.empty() && !components::KLCommonUI::validateMobile(mobile)) return notice(Lang::REGISTERPAGE_NOTICE_12);
    return {};
}

std::string AccountChecks::passwordChange(std::string_view oldPassword, std::string_view newPassword,
                                          std::string_view confirm) {
    const std::string_view required = Lang::REGISTERPAGE_DEFALUTTEXT;
    if (blank(oldPassword, required)) return notice(Lang::MODIFYPASSWARDPAGE_NOTICE_4);
    if (blank(newPassword, required)) return notice(Lang::MODIFYPASSWARDPAGE_NOTICE_5);
    if (blank(confirm, required)) return notice(Lang::MODIFYPASSWARDPAGE_NOTICE_6);
    // Compared last, once both fields are known to be filled. The old password is only checked for
    // being present, not against the new one.
    if (newPassword != confirm) return notice(Lang::MODIFYPASSWARDPAGE_NOTICE_7);
    return {};
}

}  // namespace client::ui::displays::login
