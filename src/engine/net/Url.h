#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

// Percent-encoding and query building. Unreserved characters (A-Z a-z 0-9 - _ . ~) stay as
// they are, so ordinary ids and tokens come out byte-identical; every other byte becomes %XX.
class Url {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static std::string encode(std::string_view text);
    // "a=1&b=2", names and values encoded, in the order given. Also the body of a form POST.
    static std::string buildQuery(const Pairs& pairs);
    // Appends the query to a URL with '?' or '&' as the URL needs; an empty list leaves it unchanged.
    static std::string withQuery(std::string_view url, const Pairs& pairs);
};

}  // namespace engine::net
