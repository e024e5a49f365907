#pragma once

// Included by the .cpp of each record, where its field table is written; record headers
// never need it.

#include "client/net/data/ArrayObj.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/FieldTable.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

#include <optional>
#include <string_view>
#include <type_traits>

namespace client::net::data {

// How a JSON value is stored into a member of each field kind. Plain values are converted
// (EcmaConvert); a nested record is filled in place; a list is decoded by its ArrayObj.
bool assignField(int& field, const Json& value);
bool assignField(double& field, const Json& value);
bool assignField(String& field, const Json& value);
bool assignField(bool& field, const Json& value);
// A free value (an object or no type): taken unchanged.
bool assignField(Json& field, const Json& value);
bool assignField(ProtoObj& field, const Json& value);
// A field declared as an array: an array or null is taken unchanged, anything else is a
// fault that ends the reply.
bool assignArrayField(Json& field, const Json& value);

template <class E>
bool assignField(ArrayObj<E>& field, const Json& value) {
    return field.fromObject(value);
}

// A record that exists only when the reply carries it: an empty value leaves it absent,
// anything else is decoded into a new record.
template <class R>
bool assignField(std::optional<R>& field, const Json& value) {
    static_assert(std::is_base_of_v<ProtoObj, R>);
    if (EcmaConvert::isEmpty(value)) return true;
    R record;
    const bool complete = record.fromObject(value);
    field = std::move(record);
    return complete;
}

// Each member kind read back as JSON.
Json readField(int field);
Json readField(double field);
Json readField(const String& field);
Json readField(bool field);
Json readField(const Json& field);
Json readField(const ProtoObj& field);

template <class E>
Json readField(const ArrayObj<E>& field) {
    if (!field.received()) return nullptr;
    Json out = Json::array();
    for (const E& element : field) {
        if constexpr (std::is_base_of_v<ProtoObj, E>) {
            out.push_back(element.toJson());
        } else {
            out.push_back(element);
        }
    }
    return out;
}

template <class R>
Json readField(const std::optional<R>& field) {
    return field ? field->toJson() : Json(nullptr);
}

namespace detail {

template <class>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T C::*> {
    using Class = C;
    using Type = T;
};

template <auto Member>
bool decodeMember(ProtoObj& record, const Json& value) {
    using Class = typename MemberPointer<decltype(Member)>::Class;
    return assignField(static_cast<Class&>(record).*Member, value);
}

template <auto Member>
bool decodeArrayMember(ProtoObj& record, const Json& value) {
    using Class = typename MemberPointer<decltype(Member)>::Class;
    return assignArrayField(static_cast<Class&>(record).*Member, value);
}

template <auto Member>
Json readMember(const ProtoObj& record) {
    using Class = typename MemberPointer<decltype(Member)>::Class;
    return readField(static_cast<const Class&>(record).*Member);
}

}  // namespace detail

// The descriptor of one field: its JSON key and the member it fills.
template <auto Member>
FieldDesc recordField(std::string_view key) {
    return FieldDesc{key, &detail::decodeMember<Member>, &detail::readMember<Member>};
}

template <auto Member>
FieldDesc recordArrayField(std::string_view key) {
    static_assert(std::is_same_v<typename detail::MemberPointer<decltype(Member)>::Type, Json>);
    return FieldDesc{key, &detail::decodeArrayMember<Member>, &detail::readMember<Member>};
}

}  // namespace client::net::data

// A field whose JSON key is the member's own name (the usual case: members are named
// after the server's keys, so the key is written once and cannot drift from the member).
#define RECORD_FIELD(Record, member) ::client::net::data::recordField<&Record::member>(#member)
// The same for a member declared as an array (a free value that must be a JSON array).
#define RECORD_ARRAY_FIELD(Record, member) ::client::net::data::recordArrayField<&Record::member>(#member)
