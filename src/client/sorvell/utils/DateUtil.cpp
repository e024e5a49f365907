/*
 * Fills numeric placeholders such as %d or %02d in a text, taking the arguments in order. String
 * arguments are first turned into numbers, and each value then replaces the first placeholder left
 * in the text, whose result is the input for the next argument.
 */
#include "client/sorvell/utils/DateUtil.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "engine/codec/Json.h"

namespace client::sorvell::utils {

std::string DateUtil::format(std::string text, const std::vector<Arg>& args) {
    for (const Arg& arg : args) {
        // Arguments beyond the last placeholder are ignored.
        if (text.find('%') == std::string::npos) break;
        double value =
            std::holds_alternative<double>(arg) ? std::get<double>(arg) : toNumber(std::get<std::string>(arg));
        text = formatOne(text, value);
    }
    return text;
}

std::string DateUtil::formatOne(const std::string& text, double value) {
    std::size_t percent = text.find('%');
    if (percent == std::string::npos) return text;
    std::size_t pos = percent + 1;
    // The dot is skipped, so "%.2d" and "%02d" both read as width 2.
    if (pos < text.size() && text[pos] == '.') ++pos;
    std::size_t width = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        width = width * 10 + static_cast<std::size_t>(text[pos] - '0');
        // Capping inside the loop also keeps the multiplication from overflowing on a long run of
        // digits.
        if (width > 4096) width = 4096;  // a fill wider than any real text is a typo, not a request
        ++pos;
    }
    if (pos >= text.size() || text[pos] != 'd') return text;
    std::string digits = engine::codec::numberToText(value);
    // With width 2, "7" becomes "07", while "123" is kept whole.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return text.substr(0, percent) + digits + text.substr(pos + 1);
}

double DateUtil::toNumber(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // Blank text counts as zero, not as an invalid number.
    if (begin == end) return 0.0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over.
    if (*first == '+') ++first;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        return (*first == '-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    // The whole trimmed text must be a number: "12px" stops at the p and yields NaN.
    if (ec != std::errc() || ptr != last) return std::numeric_limits<double>::quiet_NaN();
    return value;
}

}  // namespace client::sorvell::utils
