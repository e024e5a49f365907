#pragma once

#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/friend/PlayerPopWindow.h"

namespace client::ui::displays::pk {

// The window of another player of the arena lists: with the invitation (the arena's list) a
// message and a friend invitation, sent without looking at the friend list; without it (the
// cross-server list) only a look at his line-up.
class FriendInviteView : public friends::PlayerPopWindow {
public:
    explicit FriendInviteView(const data::PkDataManager::PlayerPick& pick);
    ~FriendInviteView() override;

    bool showsInvite() const { return _showInvite; }

private:
    bool _showInvite;
};

}  // namespace client::ui::displays::pk
