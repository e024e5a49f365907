#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace client::ui::displays::login {

// The form checks of the login road. Each runs its checks in a fixed order and gives the
// notice of the first that fails, or an empty text when all pass. Lengths count the text as
// typed, in 16-bit text units; nothing is trimmed. A field that shows its placeholder as its
// own text counts as empty.
class AccountChecks {
public:
    AccountChecks() = delete;

    // The login screen's own account panel (login and registration alike).
    static std::string loginPanel(std::string_view name, std::string_view password);
    // The account form page that only stores a name and a password.
    static std::string loginForm(std::string_view name, std::string_view password);
    // The registration page; an empty mobile number passes.
    static std::string registration(std::string_view account, std::string_view password, std::string_view confirm,
                                    std::string_view mobile);
    // The password-change page; it sets no length rule on the new password.
    static std::string passwordChange(std::string_view oldPassword, std::string_view newPassword,
                                      std::string_view confirm);

    // The number of 16-bit units the text takes (a character beyond the basic plane takes two).
    static std::size_t textLength(std::string_view utf8);
};

}  // namespace client::ui::displays::login
