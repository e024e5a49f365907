#pragma once

#include <vector>

#include "engine/core/Connection.h"

namespace engine::core {

// The connections one subscriber holds. Declare it as the subscriber's last member so it is
// destroyed first: no callback can then reach a half-destroyed object.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    Subscriptions(Subscriptions&&) = default;
    Subscriptions& operator=(Subscriptions&&) = default;

    void add(Connection c) {
        pruneDead();
        connections_.push_back(std::move(c));
    }
    Subscriptions& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }

    void clear() { connections_.clear(); }
    std::size_t size() const { return connections_.size(); }

private:
    void pruneDead() {
        if (connections_.size() < 32) return;
        std::vector<Connection> alive;
        alive.reserve(connections_.size());
        for (auto& c : connections_)
            if (c.connected()) alive.push_back(std::move(c));
        connections_ = std::move(alive);
    }

    std::vector<Connection> connections_;
};

}  // namespace engine::core
