/*
 * Chooses the buttons of another player's window from the pick it is opened with. actionsOf is a
 * free function because its result goes to the base constructor, before _showInvite is set.
 */
#include "client/ui/displays/pk/FriendInviteView.h"

#include <vector>

#include "client/ui/displays/friend/PlayerActions.h"

namespace client::ui::displays::pk {

namespace {

namespace actions = friends::actions;
using Action = friends::PlayerPopWindow::Action;

std::vector<Action> actionsOf(const data::PkDataManager::PlayerPick& pick) {
    // The handlers below capture this by value, so they do not depend on the pick after the window
    // is built.
    const data::EnYuanDataManager::PlayerRef ref{pick.row.serverid, pick.row.playerid, pick.row.name};
    if (!pick.invite)
        return {{kit::looks::redBig("text_duixing"),
                 [ref] { actions::friends().requestViewTeam(ref.serverId, ref.playerId); }}};
    return {{kit::looks::redBig("text_messege"), actions::message(ref)},
            {kit::looks::redBig("text_invite"),
             [ref] { actions::friends().requestAddFriend(ref.serverId, ref.playerId); }}};
}

}  // namespace

FriendInviteView::FriendInviteView(const data::PkDataManager::PlayerPick& pick)
    : PlayerPopWindow(pick.row.name, actionsOf(pick)), _showInvite(pick.invite) {}

FriendInviteView::~FriendInviteView() = default;

}  // namespace client::ui::displays::pk
