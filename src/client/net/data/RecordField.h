#pragma once

// Declares the fields of a reply record. A record names its base once and then declares
// each field as a member, with its type, name and default value:
//
//     class LoginRes : public ErrorCode {
//     public:
//         RECORD(LoginRes, ErrorCode);
//         FIELD(int, player_id, 0);
//         FIELD(String, token);
//     };
//
// The JSON key of a field is its member's name. Each FIELD also declares an empty hook
// member that takes no storage; the first record of the type that is built adds its
// fields to the type's table, so the record's fields are written only in its class. The
// table of a derived record starts from its base's fields; a field declared again
// replaces the base's.
//
// Only the JSON declarations are needed here: values are converted in RecordField.cpp.

#include "client/net/data/ArrayObj.h"
#include "client/net/data/FieldTable.h"
#include "client/net/data/ProtoObj.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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
bool assignField(ArrayObj<Json>& field, const Json& value);
// A field declared as an array: an array or null is taken unchanged, anything else is a
// fault that ends the reply.
bool assignArrayField(Json& field, const Json& value);

template <class E>
bool assignField(ArrayObj<E>& field, const Json& value) {
    return field.fromObject(value);
}

// The same for a value of a read reply text (named apart, so a Json argument never weighs
// a conversion to the reader's type).
using Element = engine::codec::JsonElement;
bool assignElement(int& field, const Element& value);
bool assignElement(double& field, const Element& value);
bool assignElement(String& field, const Element& value);
bool assignElement(bool& field, const Element& value);
bool assignElement(Json& field, const Element& value);
bool assignElement(ProtoObj& field, const Element& value);
bool assignElement(ArrayObj<Json>& field, const Element& value);
bool assignArrayElement(Json& field, const Element& value);

template <class E>
bool assignElement(ArrayObj<E>& field, const Element& value) {
    return field.fromElement(value);
}

namespace detail {
bool isEmptyValue(const Json& value);
bool isEmptyElement(const Element& value);
bool isNullValue(const Json& value);
bool isNullElement(const Element& value);
void setNull(Json& out);
void setEmptyArray(Json& out);
void appendRecord(Json& out, const ProtoObj& element);
}  // namespace detail

// A record that exists only when the reply carries it: an empty value leaves it absent,
// anything else is decoded into a new record.
template <class R>
bool assignField(std::optional<R>& field, const Json& value) {
    static_assert(std::is_base_of_v<ProtoObj, R>);
    if (detail::isEmptyValue(value)) return true;
    R record;
    const bool complete = record.fromObject(value);
    field = std::move(record);
    return complete;
}

template <class R>
bool assignElement(std::optional<R>& field, const Element& value) {
    static_assert(std::is_base_of_v<ProtoObj, R>);
    if (detail::isEmptyElement(value)) return true;
    R record;
    const bool complete = record.fromElement(value);
    field = std::move(record);
    return complete;
}

// A record handed on by pointer, as its receiver keeps it: null leaves none; any other value
// gives a new record decoded from it (a value that is no object gives one with every field at
// its default), passed on even when partly filled, as a routed record is.
template <class R>
bool assignField(std::shared_ptr<R>& field, const Json& value) {
    static_assert(std::is_base_of_v<ProtoObj, R>);
    if (detail::isNullValue(value)) {
        field.reset();
        return true;
    }
    auto record = std::make_shared<R>();
    record->fromObject(value);
    field = std::move(record);
    return true;
}

template <class R>
bool assignElement(std::shared_ptr<R>& field, const Element& value) {
    static_assert(std::is_base_of_v<ProtoObj, R>);
    if (detail::isNullElement(value)) {
        field.reset();
        return true;
    }
    if (field && field.use_count() == 1) {
        // The record held only here (a default the owner made) is decoded in its place, first
        // set back to its defaults if an earlier value was decoded into it.
        if (field->decoded()) *field = R();
        field->fromElement(value);
        return true;
    }
    auto record = std::make_shared<R>();
    record->fromElement(value);
    field = std::move(record);
    return true;
}

// Each member kind read back as JSON into out.
void readField(int field, Json& out);
void readField(double field, Json& out);
void readField(const String& field, Json& out);
void readField(bool field, Json& out);
void readField(const Json& field, Json& out);
void readField(const ProtoObj& field, Json& out);
void readField(const ArrayObj<Json>& field, Json& out);

template <class E>
void readField(const ArrayObj<E>& field, Json& out) {
    if (!field.received()) {
        detail::setNull(out);
        return;
    }
    detail::setEmptyArray(out);
    for (const E& element : field) detail::appendRecord(out, element);
}

template <class R>
void readField(const std::shared_ptr<R>& field, Json& out) {
    if (field) {
        readField(static_cast<const ProtoObj&>(*field), out);
    } else {
        detail::setNull(out);
    }
}

