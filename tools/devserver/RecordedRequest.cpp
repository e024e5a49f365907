/*
 * Looks up single values in a recorded request by walking its pairs from the front, so the first
 * of several equal names wins and an absent name reads like an empty value. Query and form names
 * must match exactly.
 */
#include "devserver/RecordedRequest.h"

#include <algorithm>
#include <cctype>

namespace devserver {
namespace {

std::string firstValue(const Pairs& pairs, std::string_view name) {
    for (const auto& [n, v] : pairs)
        if (n == name) return v;
    return {};
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // std::tolower is undefined for negative values, which a plain char can hold.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string RecordedRequest::queryValue(std::string_view name) const { return firstValue(query, name); }
std::string RecordedRequest::formValue(std::string_view name) const { return firstValue(form, name); }

std::string RecordedRequest::header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (equalsIgnoringCase(n, name)) return v;
    return {};
}

}  // namespace devserver
