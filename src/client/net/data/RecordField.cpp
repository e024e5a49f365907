#include "client/net/data/RecordField.h"

#include "client/net/data/DecodeFault.h"
#include "client/net/data/EcmaConvert.h"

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

bool assignField(ProtoObj& field, const Json& value) { return field.fromObject(value); }

bool assignArrayField(Json& field, const Json& value) {
    if (!value.is_array() && !value.is_null()) {
        throw DecodeFault(std::string("an array field got a JSON ") + value.type_name());
    }
    field = value;
    return true;
}

Json readField(int field) { return field; }
Json readField(double field) { return field; }
Json readField(const String& field) { return field ? Json(*field) : Json(nullptr); }
Json readField(bool field) { return field; }
Json readField(const Json& field) { return field; }
Json readField(const ProtoObj& field) { return field.toJson(); }

}  // namespace client::net::data
