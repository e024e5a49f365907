#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/account/ErrorCode.h"
#include <memory>

namespace client::net::data::account {

// The reply to the account login (module 2, action 2).
class LoginRes : public ErrorCode {
public:
    RECORD(LoginRes, ErrorCode);
    FIELD(int, player_id, 0);
    // The session token; null when the reply carries none, and the previous one stays.
    FIELD(String, token);
    // The feature switches, decoded in place: every switch off when the reply names none, and
    // none when it sends null (the switches in force then stay).
    FIELD(std::shared_ptr<SwitchSetting>, setting, std::make_shared<SwitchSetting>());
};

}  // namespace client::net::data::account
