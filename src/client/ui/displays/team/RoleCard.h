#pragma once

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/displays/team/RoleCardFace.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::team {

// The recruit card: the recruited member's picture that the recruit effect shows while it
// plays, without buttons, bonus or black layer. It takes no touches.
class RoleCard : public components::VJBaseControl {
public:
    static constexpr const char* ATLAS = "ui_team";

    explicit RoleCard(net::data::cashshop::RecruitRes result);
    ~RoleCard() override;

    void initUI() override;
    void dispose() override;
    const RoleCardFace& face() const { return _face; }

protected:
    void initialize() override;

private:
    net::data::cashshop::RecruitRes _data;
    client::common::image::ResTexturePool::Handle _pool;
    RoleCardFace _face;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
