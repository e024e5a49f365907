#pragma once

#include <memory>

#include "client/net/data/ProtoObj.h"

namespace client::net::data::account {
class ErrorCode;
class LoginRes;
}  // namespace client::net::data::account

namespace client::net::client::listeners {

// The replies of the account module (2). Records are fresh per packet; a listener may keep them.
class IAccountListener {
public:
    virtual ~IAccountListener() = default;
    virtual void onVersion(int v) = 0;
    virtual void onLoginResult(std::shared_ptr<data::account::LoginRes> result) = 0;
    virtual void onRandomName(data::String name) = 0;
    virtual void onCreatePlayerResult(std::shared_ptr<data::account::ErrorCode> result) = 0;
    virtual void onCreateAccountResult(std::shared_ptr<data::account::ErrorCode> result) = 0;
    virtual void onChangePassResult(std::shared_ptr<data::account::ErrorCode> result) = 0;
};

}  // namespace client::net::client::listeners
