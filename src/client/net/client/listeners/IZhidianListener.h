#pragma once

#include <memory>

namespace client::net::data::huodong {
class ZhidianGainResult;
class ZhidianQueryResult;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 23. Records are fresh per packet; a listener may keep them.
class IZhidianListener {
public:
    virtual ~IZhidianListener() = default;
    // Master's-guidance state (action 1).
    virtual void onQueryResult(std::shared_ptr<data::huodong::ZhidianQueryResult> data) = 0;
    // Guidance claimed (action 2).
    virtual void onGainResult(std::shared_ptr<data::huodong::ZhidianGainResult> data) = 0;
};

}  // namespace client::net::client::listeners
