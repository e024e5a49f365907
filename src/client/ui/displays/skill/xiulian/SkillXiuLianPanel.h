#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/kit/Geometry.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/FuseRow.h"
#include "client/ui/data/crew/FuseRecipe.h"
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

namespace client::ui::displays::skill::xiulian {

class SkillXiuLianCellRender;

// The skill bag's fusion tab: a strip of product heads over one page per recipe whose product
// is a skill or an engraving, the process tip and the help button. Fusing goes through the
// fusion confirm window; the tab itself sends nothing.
class SkillXiuLianPanel : public components::VJBaseControl {
public:
    static constexpr const char* ATLAS = "ui3_skill_xiulian";
    static constexpr const char* TIP_TITLE = "合成流程：";
    static constexpr const char* TIP = "选择需要合成的技能->点击合成按钮->选择被继承经验的技能->点击合成并确认";
    static constexpr const char* HELP_TITLE = "合成帮助";

    // The panel is `size` large (design pixels); its owner places it.
    SkillXiuLianPanel(std::shared_ptr<net::data::role::RoleBagData> bag, const data::SkillDataManager* skills,
                      const data::EquipDataManager* equips, kit::Size size);
    ~SkillXiuLianPanel() override;

    // The recipes of the fusion sheet that make a skill or an engraving, by their numeric key
    // (their rank).
    static std::vector<data::crew::FuseRecipe> getHeadListData(
        const ::client::common::dat::Sheet<::client::common::dat::FuseRow>& fuseSheet, int poolId);
    static std::string helpText();

    void selectTargetRongHeRole(int index);
    // Builds the page shown again from the current bags.
    void refresh();
    void showHelpWindow();
    void dispose() override;

    kit::List<data::crew::FuseRecipe>* headList() const { return _heads.get(); }
    std::vector<SkillXiuLianCellRender*> pages() const;
    int recordIndex() const { return _recordIndex; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void initData(int index);
    void SkillHeadRender(kit::Cell& cell, const data::crew::FuseRecipe& recipe);
    void list_scrollHandler(int index);

    std::shared_ptr<net::data::role::RoleBagData> _bag;
    const data::SkillDataManager* _skills;
    const data::EquipDataManager* _equips;
    kit::Size _size;
    int _recordIndex = 0;
    float _pageWidth = 0;
    float _pageHeight = 0;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<data::crew::FuseRecipe>> _heads;
    engine::core::NodeRef<components::KLLayerPageList> _pages;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::skill::xiulian
