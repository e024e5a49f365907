#pragma once

#include "client/net/data/account/ErrorCode.h"
#include "engine/codec/Json.h"

namespace client::net::data::account {

// The reply to the account login (module 2, action 2).
class LoginRes : public ErrorCode {
public:
    int player_id = 0;
    // The session token; null when the reply carries none, and the previous one stays.
    String token;
    // The feature switches as received; the game core decodes them into a SwitchSetting.
    Json setting = Json::object();

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::account
