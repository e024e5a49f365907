#pragma once

#include <memory>

namespace client::net::data::sns {
class FriendInfo;
class FriendInfoRes;
class FriendRemoveInfo;
}  // namespace client::net::data::sns

namespace client::net::client::listeners {

// The replies of module 21. Records are fresh per packet; a listener may keep them.
class IFriendListener {
public:
    virtual ~IFriendListener() = default;
    // Friends (action 1).
    virtual void onQueryFriend(std::shared_ptr<data::sns::FriendInfoRes> data) = 0;
    // Enemies (action 2).
    virtual void onQueryEnemy(std::shared_ptr<data::sns::FriendInfoRes> data) = 0;
    // Followed players (action 3).
    virtual void onQueryFollow(std::shared_ptr<data::sns::FriendInfoRes> data) = 0;
    // Players found by name (action 4).
    virtual void onSearchFriend(std::shared_ptr<data::sns::FriendInfoRes> data) = 0;
    // Friend request sent (action 5).
    virtual void onAddFriendRequest(std::shared_ptr<data::sns::FriendInfo> data) = 0;
    // Player followed (action 6).
    virtual void onFollowPlayer(std::shared_ptr<data::sns::FriendInfo> data) = 0;
    // Friend request accepted (action 7).
    virtual void onAddFriendConfirm(std::shared_ptr<data::sns::FriendInfo> data) = 0;
    // Friend request refused (action 8).
    virtual void onAddFriendReject(std::shared_ptr<data::sns::FriendInfo> data) = 0;
    // Pending friend requests (action 9).
    virtual void onQueryFriendRequest(std::shared_ptr<data::sns::FriendInfoRes> data) = 0;
    // Friend removed (action 10).
    virtual void onRemoveFriend(std::shared_ptr<data::sns::FriendRemoveInfo> data) = 0;
    // Enemy removed (action 11).
    virtual void onRemoveEnemy(std::shared_ptr<data::sns::FriendRemoveInfo> data) = 0;
    // Player no longer followed (action 12).
    virtual void onRemoveFollow(std::shared_ptr<data::sns::FriendRemoveInfo> data) = 0;
};

}  // namespace client::net::client::listeners
