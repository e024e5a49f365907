#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "client/net/client/AbstractProcessor.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"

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

// The same from a packet of a read reply.
template <class Record>
std::shared_ptr<Record> decodeRead(const engine::codec::JsonElement& data) {
    auto record = std::make_shared<Record>();
    record->fromElement(data);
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

// The same from a read packet; a listener that takes Json gets the data converted.
template <class Owner, class Record>
std::tuple<std::shared_ptr<Record>> readReplyArguments(void (Owner::*)(std::shared_ptr<Record>),
                                                       const engine::codec::JsonElement& data) {
    return {decodeRead<Record>(data)};
}
template <class Owner>
std::tuple<engine::codec::Json> readReplyArguments(void (Owner::*)(const engine::codec::Json&),
                                                   const engine::codec::JsonElement& data) {
    return {engine::codec::toJson(data)};
}
template <class Owner>
std::tuple<> readReplyArguments(void (Owner::*)(), const engine::codec::JsonElement&) {
    return {};
}

}  // namespace client::net::client::handlers

namespace client::net::client {

template <class Listener, class Method>
void AbstractProcessor::route(int actionId, engine::core::InterfaceRef<Listener>& listener, Method method,
                              const char* name) {
    const auto call = [this, &listener, method, name](auto arguments) {
        Listener* target = listener.get();
        if (!listenerSet(target, name)) return;
        std::apply([&](auto&&... a) { (target->*method)(std::forward<decltype(a)>(a)...); }, std::move(arguments));
    };
    registerRoute(
        actionId, [call, method](int, const Json& data) { call(handlers::replyArguments(method, data)); },
        [call, method](int, const engine::codec::JsonElement& data) {
            call(handlers::readReplyArguments(method, data));
        });
}

}  // namespace client::net::client
