#pragma once

#include <memory>
#include <vector>

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/FuseRow.h"
#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/crew/FuseRecipe.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/List.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::role {
class RoleBagData;
}
namespace client::ui::data {
class EquipDataManager;
class SkillDataManager;
}  // namespace client::ui::data

namespace client::ui::displays::team {

class RongHeCellRender;

// The crew fusion panel of the roster's third tab: a strip of target heads over one recipe
// page per target the server offers (the target in the middle, its materials around it), the
// process tip and the help button. It sends nothing itself: a lit fuse button opens the
// fusion confirm window.
class RongHePanel : public components::VJBaseControl {
public:
    static constexpr const char* ATLAS = "ui3_skill_xiulian";
    static constexpr const char* TIP_TITLE = "合成流程:";
    static constexpr const char* TIP = "选择需要合成的船员→点击合成按钮→选择被传承的船员→点击合成并确认";

    // The panel is `size` large (design pixels); its owner places it.
    RongHePanel(std::shared_ptr<net::data::role::RoleBagData> bag, const data::SkillDataManager* skills,
                const data::EquipDataManager* equips, kit::Size size);
    ~RongHePanel() override;

    // The recipes of the fusion sheet whose target the server offers, by their numeric key (their
    // rank).
    static std::vector<data::crew::FuseRecipe> targetRows(
        const ::client::common::dat::Sheet<::client::common::dat::FuseRow>& fuseSheet,
        const engine::codec::Json& fuseMemebers);

    void selectTargetRongHeRole(int index);
    void dispose() override;

    kit::List<data::crew::FuseRecipe>* headList() const { return _heads.get(); }
    std::vector<RongHeCellRender*> pages() const;
    // The page shown.
    int pageIndex() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void RongHeHeadListRender(kit::Cell& cell, const data::crew::FuseRecipe& recipe);
    void onPageChanged(int index);

    std::shared_ptr<net::data::role::RoleBagData> _bag;
    const data::SkillDataManager* _skills;
    const data::EquipDataManager* _equips;
    kit::Size _size;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<data::crew::FuseRecipe>> _heads;
    engine::core::NodeRef<components::KLLayerPageList> _pages;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
