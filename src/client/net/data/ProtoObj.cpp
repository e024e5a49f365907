#include "client/net/data/ProtoObj.h"

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/FieldTable.h"
#include "engine/codec/Json.h"

#include <simdjson.h>

#include <cstdint>
#include <new>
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
        // The members that name a field are found first and decoded after: an object naming a
        // field twice is decoded from its Json tree instead, which keeps the last value, so no
        // value the tree drops is ever decoded.
        constexpr std::size_t KEPT_MEMBERS = 64;
        // Left uninitialised: only the first count entries are written and read.
        union Value {
            Value() {}
            engine::codec::JsonElement element;
        };
        const FieldDesc* named[KEPT_MEMBERS];
        Value values[KEPT_MEMBERS];
        std::size_t count = 0;
        // One bit per field (fields of a large table share bits, which only sends an object
        // to its tree for nothing).
        std::uint64_t seen = 0;
        const FieldDesc* previous = nullptr;
        const simdjson::dom::object items = obj.get_object().value_unsafe();
        for (const auto member : items) {
            const FieldDesc* field = table.findAfter(previous, member.key);
            if (field == nullptr) continue;
            previous = field;
            const std::uint64_t bit = std::uint64_t{1} << ((field - table.byName().data()) % 64);
            if ((seen & bit) != 0 || count == KEPT_MEMBERS) return ProtoObj::fromObject(engine::codec::toJson(obj));
            seen |= bit;
            named[count] = field;
            new (&values[count++].element) engine::codec::JsonElement(member.value);
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!named[i]->decodeElement(*this, values[i].element)) return false;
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
