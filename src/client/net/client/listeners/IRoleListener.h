#pragma once

#include <memory>

namespace client::net::data::role {
class RoleBagData;
class RoleData;
class RoleTrainRes;
class RoleTransRes;
class SoulBreakRes;
class SoulData;
class SoulRecruitRes;
}  // namespace client::net::data::role

namespace client::net::client::listeners {

// The replies of module 8. Records are fresh per packet; a listener may keep them.
class IRoleListener {
public:
    virtual ~IRoleListener() = default;
    // Owned crew members and souls (action 1).
    virtual void onRoleBagData(std::shared_ptr<data::role::RoleBagData> data) = 0;
    // Training outcome (action 2).
    virtual void onRoleTrain(std::shared_ptr<data::role::RoleTrainRes> data) = 0;
    // One crew member changed (action 4).
    virtual void onUpdateRoleInfo(std::shared_ptr<data::role::RoleData> data) = 0;
    // Crew member recruited from souls (action 5).
    virtual void onSoulRecruitRes(std::shared_ptr<data::role::SoulRecruitRes> data) = 0;
    // Experience transferred (action 6).
    virtual void onRoleTransExpRes(std::shared_ptr<data::role::RoleTransRes> data) = 0;
    // One soul count changed (action 7).
    virtual void onUpdateSoulInfo(std::shared_ptr<data::role::SoulData> data) = 0;
    // Breakthrough outcome (action 8).
    virtual void onSoulBreakThrough(std::shared_ptr<data::role::SoulBreakRes> data) = 0;
};

}  // namespace client::net::client::listeners
