#pragma once

#include <string>
#include <variant>
#include <vector>

namespace client::sorvell::utils {

// printf-like filling of "%d" specifications, with an optional zero-fill width ("%.3d" or
// "%3d"). Only "d" is converted; any other letter stops the filling at that specification.
class DateUtil {
public:
    // An argument is a number, or a text that is read as a number first.
    using Arg = std::variant<double, std::string>;

    DateUtil() = delete;

    static std::string format(std::string text, const std::vector<Arg>& args);
    static std::string formatOne(const std::string& text, double value);

    // The number a text reads as: surrounding blanks ignored, empty gives 0, anything that is
    // not a decimal number gives NaN.
    static double toNumber(const std::string& text);
};

}  // namespace client::sorvell::utils
