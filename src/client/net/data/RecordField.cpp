/*
 * Stores JSON values into the members of reply records and reads the members back as JSON. The
 * decode functions in RecordField.h pick an overload by the member's type: plain kinds are
 * converted by EcmaConvert and report true, while nested records and lists pass on the result of
 * their own decoding. The element overloads take values of a read reply text, and a free value is
 * built into a Json tree from it.
 */
#include "client/net/data/RecordField.h"

#include "client/net/data/DecodeFault.h"
#include "client/net/data/EcmaConvert.h"
#include "engine/codec/Json.h"

#include <simdjson.h>

#include <string>
#include <string_view>

namespace client::net::data {

bool assignField(int& field, const Json& value) {
    field = EcmaConvert::toInt32(value);
    return true;
}

bool assignField(double& field, const Json& value) {
    field = EcmaConvert::toNumber(value);
    return true;
}

bool assignField(String& field, const Json& value) {
    field = EcmaConvert::toText(value);
    return true;
}

bool assignField(bool& field, const Json& value) {
    field = EcmaConvert::toBoolean(value);
    return true;
}

bool assignField(Json& field, const Json& value) {
    field = value;
    return true;
}

// A false from the nested record goes straight to the caller, and the keys that record took before
// failing keep their new values.
bool assignField(ProtoObj& field, const Json& value) { return field.fromObject(value); }

bool assignField(ArrayObj<Json>& field, const Json& value) { return field.fromObject(value); }

bool assignArrayField(Json& field, const Json& value) {
    // The check comes before the assignment, so a field that got a wrong type still holds its old
    // value when the fault is thrown.
    if (!value.is_array() && !value.is_null()) {
        throw DecodeFault(std::string("an array field got a JSON ") + value.type_name());
    }
    field = value;
    return true;
}

// The plain kinds (int, number, text, flag) are stored in ProtoObj.cpp, with the member walk.

bool assignElement(Json& field, const Element& value) {
    field = engine::codec::toJson(value);
    return true;
}

bool assignElement(ProtoObj& field, const Element& value) { return field.fromElement(value); }

bool assignElement(ArrayObj<Json>& field, const Element& value) { return field.fromElement(value); }

bool assignArrayElement(Json& field, const Element& value) {
    // The mismatch is handed to assignArrayField, which raises the DecodeFault, so the wording of
    // the fault is kept in one place.
    if (!value.is_array() && !value.is_null()) return assignArrayField(field, engine::codec::toJson(value));
    field = engine::codec::toJson(value);
    return true;
}

void readField(int field, Json& out) { out = field; }
void readField(double field, Json& out) { out = field; }
// A text that is set but empty reads as an empty string; only an unset one reads as null.
void readField(const String& field, Json& out) { out = field ? Json(*field) : Json(nullptr); }
void readField(bool field, Json& out) { out = field; }
void readField(const Json& field, Json& out) { out = field; }
void readField(const ProtoObj& field, Json& out) { out = field.toJson(); }

void readField(const ArrayObj<Json>& field, Json& out) {
    if (!field.received()) {
        out = nullptr;
        return;
    }
    // Starting from an array makes a list that was received with no elements read as [] and not as
    // null.
    out = Json::array();
    for (const Json& element : field) out.push_back(element);
}

namespace detail {

bool isEmptyValue(const Json& value) { return EcmaConvert::isEmpty(value); }
bool isEmptyElement(const Element& value) { return EcmaConvert::elementIsEmpty(value); }
bool isNullValue(const Json& value) { return value.is_null(); }
bool isNullElement(const Element& value) { return value.is_null(); }
void setNull(Json& out) { out = nullptr; }
void setEmptyArray(Json& out) { out = Json::array(); }
void appendRecord(Json& out, const ProtoObj& element) { out.push_back(element.toJson()); }

}  // namespace detail

}  // namespace client::net::data
