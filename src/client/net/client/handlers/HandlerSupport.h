#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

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

// What a routed listener method is called with: a record decoded from the data, the data itself,
// or nothing.
template <class Owner, class Record>
std::tuple<std::shared_ptr<Record>> replyArguments(void (Owner::*)(std::shared_ptr<Record>),
                                                   const engine::codec::Json& data) {
    return {decode<Record>(data)};
}
template <class Owner>
std::tuple<const engine::codec::Json&> replyArguments(void (Owner::*)(const engine::codec::Json&),
                                                      const engine::codec::Json& data) {
    return {data};
}
template <class Owner>
std::tuple<> replyArguments(void (Owner::*)(), const engine::codec::Json&) {
    return {};
}

}  // namespace client::net::client::handlers

namespace client::net::client {

template <class Listener, class Method>
void AbstractProcessor::route(int actionId, engine::core::InterfaceRef<Listener>& listener, Method method,
                              const char* name) {
    registerAction(actionId, [this, &listener, method, name](int, const Json& data) {
        auto arguments = handlers::replyArguments(method, data);
        Listener* target = listener.get();
        if (!listenerSet(target, name)) return;
        std::apply([&](auto&&... a) { (target->*method)(std::forward<decltype(a)>(a)...); }, std::move(arguments));
    });
}

}  // namespace client::net::client
