#pragma once

#include <memory>

namespace client::net::data::huodong::lt {
class LTHuodongGainRes;
class LTHuodongRes;
}  // namespace client::net::data::huodong::lt

namespace client::net::client::listeners {

// The replies of module 37. Records are fresh per packet; a listener may keep them.
class ILTHuodongListener {
public:
    virtual ~ILTHuodongListener() = default;
    // Limited-time activities (action 1).
    virtual void onLTQuery(std::shared_ptr<data::huodong::lt::LTHuodongRes> data) = 0;
    // Limited-time activities changed (action 3).
    virtual void onLTUpdate(std::shared_ptr<data::huodong::lt::LTHuodongRes> data) = 0;
    // Activity prize claimed (action 2).
    virtual void handleLTGain(std::shared_ptr<data::huodong::lt::LTHuodongGainRes> data) = 0;
    // Number of prizes waiting, and whether the activity is open (action 4).
    virtual void handleLTGainNum(int num, int open) = 0;
};

}  // namespace client::net::client::listeners
