#pragma once

#include <memory>

namespace client::net::data::huodong {
class CanBaiQueryResult;
class CanBaiSignResult;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 22. Records are fresh per packet; a listener may keep them.
class ICanBaiListener {
public:
    virtual ~ICanBaiListener() = default;
    // Ship-maintenance sign-in streak state (action 1).
    virtual void onQueryResult(std::shared_ptr<data::huodong::CanBaiQueryResult> data) = 0;
    // Signed in for the day (action 2).
    virtual void onSignResult(std::shared_ptr<data::huodong::CanBaiSignResult> data) = 0;
};

}  // namespace client::net::client::listeners
