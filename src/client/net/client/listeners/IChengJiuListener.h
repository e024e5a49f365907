#pragma once

#include <memory>

namespace client::net::data::chengjiu {
class ChengJiuInfo;
}  // namespace client::net::data::chengjiu

namespace client::net::client::listeners {

// The replies of module 31. Records are fresh per packet; a listener may keep them.
class IChengJiuListener {
public:
    virtual ~IChengJiuListener() = default;
    // One title changed (action 2).
    virtual void onUpdateOne(std::shared_ptr<data::chengjiu::ChengJiuInfo> data) = 0;
};

}  // namespace client::net::client::listeners
