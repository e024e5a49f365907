#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::croe {
class PopNoticeWindow;
}
namespace client::net::data::banghui {
class BanghuiMember;
class BanghuiMemberList;
class ChangeRankRes;
}  // namespace client::net::data::banghui

namespace client::ui::displays::family {

// Page "0510": the guild's members, the player first and the others in the server's order, with
// post, level, arena rank and contribution. A tap opens a member's buttons, as far as the
// player's post allows: disband or leave (his own row), hand over, appoint, expel, the line-up
// and a message.
class FamilyMemberPage : public UIWindow,
                         public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_MEMBER>,
                         public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_MEMBER_RES> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using Member = net::data::banghui::BanghuiMember;
    static constexpr const char* ATLAS = "ui2_family_member";
    static constexpr const char* TRAINEE_NOTE = "24小时后成为普通成员";
    static constexpr std::size_t NAME_CHARS = 4;
    static constexpr float ROW_HEIGHT = 84;
    static constexpr float BAR_HEIGHT = 100;

    enum Action { DISBAND, LEAVE, MESSAGE, LINE_UP, APPOINT, HAND_OVER, EXPEL };

    // One member; `member` points into the member list the page keeps.
    struct Row {
        Member* member = nullptr;
        bool open = false;
    };

    FamilyMemberPage();
    ~FamilyMemberPage() override;

    void setData(kit::From<Keys::FAMILY_MEMBER>,
                 const std::shared_ptr<net::data::banghui::BanghuiMemberList>& list) override;
    void setData(kit::From<Keys::FAMILY_MEMBER_RES>,
                 const std::shared_ptr<net::data::banghui::ChangeRankRes>& res) override;
    void dispose() override;

    void openRow(int index);
    // The buttons a member's row offers to the player, in the order they take the bar's slots
    // from the right.
    static std::vector<Action> actionsFor(const Member& member, bool himself, int myPost);
    void act(Action action, const Member& member);

    kit::List<Row>* list() const { return _list.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void FamilyMemberCell(kit::Cell& cell, const Row& row);
    static bool isMe(const Member& member);
    void confirm(const std::string& question, std::function<void()> ok);

    std::shared_ptr<net::data::banghui::BanghuiMemberList> _members;
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::NodeRef<croe::PopNoticeWindow> _asking;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
