/*
 * Scans a string once from left to right and cuts it into runs of text that share a colour and a
 * weight. At each '<' readTag decides whether a complete tag starts there: a recognised tag
 * changes the style state, a stack of colours and a count of open bold tags, while anything else
 * falls through as ordinary characters. Text gathers in a buffer that becomes a run before the
 * style changes. Escaping must cover exactly the characters the parser treats specially, so the
 * two have to change together.
 */
#include "engine/display/TextMarkup.h"

#include <cctype>

namespace engine::display {

namespace {

enum class Tag { NONE, FONT_OPEN, FONT_CLOSE, BOLD_OPEN, BOLD_CLOSE };

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Takes exactly '#' and six hex digits in either case; a colour name, a short form or an empty
// value gives nullopt. Each digit moves the earlier ones up by four bits, so "#1A2B3C" becomes
// 0x1A2B3C.
std::optional<std::uint32_t> hexColour(std::string_view v) {
    if (v.size() != 7 || v[0] != '#') return std::nullopt;
    std::uint32_t c = 0;
    for (char ch : v.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
        c = c * 16 +
            std::uint32_t(std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : std::tolower(ch) - 'a' + 10);
    }
    return c;
}

// Recognises a tag at the start of `s`; sets its length and, for font, its colour.
Tag readTag(std::string_view s, std::size_t& length, std::uint32_t& colour) {
    // The caller passes text that begins with '<', so the tag's inside starts at index 1. It ends
    // at the first '>', even one between quotes.
    std::size_t end = s.find('>');
    if (end == std::string_view::npos) return Tag::NONE;
    std::string_view inner = s.substr(1, end - 1);
    length = end + 1;
    if (equalsIgnoringCase(inner, "b")) return Tag::BOLD_OPEN;
    if (equalsIgnoringCase(inner, "/b")) return Tag::BOLD_CLOSE;
    if (equalsIgnoringCase(inner, "/font")) return Tag::FONT_CLOSE;
    // font color = 'value' with optional spaces around '='
    if (inner.size() < 5 || !equalsIgnoringCase(inner.substr(0, 4), "font")) return Tag::NONE;
    std::size_t i = 4;
    auto skip = [&] {
        while (i < inner.size() && inner[i] == ' ') ++i;
    };
    // The name must be followed by a space, so "<fontcolor='#FF0000'>" stays literal text.
    if (i >= inner.size() || inner[i] != ' ') return Tag::NONE;
    skip();
    if (inner.size() - i < 5 || !equalsIgnoringCase(inner.substr(i, 5), "color")) return Tag::NONE;
    i += 5;
    skip();
    if (i >= inner.size() || inner[i] != '=') return Tag::NONE;
    ++i;
    skip();
    if (i >= inner.size() || (inner[i] != '\'' && inner[i] != '"')) return Tag::NONE;
    char quote = inner[i++];
    std::size_t close = inner.find(quote, i);
    if (close == std::string_view::npos) return Tag::NONE;
    auto c = hexColour(inner.substr(i, close - i));
    i = close + 1;
    skip();
    // Only spaces may follow the closing quote. A second attribute, like a bad colour, makes the
    // whole tag literal, and `colour` is left untouched.
    if (!c || i != inner.size()) return Tag::NONE;
    colour = *c;
    return Tag::FONT_OPEN;
}

}  // namespace

std::vector<TextRun> TextMarkup::parse(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<std::uint32_t> colours;
    int bold = 0;
    std::string current;
    // Has to run before `colours` or `bold` changes, since the run takes its style from them as
    // they stand now. Neighbours of equal style are joined: in "a<b></b>c" the closing tag finds
    // nothing to flush, and "c" is added to the run holding "a".
    auto flush = [&] {
        if (current.empty()) return;
        TextRun run{std::move(current), colours.empty() ? std::nullopt : std::optional(colours.back()), bold > 0};
        if (!runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold)
            runs.back().text += run.text;
        else
            runs.push_back(std::move(run));
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t len = 0;
            std::uint32_t colour = 0;
            Tag tag = readTag(text.substr(i), len, colour);
            bool used = true;
            switch (tag) {
                case Tag::FONT_OPEN:
                    flush();
                    colours.push_back(colour);
                    break;
                case Tag::BOLD_OPEN:
                    flush();
                    ++bold;
                    break;
                case Tag::FONT_CLOSE:
                    if (colours.empty())
                        used = false;
                    else
                        flush(), colours.pop_back();
                    break;
                case Tag::BOLD_CLOSE:
                    if (bold == 0)
                        used = false;
                    else
                        flush(), --bold;
                    break;
                case Tag::NONE:
                    used = false;
                    break;
            }
            if (used) {
                i += len;
                continue;
            }
        }
        // The replacement goes straight into the buffer and its source is stepped over, so it is
        // not read a second time: "&amp;lt;" shows as "&lt;".
        if (text[i] == '&') {
            if (text.substr(i, 4) == "&lt;") {
                current += '<';
                i += 4;
                continue;
            }
            if (text.substr(i, 5) == "&amp;") {
                current += '&';
                i += 5;
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

// Works on one character at a time, so the '&' it writes is not escaped again. A '>' can stay as
// it is because it means something only after a '<'.
std::string TextMarkup::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

std::string TextMarkup::plain(std::string_view text) {
    std::string out;
    for (const auto& r : parse(text)) out += r.text;
    return out;
}

}  // namespace engine::display
