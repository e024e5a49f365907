#pragma once

#include "client/net/client/listeners/IRoleListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the role module: the crew bag under "RoleBagData", everything else to the crew
// data manager. Holds no state.
class ModRole : public engine::core::Trackable, public net::client::listeners::IRoleListener {
public:
    void onRoleBagData(std::shared_ptr<net::data::role::RoleBagData> data) override;
    void onRoleTrain(std::shared_ptr<net::data::role::RoleTrainRes> data) override;
    void onUpdateRoleInfo(std::shared_ptr<net::data::role::RoleData> data) override;
    void onSoulRecruitRes(std::shared_ptr<net::data::role::SoulRecruitRes> data) override;
    void onRoleTransExpRes(std::shared_ptr<net::data::role::RoleTransRes> data) override;
    void onUpdateSoulInfo(std::shared_ptr<net::data::role::SoulData> data) override;
    void onSoulBreakThrough(std::shared_ptr<net::data::role::SoulBreakRes> data) override;
};

}  // namespace client::game::mod
