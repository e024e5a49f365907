#include "devserver/world/RecentReplies.h"

namespace devserver::world {

std::string RecentReplies::keyOf(const std::string& name, const std::string& data) {
    // The name's length first, so that no name and data run together into another's.
    return std::to_string(name.size()) + ':' + name + data;
}

std::size_t RecentReplies::sizeOf(const std::string& key, const Kept& kept) {
    // The key is held twice (the map and the order), with the nodes around them.
    constexpr std::size_t NODE_BYTES = 96;
    return 2 * key.size() + kept.body.size() + NODE_BYTES;
}

const std::string* RecentReplies::find(const std::string& name, const std::string& data, std::int64_t nowMs) {
    forgetExpired(nowMs);
    const auto it = byKey_.find(keyOf(name, data));
    return it == byKey_.end() ? nullptr : &it->second.body;
}

void RecentReplies::remember(std::string name, std::string data, std::string body, std::int64_t nowMs) {
    forgetExpired(nowMs);
    std::string key = keyOf(name, data);
    const auto [it, made] = byKey_.try_emplace(key, Kept{std::move(body), nowMs});
    if (!made) return;  // the first reply stays
    bytes_ += sizeOf(key, it->second);
    order_.push_back(std::move(key));
    // The reply just given stays, whatever its size: its own resend may be on its way.
    while (bytes_ > MAX_BYTES && order_.size() > 1) dropOldest();
}

bool RecentReplies::dropOldest() {
    if (order_.empty()) return false;
    const auto it = byKey_.find(order_.front());
    bytes_ -= sizeOf(it->first, it->second);
    byKey_.erase(it);
    order_.pop_front();
    return true;
}

void RecentReplies::forgetExpired(std::int64_t nowMs) {
    while (!order_.empty() && nowMs - byKey_.at(order_.front()).atMs > KEEP_MS) dropOldest();
}

void RecentReplies::clear() {
    byKey_.clear();
    order_.clear();
    bytes_ = 0;
}

}  // namespace devserver::world
