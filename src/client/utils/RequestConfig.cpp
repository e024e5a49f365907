#include "client/utils/RequestConfig.h"

#include <memory>

#include "engine/codec/Json.h"
#include "engine/core/Trace.h"

namespace client::utils {

namespace {

using Field = std::optional<std::string> RequestConfig::*;

struct NamedField {
    const char* key;
    Field member;
};

constexpr NamedField FIELDS[] = {
    {"channel", &RequestConfig::channel},         {"static", &RequestConfig::static_},
    {"version", &RequestConfig::version},         {"testVersion", &RequestConfig::testVersion},
    {"appstoreUnzip", &RequestConfig::appstoreUnzip}, {"id", &RequestConfig::id},
    {"name", &RequestConfig::name},               {"mainDomain", &RequestConfig::mainDomain},
    {"notice", &RequestConfig::notice},           {"snsPXDomain", &RequestConfig::snsPXDomain},
    {"version2", &RequestConfig::version2},       {"version3", &RequestConfig::version3},
    {"version4", &RequestConfig::version4},       {"version5", &RequestConfig::version5},
    {"version6", &RequestConfig::version6},       {"version7", &RequestConfig::version7},
    {"version8", &RequestConfig::version8},       {"version9", &RequestConfig::version9},
    {"version10", &RequestConfig::version10},
};

std::unique_ptr<RequestConfig>& slot() {
    static std::unique_ptr<RequestConfig> instance;
    return instance;
}

std::string asText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "null";
    if (value.is_number()) return engine::codec::numberToText(value);
    return engine::codec::dumpJson(value);
}

}  // namespace

RequestConfig& RequestConfig::instance() {
    if (!slot()) slot().reset(new RequestConfig());
    return *slot();
}

void RequestConfig::resetInstance() { slot().reset(); }

std::optional<std::string>* RequestConfig::field(const std::string& key) {
    for (const NamedField& f : FIELDS) {
        if (key == f.key) return &(this->*f.member);
    }
    return nullptr;
}

bool RequestConfig::apply(const nlohmann::ordered_json& config) {
    if (!config.is_object()) return false;
    for (const auto& [key, value] : config.items()) {
        if (auto* target = field(key)) {
            *target = asText(value);
        } else {
            engine::core::Trace::write("本类没有属性:" + key);
        }
    }
    return true;
}

}  // namespace client::utils
