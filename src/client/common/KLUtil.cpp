/*
 * Gathers stateless helpers for images, text sizes, lengths, JSON paths and time texts; the one
 * value kept between calls is the DPI factor. The image makers share one path: an atlas name is
 * resolved through Assets, region finds the texture, and a missing atlas or region ends in null.
 * Slice lengths of three-part images also pass through numberDPITrans, so they depend on the DPI
 * constants at the time of the call. Path lookups split the path into keys first and then walk the
 * JSON one property at a time.
 */
#include "client/common/KLUtil.h"

#include <cerrno>
#include <cmath>
#include <iconv.h>
#include <vector>

#include "client/FontSize.h"
#include "client/common/Assets.h"
#include "engine/display/Image.h"
#include "engine/display/Scale3Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextMeasure.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TouchEvent.h"
#include "client/Lang.h"
#include "client/common/Debug.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"

namespace client::common {

namespace {

// Marks the factor as not worked out; a real factor is the inverse of a positive ratio, so it
// cannot be -1.
constexpr double UNSET_FACTOR = -1;
constexpr std::string_view MEASURE_FONT = "Verdana";
double reverseRatioDPI = UNSET_FACTOR;

// The keys of a path: a dotted text is split at every "."; a list gives its elements.
std::vector<std::string> pathKeys(const KLUtil::Json& path) {
    std::vector<std::string> keys;
    if (path.is_string()) {
        const std::string& text = path.get_ref<const std::string&>();
        std::size_t start = 0;
        while (true) {
            std::size_t dot = text.find('.', start);
            // With no dot left, dot is npos and the count exceeds what remains, so substr takes
            // the rest. "a..b" gives "a", "" and "b", and an empty text gives one empty key.
            keys.push_back(text.substr(start, dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
    } else if (path.is_array()) {
        for (const auto& key : path) {
            keys.push_back(key.is_string() ? key.get<std::string>() : engine::codec::numberToText(key));
        }
    } else {
        keys.push_back(engine::codec::numberToText(path));
    }
    return keys;
}

// The own property of value named key, or null when it has none. An array's properties
// are its indexes.
KLUtil::Json* property(KLUtil::Json& value, const std::string& key) {
    if (value.is_object()) {
        // find is used because operator[] on a mutable object would insert a missing key.
        auto it = value.find(key);
        return it == value.end() ? nullptr : &*it;
    }
    // Only plain decimal indexes count: "0" and "12" pass, "01" and "-1" do not. At most nine
    // digits keeps stoul within range.
    if (value.is_array() && !key.empty() && key.size() < 10 &&
        key.find_first_not_of("0123456789") == std::string::npos && (key == "0" || key[0] != '0')) {
        std::size_t index = std::stoul(key);
        // The bounds check also protects the data: operator[] past the end of a mutable JSON array
        // would grow it with nulls.
        return index < value.size() ? &value[index] : nullptr;
    }
    return nullptr;
}

std::string twoDigits(std::int64_t part) { return (part < 10 ? "0" : "") + std::to_string(part); }

// Byte count of text converted to charset by iconv; a character the set lacks counts
// `unencodable`.
int bytesInCharset(std::string_view text, iconv_t cd, int unencodable) {
    int total = 0;
    // iconv takes a non-const pointer but does not write to the input.
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
        // Bytes written before a stop are counted first, since a failing call may already have
        // converted part of the text.
        total += static_cast<int>(sizeof buffer - outLeft);
        // E2BIG only means the buffer is full; iconv has moved in and inLeft forward, so the loop
        // goes on with an empty buffer.
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // An unconvertible or broken sequence: skip one UTF-8 character and count it.
        total += unencodable;
        // Steps over the lead byte and then the continuation bytes (10xxxxxx). For "a" and a
        // four-byte emoji in gb2312, with unencodable 1, the total is 1 + 1 = 2.
        do {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    return total;
}

// The region of the atlas, or null with a trace saying what was missing.
std::shared_ptr<const engine::display::Texture> region(std::string_view name, const KLUtil::Atlas& atlas,
                                                       bool traceMissing) {
    if (!atlas) {
        Debug::fmTrace("KLUtil: no atlas for image \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto texture = atlas->getTexture(name);
    if (!texture && traceMissing) Debug::fmTrace("KLUtil: the atlas has no image \"" + std::string(name) + "\"");
    return texture;
}

}  // namespace

std::unique_ptr<engine::display::Image> KLUtil::getImage(std::string_view name, const Atlas& atlas, bool touchable) {
    // A missing region is not traced here, unlike in the sliced images; a null atlas still is.
    auto texture = region(name, atlas, false);
    if (!texture) return nullptr;
    auto image = std::make_unique<engine::display::Image>(texture);
    image->setTouchable(touchable);
    return image;
}

std::unique_ptr<engine::display::Image> KLUtil::getImage(std::string_view name, std::string_view atlasName,
                                                         bool touchable) {
    return getImage(name, Assets::getAtlas(atlasName), touchable);
}

std::unique_ptr<engine::display::Scale3Image> KLUtil::getScale3Image(std::string_view name, const Atlas& atlas,
                                                                     double first, double middle,
                                                                     std::string_view direction) {
    auto texture = region(name, atlas, true);
    if (!texture) return nullptr;
    using Direction = engine::display::Scale3Image::Direction;
    // Any direction other than "vertical" gives a horizontal image.
    return std::make_unique<engine::display::Scale3Image>(
        texture, static_cast<float>(numberDPITrans(first)), static_cast<float>(numberDPITrans(middle)),
        direction == "vertical" ? Direction::VERTICAL : Direction::HORIZONTAL);
}

std::unique_ptr<engine::display::Scale3Image> KLUtil::getScale3Image(std::string_view name, std::string_view atlasName,
                                                                     double first, double middle,
                                                                     std::string_view direction) {
    return getScale3Image(name, Assets::getAtlas(atlasName), first, middle, direction);
}

std::unique_ptr<engine::display::Scale9Image> KLUtil::getScale9Image(std::string_view name, const Atlas& atlas,
                                                                     const engine::display::Rectangle& grid) {
    auto texture = region(name, atlas, true);
    if (!texture) return nullptr;
    // The grid is passed on in region pixels, without the DPI conversion that getScale3Image
    // applies to its lengths.
    return std::make_unique<engine::display::Scale9Image>(texture, grid);
}

std::unique_ptr<engine::display::Scale9Image> KLUtil::getScale9Image(std::string_view name, std::string_view atlasName,
                                                                     const engine::display::Rectangle& grid) {
    return getScale9Image(name, Assets::getAtlas(atlasName), grid);
}

double KLUtil::getTextWidth(std::string_view text, int size, bool bold) {
    float pixels = static_cast<float>(size == 0 ? FontSize::NORMAL() : size);
    return engine::display::TextMeasure::width(text, pixels, bold, MEASURE_FONT) + 10.0;
}

double KLUtil::getTextHeight(double width, std::string_view text, int size, bool bold) {
    float pixels = static_cast<float>(size == 0 ? FontSize::NORMAL() : size);
    return engine::display::TextMeasure::height(static_cast<float>(width), text, pixels, bold, MEASURE_FONT) + 4.0;
}

bool KLUtil::isTouchEnd(const engine::display::DisplayObject& target, const engine::display::TouchEvent& event) {
    return event.getTouch(target, engine::display::TouchPhase::ENDED) != nullptr;
}

double KLUtil::numberDPITrans(double x) {
    if (reverseRatioDPI == UNSET_FACTOR) {
        const double ratio = utils::Constants::RatioDPI;
        // Only a ratio the launcher has set is kept; before that the device DPI gives the
        // factor, so an early call cannot leave every later length undefined.
        if (!(std::isfinite(ratio) && ratio > 0)) {
            // Not cached, so later calls pick up the ratio once it is set. With a DeviceDPI of 163
            // and a default of 326, a length of 100 gives 50.
            return x * utils::Constants::DeviceDPI / utils::Constants::DEFAULT_DPI;
        }
        // A ratio of 2 keeps 0.5, turning 100 into 50. Later changes to RatioDPI have no effect
        // until reset.
        reverseRatioDPI = 1.0 / ratio;
    }
    return x * reverseRatioDPI;
}

// At 144 dpi, 36 points give 36 * 144 / 72 = 72 pixels.
double KLUtil::numberDPITransPC(double x) { return x * utils::Constants::DeviceDPI * (1.0 / 72); }

double KLUtil::uiscaleNum(double x) { return x * utils::Constants::uiScale(); }

int KLUtil::getFontDPI(int points) { return FontSize::getFontSizeFromPC(points); }

const KLUtil::Json* KLUtil::getFromObject(const Json* source, const Json& path) {
    // Casting const away is sound because the other overload only reads, and the result becomes
    // const again on return.
    return getFromObject(const_cast<Json*>(source), path);
}

KLUtil::Json* KLUtil::getFromObject(Json* source, const Json& path) {
    if (source == nullptr) return nullptr;
    if (path.is_null()) return source;
    Json* current = source;
    // The path "a.0.b" on {"a":[{"b":5}]} goes through the object, the array and its first element
    // to the 5. The result points into source, so it lasts no longer than source does. A number or
    // text met midway has no properties and ends the walk with null.
    for (const std::string& key : pathKeys(path)) {
        Json* next = current == nullptr ? nullptr : property(*current, key);
        if (next == nullptr) return nullptr;
        // Checked at the last key too, so a value reached through a key is never a JSON null.
        if (next->is_null()) {
            Debug::fmTrace("Warning：getFromObject：找不到" + key);
            return nullptr;
        }
        current = next;
    }
    return current;
}

std::string KLUtil::getPopularFormatTimeString(std::int64_t seconds) {
    // Integer division rounds down at each unit: 3599 gives 59 minutes, and 90000 gives 25 hours
    // and so 1 day.
    std::int64_t s = seconds < 1 ? 1 : seconds;
    if (s < 60) return Lang::substitute(Lang::FMUTIL_TIME_SECOND, s);
    if (s < 3600) return Lang::substitute(Lang::FMUTIL_TIME_MINUTE, s / 60);
    std::int64_t h = s / 3600;
    if (h < 24) return Lang::substitute(Lang::FMUTIL_TIME_HOUR, h);
    return Lang::substitute(Lang::FMUTIL_TIME_DAY, h / 24);
}

std::string KLUtil::getFormatTime(std::int64_t seconds) {
    std::int64_t s = seconds < 0 ? 0 : seconds;
    // 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 5, so "01:02:05"; 360000 gives "100:00:00".
    // Negative input counts as 0.
    return twoDigits(s / 3600) + ":" + twoDigits(s / 60 % 60) + ":" + twoDigits(s % 60);
}

std::string KLUtil::getFormatTimeCn(std::int64_t seconds) {
    // Each part is taken from what the larger units leave: 93784 is 1 day, 2 hours, 3 minutes and
    // 4 seconds.
    std::int64_t d = seconds / 86400;
    std::int64_t h = (seconds - d * 86400) / 3600;
    std::int64_t m = (seconds - d * 86400 - h * 3600) / 60;
    std::int64_t s = seconds - d * 86400 - h * 3600 - m * 60;
    return std::to_string(d) + "天" + std::to_string(h) + "小时" + std::to_string(m) + "分钟" + std::to_string(s) +
           "秒";
}

std::string KLUtil::getFormatTimeCn2(std::int64_t seconds) {
    // Whole hours are dropped: 3725 leaves 125, shown as 2 minutes and 5 seconds, and 7200 shows 0
    // and 0.
    std::int64_t rest = seconds % 3600;
    return Lang::substitute(Lang::FMUTIL_TIME_MS, rest / 60, rest % 60);
}

int KLUtil::getStringBytesLength(std::string_view text, std::string_view charset, int unencodable) {
    // iconv_open needs a null-terminated name, which a string_view does not promise, hence the
    // string. The target set comes first, the source second.
    iconv_t cd = iconv_open(std::string(charset).c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return static_cast<int>(text.size());
    int total = bytesInCharset(text, cd, unencodable);
    iconv_close(cd);
    return total;
}

std::string KLUtil::getCapitalNum(int n) {
    const auto& numerals = Lang::FMUTIL_NUMBER;
    // The fallback reads the first entry, so the numeral table must not be empty.
    if (n < 0 || static_cast<std::size_t>(n) >= numerals.size()) return std::string(numerals[0]);
    return std::string(numerals[static_cast<std::size_t>(n)]);
}

void KLUtil::reset() { reverseRatioDPI = UNSET_FACTOR; }

}  // namespace client::common
