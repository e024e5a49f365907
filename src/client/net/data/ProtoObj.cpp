#include "client/net/data/ProtoObj.h"

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/FieldTable.h"
#include "engine/codec/Json.h"

#include <simdjson.h>

#include <string>

namespace client::net::data {

const FieldTable& ProtoObj::fields() const {
    static const FieldTable NONE{};
    return NONE;
}

bool ProtoObj::fromObject(const Json& obj) {
    if (EcmaConvert::isEmpty(obj)) return false;
    const FieldTable& table = fields();
    if (table.empty()) return true;
    if (obj.is_object()) {
        for (const auto& [key, value] : obj.get_ref<const Json::object_t&>()) {
            const FieldDesc* field = table.find(key);
            if (field != nullptr && !field->decode(*this, value)) return false;
        }
    } else if (obj.is_array()) {
        // An array enumerates its indices as keys.
        for (std::size_t index = 0; index < obj.size(); ++index) {
            const FieldDesc* field = table.find(std::to_string(index));
            if (field != nullptr && !field->decode(*this, obj[index])) return false;
        }
    }
    return true;
}

bool ProtoObj::fromElement(const engine::codec::JsonElement& obj) {
    if (EcmaConvert::elementIsEmpty(obj)) return false;
    const FieldTable& table = fields();
    if (table.empty()) return true;
    if (obj.is_object()) {
        const simdjson::dom::object items = obj.get_object().value_unsafe();
        const FieldDesc* previous = nullptr;
        for (const auto member : items) {
            const FieldDesc* field = table.findAfter(previous, member.key);
            if (field == nullptr) continue;
            previous = field;
            if (!field->decodeElement(*this, member.value)) return false;
        }
    } else if (obj.is_array()) {
        std::size_t index = 0;
        const simdjson::dom::array items = obj.get_array().value_unsafe();
        for (const auto element : items) {
            const FieldDesc* field = table.find(std::to_string(index++));
            if (field != nullptr && !field->decodeElement(*this, element)) return false;
        }
    }
    return true;
}

Json ProtoObj::toJson() const {
    Json out = Json::object();
    for (const FieldDesc& field : fields().byName()) field.read(*this, out[std::string(field.name)]);
    return out;
}

}  // namespace client::net::data
