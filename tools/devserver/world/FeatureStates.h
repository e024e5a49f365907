#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace devserver::world {

// A player's feature states by name. It remembers the names of the states reached through it
// in a way that can change them (every access but a const one) until they are taken, so that
// the world compares only those with what it stored when a command ends.
class FeatureStates {
public:
    using Json = nlohmann::ordered_json;
    using Map = std::map<std::string, Json, std::less<>>;
    using Names = std::set<std::string, std::less<>>;

    Json& operator[](const std::string& name) {
        reached_.insert(name);
        return states_[name];
    }
    Map::iterator find(std::string_view name) {
        const auto it = states_.find(name);
        if (it != states_.end()) reached_.insert(it->first);
        return it;
    }
    Map::const_iterator find(std::string_view name) const { return states_.find(name); }
    bool contains(std::string_view name) const { return states_.find(name) != states_.end(); }
    Map::iterator end() { return states_.end(); }
    Map::const_iterator begin() const { return states_.begin(); }
    Map::const_iterator end() const { return states_.end(); }

    // The names reached since they were last taken.
    Names takeReached() { return std::exchange(reached_, {}); }

private:
    Map states_;
    Names reached_;
};

}  // namespace devserver::world
