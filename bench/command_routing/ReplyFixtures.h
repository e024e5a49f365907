#pragma once

// The replies the routing benchmarks handle, and listeners that count what reaches them.
#include <cstddef>
#include <memory>
#include <string>

#include "client/net/client/listeners/IAccountListener.h"
#include "client/net/client/listeners/IItemListener.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/account/LoginRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "engine/core/Trackable.h"

namespace bench {

// The number of packets of makeReply().
constexpr int LOGIN_PACKETS = 2000;

struct CountingListener : engine::core::Trackable, client::net::client::listeners::IAccountListener {
    std::size_t calls = 0;
    void onVersion(int) override { ++calls; }
    void onLoginResult(std::shared_ptr<client::net::data::account::LoginRes>) override { ++calls; }
    void onRandomName(client::net::data::String) override { ++calls; }
    void onCreatePlayerResult(std::shared_ptr<client::net::data::account::ErrorCode>) override { ++calls; }
    void onCreateAccountResult(std::shared_ptr<client::net::data::account::ErrorCode>) override { ++calls; }
    void onChangePassResult(std::shared_ptr<client::net::data::account::ErrorCode>) override { ++calls; }
};

struct CountingItemListener : engine::core::Trackable, client::net::client::listeners::IItemListener {
    std::size_t calls = 0;
    void onOpenBag(std::shared_ptr<client::net::data::item::ItemBagData>) override { ++calls; }
    void onItemUpdate(std::shared_ptr<client::net::data::item::ItemData>) override { ++calls; }
    void onOpenLibao(std::shared_ptr<client::net::data::item::LibaoData>) override { ++calls; }
    void onOpenBoxes(std::shared_ptr<client::net::data::item::LibaoData>) override { ++calls; }
    void onUseExpCardRes(std::shared_ptr<client::net::data::item::ExpCardUseRes>) override { ++calls; }
};

// About 1 MB: login replies with their switches and error texts, and create-player replies.
std::string makeReply();
// About 1 MB of item-bag replies: records and lists of records only, no free JSON value.
std::string makeBagReply();

}  // namespace bench
