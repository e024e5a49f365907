#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/account/ErrorCode.h"
#include "engine/codec/Json.h"

namespace client::net::data::account {

// The reply to the account login (module 2, action 2).
class LoginRes : public ErrorCode {
public:
    RECORD(LoginRes, ErrorCode);
    FIELD(int, player_id, 0);
    // The session token; null when the reply carries none, and the previous one stays.
    FIELD(String, token);
    // The feature switches as received; the game core decodes them into a SwitchSetting.
    FIELD(Json, setting, Json::object());
};

}  // namespace client::net::data::account
