#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class BanghuiOpenInfo;
class BangRes;
}  // namespace client::net::data::banghui

namespace engine::ui {
class ScrollContainer;
}

namespace client::ui::displays::family {

class FamilyContent;
class FamilyCreateOrJoinContent;

// Page "0506", the door to the guild: it asks for the player's guild each time it is built and
// shows the found-or-join panel, or the hub of his guild, scrolled as a whole below the top bar.
class FamilyPage : public UIWindow,
                   public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_OPEN>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_CHANGE_NOTICE_RES> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui2_family_first_page";
    static constexpr const char* NOTICE_CHANGED = "修改公告成功";

    FamilyPage();
    ~FamilyPage() override;

    void setData(kit::From<Keys::FAMILY_OPEN>,
                 const std::shared_ptr<net::data::banghui::BanghuiOpenInfo>& info) override;
    void setData(kit::From<Keys::FAMILY_CHANGE_NOTICE_RES>,
                 const std::shared_ptr<net::data::banghui::BangRes>& res) override;
    void dispose() override;

    FamilyContent* hub() const;
    FamilyCreateOrJoinContent* panel() const;
    // What scrolls the hub, while a hub is shown.
    engine::ui::ScrollContainer* scroller() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void clearView();

    engine::core::NodeRef<FamilyContent> _hub;
    engine::core::NodeRef<engine::ui::ScrollContainer> _scroll;
    engine::core::NodeRef<FamilyCreateOrJoinContent> _panel;
    engine::core::NodeRef<engine::display::DisplayObject> _background;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
