#pragma once

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "client/game/dataCenter/UiKeyRegistry.h"
#include "client/game/dataCenter/WindowTable.h"
#include "client/ui/kit/PageSpec.h"
#include "engine/core/Trackable.h"

namespace client::net::client {
class KLClient;
}  // namespace client::net::client

namespace client::game {

// What one feature adds to the game, made by the feature's registration function in
// src/client/compose (one function per feature, one line of the list in Features.cpp):
//
//   void registerSecretShop(game::Feature& feature) {
//       feature.manager<ui::data::CorvasseDataManager>();
//       feature.page(kit::PageSpec::of<CorvassePage>(KLUiType::CORVASSE_PAGE, {...}));
//       feature.key(UiKeyRegistry::row<ClientDataType::MYSTERY_DATA, CorvassePage>("CorvassePage"));
//       feature.window(WindowTable::row<KEY, SomeWindow>("SomeWindow"));
//       feature.mod<ModX, &net::client::KLClient::modX>();
//   }
//
// The data centre makes the feature's manager with every session (data().manager<M>()), the
// session client makes its Mod and sets it as its module's listener, and the page table, the UI
// key registry and the window table take its rows after their own.
class Feature {
public:
    struct Manager {
        std::type_index type;
        std::shared_ptr<void> (*make)();
    };
    struct Mod {
        std::unique_ptr<engine::core::Trackable> (*make)(net::client::KLClient& client);
    };

    explicit Feature(std::string name) : _name(std::move(name)) {}

    // The feature's data manager: one instance per data centre, made with no arguments.
    template <class M>
    void manager() {
        _managers.push_back({std::type_index(typeid(M)), [] { return std::shared_ptr<void>(std::make_shared<M>()); }});
    }
    // The reply listener of the feature's own server module: made with the command client and
    // set as the listener of its processor (`&KLClient::modX`), or as another listener field of
    // it, for a module with two listeners (`&FudiProcessor::loginListener`).
    template <class ModClass, auto Processor, auto Listener = nullptr>
    void mod() {
        _mods.push_back({[](net::client::KLClient& client) {
            auto listener = std::make_unique<ModClass>();
            if constexpr (std::is_member_object_pointer_v<decltype(Listener)>)
                (client.*Processor)().*Listener = listener.get();
            else
                (client.*Processor)().listener = listener.get();
            return std::unique_ptr<engine::core::Trackable>(std::move(listener));
        }});
    }
    void page(ui::kit::PageSpec spec) { _pages.push_back(std::move(spec)); }
    void key(dataCenter::UiKeyRegistry::Row row) { _keys.push_back(row); }
    void window(dataCenter::WindowTable::Row row) { _windows.push_back(row); }

    const std::string& name() const { return _name; }
    std::span<const Manager> managers() const { return _managers; }
    std::span<const Mod> mods() const { return _mods; }
    std::span<const ui::kit::PageSpec> pages() const { return _pages; }
    std::span<const dataCenter::UiKeyRegistry::Row> keys() const { return _keys; }
    std::span<const dataCenter::WindowTable::Row> windows() const { return _windows; }

private:
    std::string _name;
    std::vector<Manager> _managers;
    std::vector<Mod> _mods;
    std::vector<ui::kit::PageSpec> _pages;
    std::vector<dataCenter::UiKeyRegistry::Row> _keys;
    std::vector<dataCenter::WindowTable::Row> _windows;
};

// Every feature registered in src/client/compose/Features.cpp, in the list's order; made once.
std::span<const Feature> features();

}  // namespace client::game