template <class R>
void readField(const std::optional<R>& field, Json& out) {
    if (field) {
        readField(static_cast<const ProtoObj&>(*field), out);
    } else {
        detail::setNull(out);
    }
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
bool decodeElementMember(ProtoObj& record, const Element& value) {
    using Class = typename MemberPointer<decltype(Member)>::Class;
    return assignElement(static_cast<Class&>(record).*Member, value);
}

template <auto Member>
bool decodeArrayElementMember(ProtoObj& record, const Element& value) {
    using Class = typename MemberPointer<decltype(Member)>::Class;
    return assignArrayElement(static_cast<Class&>(record).*Member, value);
}

template <auto Member>
void readMember(const ProtoObj& record, Json& out) {
    using Class = typename MemberPointer<decltype(Member)>::Class;
    readField(static_cast<const Class&>(record).*Member, out);
}

// The fields a record type declares itself, in declaration order.
template <class Record>
std::vector<FieldDesc>& ownFields() {
    static std::vector<FieldDesc> fields;
    return fields;
}

// The table of a record type: its base's fields, then its own.
template <class Record, class Base>
const FieldTable& recordTable(const Record& record) {
    static_assert(std::is_base_of_v<Base, Record>, "RECORD names a base the record does not have");
    static const FieldTable table{record.Base::fields(), ownFields<Record>()};
    return table;
}

// The empty member each FIELD adds after its member. Building it adds the field to its
// record type's own fields, once for the type; copies add nothing. The hooks of a record
// are all of different types with no common base, so none of them takes room in the
// record. When the first records of a type are built on several threads at once, each
// hook's guard lets one thread add its field while the others wait, and every thread
// passes the hooks in the same order, so the fields are added one after the other and all
// of them before any of those records exists.
template <auto Member, bool Array>
class FieldHook {
    using Class = typename MemberPointer<decltype(Member)>::Class;
    static_assert(!Array || std::is_same_v<typename MemberPointer<decltype(Member)>::Type, Json>,
                  "an array field is a free JSON value");

    using Type = typename MemberPointer<decltype(Member)>::Type;
    static constexpr FieldKind KIND = Array                          ? FieldKind::OTHER
                                      : std::is_same_v<Type, bool>   ? FieldKind::FLAG
                                      : std::is_same_v<Type, int>    ? FieldKind::INT
                                      : std::is_same_v<Type, double> ? FieldKind::NUMBER
                                      : std::is_same_v<Type, String> ? FieldKind::TEXT
                                                                     : FieldKind::OTHER;

public:
    // record is the record being built, whose member the hook follows: the member's place is
    // measured on it (the member is built by then, and so is the record's ProtoObj).
    FieldHook(std::string_view key, const Class* record) {
        static const bool added = [key, record] {
            const auto* start = reinterpret_cast<const char*>(static_cast<const ProtoObj*>(record));
            const auto offset = static_cast<std::uint32_t>(reinterpret_cast<const char*>(&(record->*Member)) - start);
            if constexpr (Array) {
                ownFields<Class>().push_back(FieldDesc{key, &decodeArrayMember<Member>, &readMember<Member>,
                                                       &decodeArrayElementMember<Member>, KIND, offset});
            } else {
                ownFields<Class>().push_back(FieldDesc{key, &decodeMember<Member>, &readMember<Member>,
                                                       &decodeElementMember<Member>, KIND, offset});
            }
            return true;
        }();
        (void)added;
    }
};

}  // namespace detail

}  // namespace client::net::data

// Opens the declaration of a record: RECORD(Class) for a record with no other base than
// ProtoObj, RECORD(Class, Base) for one extending another record. Declares Self (which
// FIELD refers to) and the record's fields().
#define RECORD(Class, ...)                                                                        \
    using Self = Class;                                                                           \
    const ::client::net::data::FieldTable& fields() const override {                              \
        return ::client::net::data::detail::recordTable<Class, RECORD_BASE_(__VA_ARGS__)>(*this); \
    }                                                                                             \
    static_assert(true)

// A field of the record: FIELD(Type, name) or FIELD(Type, name, default value).
#define FIELD(Type, name, ...) RECORD_MEMBER_(Type, name, false __VA_OPT__(, __VA_ARGS__))
// A field holding a free value that must be a JSON array (or null); anything else is a
// fault that ends the reply.
#define ARRAY_FIELD(Type, name, ...) RECORD_MEMBER_(Type, name, true __VA_OPT__(, __VA_ARGS__))

#define RECORD_BASE_(...) RECORD_BASE_OR_PROTO_(__VA_ARGS__ __VA_OPT__(, )::client::net::data::ProtoObj, )
#define RECORD_BASE_OR_PROTO_(Base, ...) Base
#define RECORD_MEMBER_(Type, name, array, ...) \
    Type name __VA_OPT__(= __VA_ARGS__);       \
    [[no_unique_address]] ::client::net::data::detail::FieldHook<&Self::name, array> fieldHook_##name { #name, this }
