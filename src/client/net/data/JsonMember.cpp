/*
 * Free JSON is read by key here: memberOf finds the value or a shared null, and intOf and textOf
 * pass it to EcmaConvert, so callers need no check for absence.
 */
#include "client/net/data/JsonMember.h"

#include "client/net/data/EcmaConvert.h"
#include "engine/codec/Json.h"

namespace client::net::data {

const Json& memberOf(const Json& object, std::string_view key) {
    // Static, because the function returns a reference, which must outlive the call.
    static const Json none;
    if (!object.is_object()) return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

int intOf(const Json& value) { return EcmaConvert::toInt32(value); }

int intOf(const Json& object, std::string_view key) { return intOf(memberOf(object, key)); }

std::string textOf(const Json& value) { return EcmaConvert::toText(value).value_or(std::string()); }

std::string textOf(const Json& object, std::string_view key) { return textOf(memberOf(object, key)); }

}  // namespace client::net::data
