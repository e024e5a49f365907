#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace client::utils {

// The two deployment settings of paying, read at run time: the payment server's base address
// (Config_PayServerURL) and the charge signing key (Config_ChargeSignKey), shared with the
// account service. There is no built-in key: without one the direct recharge is not sent.
// The key never leaves this class; callers get signatures made with it, never the key.
class PaySettings {
public:
    // The environment a deployment sets. The key comes from a file (readable by the player's
    // account only), so it never shows in a process listing.
    static constexpr const char* PAY_SERVER_ENV = "TOLVANE_PAY_SERVER_URL";
    static constexpr const char* SIGN_KEY_FILE_ENV = "TOLVANE_CHARGE_SIGN_KEY_FILE";
    // Development only: lets payment posts go over plain http to 127.0.0.1 (the local
    // development server). Every other payment address must be https.
    static constexpr const char* LOCAL_DEV_ENV = "TOLVANE_PAY_LOCAL_DEV";

    struct Values {
        std::string payServerUrl;
        std::string chargeSignKey;  // 32 hexadecimal digits, or empty for none
        bool allowLocalDevHttp = false;
    };

    PaySettings() = delete;

    // Reads the settings from the environment (the launcher, at start).
    static void loadFromEnvironment();
    // Replaces the settings (tests and the launcher). A key that is not 32 hexadecimal digits
    // counts as none.
    static void configure(Values values);
    static void reset();

    // Config_PayServerURL, ending in "/"; empty when not set.
    static const std::string& payServerUrl();
    static bool hasChargeSignKey();
    // The MD5 digest (32 lowercase hex digits) of the text followed by the signing key; none
    // without a key.
    static std::optional<std::string> chargeSignature(std::string_view text);
    // True for an address a payment post may go to: https, or with the development setting,
    // http on 127.0.0.1.
    static bool isPaymentAddress(std::string_view url);

private:
    static Values& values();
};

}  // namespace client::utils
