#pragma once

#include <memory>
#include <vector>

namespace client::net::data::huodong {
class ContinuousLoginPrizeResult;
class ContinuousLoginQueryResult;
class ContinuousLoginState;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 20. Records are fresh per packet; a listener may keep them.
class IContinuousLoginListener {
public:
    virtual ~IContinuousLoginListener() = default;
    // Every login-streak activity with its days and prizes (action 11).
    virtual void onQueryResult(std::vector<data::huodong::ContinuousLoginQueryResult> list) = 0;
    // Streak prize claimed (action 12).
    virtual void onGainResult(std::vector<data::huodong::ContinuousLoginPrizeResult> list) = 0;
    // Whether a streak prize is waiting (home-page mark) (action 13).
    virtual void onFirstPageQueryResult(std::shared_ptr<data::huodong::ContinuousLoginState> data) = 0;
};

}  // namespace client::net::client::listeners
