#pragma once

#include <memory>
#include <type_traits>

#include "client/net/client/AbstractProcessor.h"
#include "engine/codec/Json.h"

// Registers a reply action that only hands its packet to a listener method, named once:
// ROUTE(ACT_OPEN_BAG, listener, onRoleBagData);
#define ROUTE(actionId, listenerRef, method) \
    route(actionId, listenerRef, &std::remove_reference_t<decltype(listenerRef)>::Interface::method, #method)

namespace client::net::client::handlers {

// A member of a packet's data, or null when the data has none.
inline const engine::codec::Json& member(const engine::codec::Json& data, const char* key) {
    static const engine::codec::Json NONE;
    if (!data.is_object()) return NONE;
    auto it = data.find(key);
    return it == data.end() ? NONE : *it;
}

// A fresh record filled from a packet's data; a partly filled record is passed on all the same.
template <class Record>
std::shared_ptr<Record> decode(const engine::codec::Json& data) {
    auto record = std::make_shared<Record>();
    record->fromObject(data);
    return record;
}

}  // namespace client::net::client::handlers

namespace client::net::client {

template <class Listener, class Owner, class Record>
void AbstractProcessor::route(int actionId, engine::core::InterfaceRef<Listener>& listener,
                              void (Owner::*method)(std::shared_ptr<Record>), const char* name) {
    registerAction(actionId, [this, &listener, method, name](int, const Json& data) {
        auto record = handlers::decode<Record>(data);
        Listener* target = listener.get();
        if (listenerSet(target, name)) (target->*method)(std::move(record));
    });
}

template <class Listener, class Owner>
void AbstractProcessor::route(int actionId, engine::core::InterfaceRef<Listener>& listener,
                              void (Owner::*method)(const Json&), const char* name) {
    registerAction(actionId, [this, &listener, method, name](int, const Json& data) {
        Listener* target = listener.get();
        if (listenerSet(target, name)) (target->*method)(data);
    });
}

template <class Listener, class Owner>
void AbstractProcessor::route(int actionId, engine::core::InterfaceRef<Listener>& listener, void (Owner::*method)(),
                              const char* name) {
    registerAction(actionId, [this, &listener, method, name](int, const Json&) {
        Listener* target = listener.get();
        if (listenerSet(target, name)) (target->*method)();
    });
}

}  // namespace client::net::client
