#pragma once

#include <memory>

namespace client::net::data::jue {
class JueData;
class JueListData;
}  // namespace client::net::data::jue

namespace client::net::client::listeners {

// The replies of module 14. Records are fresh per packet; a listener may keep them.
class IJueListener {
public:
    virtual ~IJueListener() = default;
    // Aura attributes with levels (action 1).
    virtual void onJueInfoList(std::shared_ptr<data::jue::JueListData> data) = 0;
    // One aura attribute after upgrading (action 2).
    virtual void onUpgradeJue(std::shared_ptr<data::jue::JueData> data) = 0;
};

}  // namespace client::net::client::listeners
