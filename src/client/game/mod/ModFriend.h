/*
 * Declares the receiver of the friend-module replies, whose bodies are rows in the matching source
 * file. The payloads come in three shapes: a result for queries and searches, a single entry for
 * requests, follows and answers, and a removal record. Since several callbacks share a shape, the
 * callback that is called carries the meaning.
 */
#pragma once

#include "client/net/client/listeners/IFriendListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the friend module (21): every reply goes, unchanged and untraced, to the same-
// named operation of the friends manager (EnYuanDataManager). Holds no state.
class ModFriend : public engine::core::Trackable, public net::client::listeners::IFriendListener {
public:
    // Friends, enemies, follows, search hits and pending requests all arrive as FriendInfoRes.
    void onQueryFriend(std::shared_ptr<net::data::sns::FriendInfoRes> data) override;
    void onQueryEnemy(std::shared_ptr<net::data::sns::FriendInfoRes> data) override;
    void onQueryFollow(std::shared_ptr<net::data::sns::FriendInfoRes> data) override;
    void onSearchFriend(std::shared_ptr<net::data::sns::FriendInfoRes> data) override;
    void onAddFriendRequest(std::shared_ptr<net::data::sns::FriendInfo> data) override;
    void onFollowPlayer(std::shared_ptr<net::data::sns::FriendInfo> data) override;
    void onAddFriendConfirm(std::shared_ptr<net::data::sns::FriendInfo> data) override;
    void onAddFriendReject(std::shared_ptr<net::data::sns::FriendInfo> data) override;
    void onQueryFriendRequest(std::shared_ptr<net::data::sns::FriendInfoRes> data) override;
    // FriendRemoveInfo serves all three removals; swapping two of these callbacks would still
    // compile.
    void onRemoveFriend(std::shared_ptr<net::data::sns::FriendRemoveInfo> data) override;
    void onRemoveEnemy(std::shared_ptr<net::data::sns::FriendRemoveInfo> data) override;
    void onRemoveFollow(std::shared_ptr<net::data::sns::FriendRemoveInfo> data) override;
};

}  // namespace client::game::mod
