#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

// Ordered (name, value) pairs, as they arrived.
using Pairs = std::vector<std::pair<std::string, std::string>>;

// One request as the server saw it. Query and form fields keep the order they were sent in.
struct RecordedRequest {
    std::string method;
    std::string path;
    Pairs query;
    Pairs form;
    std::string body;
    Pairs headers;

    // The first value of a name, or "" when absent.
    std::string queryValue(std::string_view name) const;
    std::string formValue(std::string_view name) const;
    std::string header(std::string_view name) const;  // case-insensitive
};

}  // namespace devserver
