#pragma once

#include <stdexcept>
#include <string>

namespace client::net::data {

// A reply value that no field can take (an object where a list is declared). Decoding
// stops, and the reply's handling ends as a fault; the command channel catches it.
class DecodeFault : public std::runtime_error {
public:
    explicit DecodeFault(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace client::net::data
