#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/data/crew/CrewRow.h"
#include "client/ui/data/crew/SoulRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/team/RongHePanel.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::role {
class RoleBagData;
}
namespace engine::display {
class DisplayObject;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::team {

// The crew roster "0101", the hub of crew growth: the crew with their transfer and training
// buttons, the souls with their recruit and breakthrough buttons, and (from level 11, when the
// server offers it) the crew fusion panel. The tab last chosen is remembered by the crew data.
class DisciplePage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::ROLE_BAG_DATA> {
public:
    using BagRecord = std::shared_ptr<net::data::role::RoleBagData>;
    static constexpr const char* ATLAS = "ui_disciple";
    static constexpr const char* CREW_HINT = "传承、训练船员，提升实力";
    static constexpr const char* SOUL_HINT = "收集足够数量的灵魂，即可招募该船员";
    static constexpr const char* IN_TEAM = "已出战";
    static constexpr int TAB_CREW = 0;
    static constexpr int TAB_SOUL = 1;
    static constexpr int TAB_FUSION = 2;
    static constexpr int FUSION_LEVEL = 11;

    DisciplePage();
    ~DisciplePage() override;

    void setData(kit::From<game::dataCenter::ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) override;
    // A fusion target head was tapped: its recipe page becomes current.
    void selectTargetRongHeRole(int index);
    void createFromCache() override;
    void dispose() override;

    // The tabs the player has now: two, or three with the fusion tab.
    static int tabCount();
    int selectedTab() const;
    // Chooses a tab as a tap on it would.
    void selectTab(int index);

    // The soul row's strings: "再获得" + left + "个可突破" / "个可招募".
    static std::string soulStateText(const data::crew::SoulRow& row);
    // Whether a member of this level may still take experience by transfer.
    static bool canTransfer(int memberLevel);

    std::string hintText() const;
    bool listShown() const;
    kit::List<data::crew::CrewRow>* crewList() const { return _crew.get(); }
    kit::List<data::crew::SoulRow>* soulList() const { return _souls.get(); }
    RongHePanel* fusionPanel() const { return _fusion.get(); }
    components::KLTitlePanel* tabBar() const { return _tabs.get(); }

    // The rows' buttons, as their taps act.
    void onTransfer(const data::crew::CrewRow& row);
    void onTrain(const data::crew::CrewRow& row);
    void onRecruit(const data::crew::SoulRow& row);
    void onBreak(const data::crew::SoulRow& row);

protected:
    void initialize() override;
    void initUI() override;

private:
    void DiscipleListRender(kit::Cell& cell, const data::crew::CrewRow& row);
    void SoulListRender(kit::Cell& cell, const data::crew::SoulRow& row);
    void onTabChange();
    void applyBag();
    void showContent(int tab);
    void showFusion();
    void dropFusion();
    void refreshFromStore();
    void flattenRows();

    BagRecord _bag;
    ::client::common::image::ResTexturePool::Handle _pool;
    kit::Box _content;
    engine::core::NodeRef<components::KLTitlePanel> _tabs;
    engine::core::NodeRef<engine::display::DisplayObject> _hintStrip;
    engine::core::NodeRef<engine::display::TextField> _hint;
    engine::core::NodeRef<kit::List<data::crew::CrewRow>> _crew;
    engine::core::NodeRef<kit::List<data::crew::SoulRow>> _souls;
    engine::core::NodeRef<RongHePanel> _fusion;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
