/*
 * Declares the friend module's actions, requests and listener link. Results come back through the
 * listener, and only the two answers to a friend request can also report a failed post through a
 * callback.
 */
#pragma once

#include <functional>
#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IFriendListener;
}

namespace client::net::client::handlers {

// The friend module (21): friends, enemies, followed players, the search by name and friend
// requests.
class FriendProcessor : public AbstractProcessor {
public:
    // These values travel in the packets and also key the reply routes, so changing one alters
    // both what is sent and which replies are recognised.
    static constexpr int ACT_QUERY_FRIEND = 1;
    static constexpr int ACT_QUERY_ENEMY = 2;
    static constexpr int ACT_QUERY_FOLLOW = 3;
    static constexpr int ACT_SEARCH_FRIEND = 4;
    static constexpr int ACT_ADD_FRIEND_REQUEST = 5;
    static constexpr int ACT_FOLLOW_PLAYER = 6;
    static constexpr int ACT_ADD_FRIEND_CONFIRM = 7;
    static constexpr int ACT_ADD_FRIEND_REJECT = 8;
    static constexpr int ACT_QUERY_FRIEND_REQUEST = 9;
    static constexpr int ACT_REMOVE_FRIEND = 10;
    static constexpr int ACT_REMOVE_ENEMY = 11;
    static constexpr int ACT_REMOVE_FOLLOW = 12;

    FriendProcessor();

    // The string names this link as class and member, so it should follow a rename of either.
    Link<listeners::IFriendListener> listener{links_, "FriendProcessor::listener"};

    void requestQueryFriend();
    void requestQueryEnemy();
    void requestQueryFollow();
    void requestSearchFriend(const std::string& s);
    void requestAddFriend(int sid, int pid);
    void requestFollowPlayer(int sid, int pid);
    // An answer to a friend request; `onGaveUp` runs when its post is given up.
    void requestAddFriendConfirm(int sid, int pid, std::function<void()> onGaveUp = {});
    // The default is an empty function, so callers with nothing to undo can leave it out.
    void requestAddFriendReject(int sid, int pid, std::function<void()> onGaveUp = {});
    void requestQueryFriendRequest();
    void requestRemoveFriend(int sid, int pid);
    void requestRemoveEnemy(int sid, int pid);
    void requestRemoveFollow(int sid, int pid);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
