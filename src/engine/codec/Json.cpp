#include "engine/codec/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <new>

namespace engine::codec {
namespace {

// Deeper nesting than any reply carries; the cap keeps hostile input bounded.
constexpr std::size_t MAX_JSON_DEPTH = 256;

// Builds the value like nlohmann's own DOM parser, but stops at the depth cap and keeps
// the error text instead of throwing it.
class BoundedSax {
public:
    explicit BoundedSax(Json& result) : dom_(result, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool key(Json::string_t& v) { return dom_.key(v); }
    bool start_object(std::size_t n) { return enter() && dom_.start_object(n); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return enter() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        return false;
    }

    const std::string& error() const { return error_; }

private:
    bool enter() {
        if (++depth_ > MAX_JSON_DEPTH) {
            error_ = "nesting deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::size_t depth_ = 0;
    std::string error_;
};

}  // namespace

JsonResult parseJson(std::string_view text) {
    JsonResult result;
    try {
        Json value;
        BoundedSax sax(value);
        if (Json::sax_parse(text.begin(), text.end(), &sax)) {
            result.value = std::move(value);
        } else {
            result.error = sax.error().empty() ? "invalid JSON" : sax.error();
        }
    } catch (const std::bad_alloc&) {
        result.error = "out of memory while parsing JSON";
    } catch (const std::exception& ex) {
        result.error = ex.what();
    }
    return result;
}

std::string dumpJson(const Json& value) {
    try {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";
    }
}

std::string numberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";

    // Shortest round-trip digits and exponent, e.g. "4.545e+02".
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (ec != std::errc()) return "NaN";
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));

    std::string out;
    std::size_t pos = 0;
    if (sci[pos] == '-') {
        out.push_back('-');
        ++pos;
    }
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = pos; i < ePos; ++i) {
        if (sci[i] != '.') digits.push_back(sci[i]);
    }
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // position of the decimal point relative to the digits

    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, static_cast<std::size_t>(n));
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('e');
        out.push_back(n - 1 < 0 ? '-' : '+');
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

std::string numberToText(const Json& value) {
    if (value.is_number_integer()) {
        return value.is_number_unsigned() ? std::to_string(value.get<Json::number_unsigned_t>())
                                          : std::to_string(value.get<Json::number_integer_t>());
    }
    if (value.is_number_float()) return numberToText(value.get<double>());
    return dumpJson(value);
}

}  // namespace engine::codec
