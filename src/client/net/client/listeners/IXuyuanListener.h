#pragma once

#include <memory>

namespace client::net::data::huodong {
class XuyuanData;
class XuyuanRes;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 25. Records are fresh per packet; a listener may keep them.
class IXuyuanListener {
public:
    virtual ~IXuyuanListener() = default;
    // Prayer state (action 1).
    virtual void onQueryResult(std::shared_ptr<data::huodong::XuyuanData> data) = 0;
    // Prayer outcome (souls gained) (action 3).
    virtual void onXuyuanResult(std::shared_ptr<data::huodong::XuyuanRes> data) = 0;
};

}  // namespace client::net::client::listeners
