#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/banghui/BangWarMember.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class BangWarMemberList;
}
namespace client::ui::components {
class KLButton;
}
namespace client::ui::kit {
class Cell;
}

namespace client::ui::displays::family::chuangguan {

// Page "0514": the leader orders the teams signed up for the day's war. One row per team in the
// server's order; picking a row offers an exchange button on every other row, and the button
// swaps the two teams. OK sends the order, top row first, and goes back to the war page "0513".
class FamilyBuZhenPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_BUZHEN_OPEN> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using Member = net::data::banghui::BangWarMember;
    static constexpr const char* ATLAS = "ui2_family_buzhen";
    static constexpr const char* RANK = "排名：";
    static constexpr const char* LEVEL = "级别：";
    static constexpr float ROW_HEIGHT = 120;

    explicit FamilyBuZhenPage(int bgType = 0);
    ~FamilyBuZhenPage() override;

    void setData(kit::From<Keys::FAMILY_BUZHEN_OPEN>,
                 const std::shared_ptr<net::data::banghui::BangWarMemberList>& list) override;

    // A tap on row i's background, and its exchange button.
    void selectFun(int row);
    void changeFun(int row);
    void onOk();

    // A team's guid: server id, a colon and player id.
    static std::string guidOf(const Member& member);
    // The guids from the top row down.
    std::vector<std::string> guids() const;

    // The teams top to bottom, which row is picked (-1 none), and whether row i offers its
    // exchange button.
    const std::vector<Member>& members() const;
    int picked() const { return _picked; }
    bool btnVisible(int row) const { return _picked >= 0 && row != _picked; }
    const std::vector<std::string>& lastSent() const { return _tmpGuiList; }
    kit::List<Member>* list() const { return _list.get(); }
    components::KLButton* okButton() const { return _ok.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void FamilyBuZhenCell(kit::Cell& cell, const Member& member);
    void redraw();

    std::shared_ptr<net::data::banghui::BangWarMemberList> _data;
    int _picked = -1;
    std::vector<std::string> _tmpGuiList;
    engine::core::NodeRef<kit::List<Member>> _list;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family::chuangguan
