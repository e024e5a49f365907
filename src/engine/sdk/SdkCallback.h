#pragma once

#include "engine/codec/Json.h"

#include <string>

namespace engine::sdk {

// The callback kinds a channel SDK reports.
inline constexpr const char* CALLBACK_INIT = "InitSDK";
inline constexpr const char* CALLBACK_LOGIN = "Login";
inline constexpr const char* CALLBACK_LOGOUT = "Logout";
inline constexpr const char* CALLBACK_PAY = "Pay";
inline constexpr const char* CALLBACK_EXIT = "ExitSDK";
inline constexpr const char* CALLBACK_USER_CENTER = "EnterUserCenter";
inline constexpr const char* CALLBACK_FLOAT_BUTTON = "ShowFloatButton";

// Exit dialog results: the player confirmed leaving, or stayed.
inline constexpr int EXIT_CONFIRMED = -702;
inline constexpr int EXIT_STAYED = -703;

// One result event of the SDK: its kind, a code (0 is success) and data.
struct SdkCallback {
    std::string kind;
    int code = 0;
    codec::Json data;
};

}  // namespace engine::sdk
