/*
 * Declares the gem page, which receives three kinds of server reply through one TakesKey base
 * each. The kit::From tag picks the setData overload, which is needed because the inlay and
 * removal replies carry the same EquipData type. The page refers to its strip, panel and back
 * button through NodeRefs, so the accessors can return null.
 */
#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "client/ui/kit/Tabs.h"
#include "client/ui/kit/Panel.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::equip {
class EquipData;
class StoneBagData;
}  // namespace client::net::data::equip
namespace client::ui::kit {
class Panel;
class Tabs;
}  // namespace client::ui::kit
namespace engine::ui {
class Button;
}

namespace client::ui::displays::baoshi {

// Forward declarations are enough here because the header only names pointers to the panels.
class GemLevelUpPanel;
class GemstoneXiangQianPanel;

// The gem page: the inlay tab for the piece chosen before it opened, and the level-up tab for
// merging gems. Only the shown tab's panel exists; the back button returns to the page the
// equipment operations return to.
class GemstonePage : public UIWindow,
                     public kit::TakesKey<game::dataCenter::ClientDataType::BAOSHI_OPEN_RES>,
                     public kit::TakesKey<game::dataCenter::ClientDataType::BAOSHI_XIANGQIAN_RES>,
                     public kit::TakesKey<game::dataCenter::ClientDataType::BAOSHI_CHAIQU_RES> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui2_baoshi_page";
    // The tab numbers are positions in the strip, so they must match the order of the looks listed
    // in initUI.
    static constexpr int TAB_INLAY = 0;
    static constexpr int TAB_LEVEL_UP = 1;

    GemstonePage();
    ~GemstonePage() override;

    void setData(kit::From<Keys::BAOSHI_OPEN_RES>, const std::shared_ptr<net::data::equip::StoneBagData>& bag) override;
    void setData(kit::From<Keys::BAOSHI_XIANGQIAN_RES>,
                 const std::shared_ptr<net::data::equip::EquipData>& equip) override;
    void setData(kit::From<Keys::BAOSHI_CHAIQU_RES>,
                 const std::shared_ptr<net::data::equip::EquipData>& equip) override;

    void selectTab(int tab);
    void back();
    kit::Tabs* tabs() const { return _tabs.get(); }
    // Null while the other tab is shown, and before initUI has built a panel; the same holds for
    // levelUpPanel.
    GemstoneXiangQianPanel* inlayPanel() const;
    GemLevelUpPanel* levelUpPanel() const;
    engine::ui::Button* backButton() const { return _back.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onTabChange(int tab);
    void onGemChange(const net::data::equip::EquipData& equip);

    // Set in initUI and used again for each panel onTabChange builds.
    Atlas _atlas;
    engine::core::NodeRef<kit::Tabs> _tabs;
    // Held as the common base type so that one reference serves both panels.
    engine::core::NodeRef<kit::Panel> _panel;
    engine::core::NodeRef<engine::ui::Button> _back;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::baoshi
