#pragma once

#include <memory>

namespace client::net::data::fight {
class FightReport;
}  // namespace client::net::data::fight

namespace client::net::client::listeners {

// The replies of module 11. Records are fresh per packet; a listener may keep them.
class IFightListener {
public:
    virtual ~IFightListener() = default;
    // The report of a fight, whatever command started it (action 0).
    virtual void onFight(std::shared_ptr<data::fight::FightReport> data) = 0;
};

}  // namespace client::net::client::listeners
