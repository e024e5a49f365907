#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Rectangle.h"

namespace engine::display {
class DisplayObject;
class Image;
class Scale3Image;
class Scale9Image;
class TextureAtlas;
class TouchEvent;
}  // namespace engine::display

namespace client::common {

// Helpers every screen uses: length conversions between the design DPI, points and the
// UI scale, key-path lookups in nested objects, time texts, byte counts of a text in a
// character set and the Chinese numerals of the digits.
class KLUtil {
public:
    using Json = nlohmann::ordered_json;
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    KLUtil() = delete;

    // An image of the atlas region called name at the region's size, touchable only when
    // asked; null when the atlas lacks the region. The atlas is an atlas object or the name
    // of an embedded atlas; a null atlas gives null and a trace.
    static std::unique_ptr<engine::display::Image> getImage(std::string_view name, const Atlas& atlas,
                                                            bool touchable = false);
    static std::unique_ptr<engine::display::Image> getImage(std::string_view name, std::string_view atlasName,
                                                            bool touchable = false);
    // The region cut in three along direction ("horizontal" or "vertical"): a fixed first
    // slice of length first, a stretched middle of length middle, both in design-DPI
    // lengths, and a fixed last slice. Null (and a trace) when the region is missing.
    static std::unique_ptr<engine::display::Scale3Image> getScale3Image(std::string_view name, const Atlas& atlas,
                                                                        double first, double middle,
                                                                        std::string_view direction = "horizontal");
    static std::unique_ptr<engine::display::Scale3Image> getScale3Image(std::string_view name,
                                                                        std::string_view atlasName, double first,
                                                                        double middle,
                                                                        std::string_view direction = "horizontal");
    // The region cut in nine by grid, a rectangle in region pixels marking the stretched
    // centre. Null (and a trace) when the region is missing.
    static std::unique_ptr<engine::display::Scale9Image> getScale9Image(std::string_view name, const Atlas& atlas,
                                                                        const engine::display::Rectangle& grid);
    static std::unique_ptr<engine::display::Scale9Image> getScale9Image(std::string_view name,
                                                                        std::string_view atlasName,
                                                                        const engine::display::Rectangle& grid);

    // The width of text set as one unwrapped line, plus 10, and the height of text wrapped
    // to width, plus 4; in the font "Verdana" at size pixels (0: the normal text size).
    static double getTextWidth(std::string_view text, int size = 0, bool bold = false);
    static double getTextHeight(double width, std::string_view text, int size = 0, bool bold = false);

    // True when the event holds a touch on target that has ended.
    static bool isTouchEnd(const engine::display::DisplayObject& target, const engine::display::TouchEvent& event);

    // A length drawn for the 326-dpi design screen, in device pixels: x * DeviceDPI / 326.
    // The factor is worked out on the first call and kept for the run.
    static double numberDPITrans(double x);
    // A length in points (72 per inch), in device pixels.
    static double numberDPITransPC(double x);
    // A length in design pixels, in device pixels.
    static double uiscaleNum(double x);
    // The text size for a size in points.
    static int getFontDPI(int points);

    // The value at the end of path inside source, or null. Path is a text of keys joined
    // by "." or a list of keys (a number names the property of that number). A key that is
    // not there gives null quietly; a key whose value is null gives null and a warning.
    // A null path gives the source.
    static const Json* getFromObject(const Json* source, const Json& path);
    static Json* getFromObject(Json* source, const Json& path);

    // How long ago: "{n}秒前", "{n}分钟前", "{n}小时前" or "{n}天前"; below 1 counts as 1.
    static std::string getPopularFormatTimeString(std::int64_t seconds);
    // "HH:MM:SS", each part at least two digits; hours do not wrap at 24.
    static std::string getFormatTime(std::int64_t seconds);
    // "D天H小时M分钟S秒", every part present and not zero-filled.
    static std::string getFormatTimeCn(std::int64_t seconds);
    // Minutes within the hour and seconds within the minute: "M分钟S秒".
    static std::string getFormatTimeCn2(std::int64_t seconds);

    // Bytes that text takes in the named character set ("gb2312": one byte for ASCII, two
    // for a Chinese character; a character the set lacks counts as the one-byte "?" it
    // is written as, or `unencodable` bytes where the caller counts it so). An unknown set
    // counts UTF-8 bytes.
    static int getStringBytesLength(std::string_view text, std::string_view charset, int unencodable = 1);
    // "零" to "九" for 0 to 9; any other value gives "零".
    static std::string getCapitalNum(int n);

    // Forgets the cached DPI factor (tests).
    static void reset();
};

}  // namespace client::common
