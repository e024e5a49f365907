#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace client::utils {

// The entrance configuration: fetched once per start from the first mirror that answers.
class RequestConfig {
public:
    static RequestConfig& instance();

    std::optional<std::string> channel;
    std::optional<std::string> static_;  // the key "static"
    std::optional<std::string> version;
    std::optional<std::string> testVersion;
    std::optional<std::string> appstoreUnzip;
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> mainDomain;
    std::optional<std::string> notice;
    std::optional<std::string> snsPXDomain;
    std::optional<std::string> version2;
    std::optional<std::string> version3;
    std::optional<std::string> version4;
    std::optional<std::string> version5;
    std::optional<std::string> version6;
    std::optional<std::string> version7;
    std::optional<std::string> version8;
    std::optional<std::string> version9;
    std::optional<std::string> version10;

    // The field a configuration key names, or null when no field has that name.
    std::optional<std::string>* field(const std::string& key);
    // Stores every key of the object that names a field, each value as text; other keys are
    // ignored. False (and nothing stored) when the reply is not a JSON object.
    bool apply(const nlohmann::ordered_json& config);

    // A fresh, unfetched instance (tests).
    static void resetInstance();

private:
    RequestConfig() = default;
};

}  // namespace client::utils
