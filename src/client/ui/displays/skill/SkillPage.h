#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Tabs.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/BtnSelect.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/skill/SkillRow.h"
#include "client/ui/data/skill/TaBenRow.h"
#include "client/ui/data/skill/TaBenSuiPianRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/skill/xiulian/SkillXiuLianPanel.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::skill {
class SkillBagData;
}
namespace client::ui::components {
class KLButton;
}
namespace client::ui::kit {
class Tabs;
}

namespace client::ui::displays::skill {

// Page "0103", the skill bag: the owned skills and, where the server's switches and the
// player's level allow, the engravings and the engraving fragments, each on a tab. A skill row
// leads to the information panel and to comprehension; engravings are exchanged for blueprints
// and fragments merged into engravings.
class SkillPage : public UIWindow,
                  public kit::TakesKey<game::dataCenter::ClientDataType::SKILL_BAG_DATA>,
                  public kit::TakesKey<data::RoleDataManger::FUSION_CHANGED> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui_disciple";
    static constexpr const char* STRIP_TEXT = "参悟技能，提高攻击、航海士属性";
    static constexpr const char* PICK_NOTICE = "请选择一个技能刻印";
    static constexpr const char* EXCHANGE_TITLE = "提示";
    static constexpr const char* EXCHANGE_TEXT = "确定要兑换技能刻印？兑换后选择的刻印消失，得到刻印图纸。";
    static constexpr const char* CORVASSE_PAGE = "0902";
    static constexpr int TAB_SKILLS = 0;
    static constexpr int TAB_TABEN = 1;
    static constexpr int TAB_SUIPIAN = 2;
    static constexpr int TAB_XIULIAN = 3;
    static constexpr int TABEN_LEVEL = 20;
    static constexpr int THINK_LEVEL_LIMIT = 15;
    // The grade radios' labels, for the filter values -1 to 2.
    static const std::vector<std::string> GRADES;

    SkillPage();
    ~SkillPage() override;

    void setData(kit::From<Keys::SKILL_BAG_DATA>, const std::shared_ptr<net::data::skill::SkillBagData>& bag) override;
    // A fusion changed the holdings: the fusion panel redraws.
    void setData(kit::From<data::RoleDataManger::FUSION_CHANGED>,
                 const std::shared_ptr<net::data::player::FuseRes>& res) override;
    void createFromCache() override;
    void dispose() override;

    // The player's choices, as a tap makes them.
    void tabBar_changeHandler(int tab);
    void selectGrade(int aptType);
    void onTriggered();
    void gogogo();
    void onThink(const data::skill::SkillRow& row);
    void onHeChengHandler(const data::skill::TaBenSuiPianRow& row);
    void toggleTaben(const std::string& uid);
    // The fusion tab's recipe pick (from its heads) and its refresh after a fusion.
    void selectTargetRongHeRole(int index);
    void refreshRongHeUI();

    int tab() const { return _tab; }
    int aptType() const { return _selectAptType; }
    int tabCount() const;
    kit::List<data::skill::SkillRow>* skillList() const { return _skills.get(); }
    kit::List<data::skill::TaBenRow>* tabenList() const { return _tabens.get(); }
    kit::List<data::skill::TaBenSuiPianRow>* suiPianList() const { return _suiPians.get(); }
    const std::vector<engine::core::NodeRef<components::BtnSelect>>& grades() const { return _grades; }
    components::KLButton* exchangeButton() const { return _exchange.get(); }
    components::KLButton* shopButton() const { return _shop.get(); }
    xiulian::SkillXiuLianPanel* fusionPanel() const { return _xiulianPanel.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    bool tabsOn() const;
    void showFusion();
    void dropFusion();
    void refill();
    void SkillListRender(kit::Cell& cell, const data::skill::SkillRow& row);
    void TaBenListRender(kit::Cell& cell, const data::skill::TaBenRow& row);
    void TaBenSuiPianListRender(kit::Cell& cell, const data::skill::TaBenSuiPianRow& row);

    std::shared_ptr<net::data::skill::SkillBagData> _data;
    int _tab = 0;
    int _selectAptType = -1;
    // The switches and the level, as they were when the page was built.
    bool _taben = false;
    bool _xiulian = false;
    engine::core::NodeRef<kit::Tabs> _tabs;
    engine::core::NodeRef<engine::display::DisplayObject> _strip;
    engine::core::NodeRef<engine::display::DisplayObject> _stripText;
    engine::core::NodeRef<kit::List<data::skill::SkillRow>> _skills;
    engine::core::NodeRef<kit::List<data::skill::TaBenRow>> _tabens;
    engine::core::NodeRef<kit::List<data::skill::TaBenSuiPianRow>> _suiPians;
    std::vector<engine::core::NodeRef<components::BtnSelect>> _grades;
    engine::core::NodeRef<components::KLButton> _shop;
    engine::core::NodeRef<components::KLButton> _exchange;
    engine::core::NodeRef<xiulian::SkillXiuLianPanel> _xiulianPanel;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::skill
