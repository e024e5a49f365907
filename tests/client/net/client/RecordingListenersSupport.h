#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/codec/Json.h"

namespace testsupport {

// A class's own name, without its namespaces.
inline std::string typeName(const std::type_info& type) {
    int status = 0;
    char* full = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? full : type.name();
    std::free(full);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// How a recording listener writes one argument: a record as its actual class (or "null"), a list
// as "list" and its elements' classes, a number as itself, raw data as "raw".
template <class T>
std::string describe(const std::shared_ptr<T>& record) {
    return record ? typeName(typeid(*record)) : "null";
}
template <class T>
std::string describe(const std::vector<T>& list) {
    std::string text = "list";
    for (const auto& e : list) text += " " + typeName(typeid(e));
    return text;
}
inline std::string describe(int v) { return std::to_string(v); }
inline std::string describe(const engine::codec::Json&) { return "raw"; }
inline std::string describe(const std::optional<std::string>& text) { return text.value_or("null"); }

// "Interface.method arg..." into the log.
template <class... Args>
void record(std::vector<std::string>& log, const char* call, const Args&... args) {
    std::string line = call;
    ((line += " " + describe(args)), ...);
    log.push_back(std::move(line));
}

}  // namespace testsupport
