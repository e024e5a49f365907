#include "engine/display/TextLayout.h"

#include "engine/display/FontFace.h"
#include "engine/display/Utf8.h"

namespace engine::display {

namespace {

// The smallest unit a line breaks around: a word with the spaces after it, one CJK
// character, or a line break. A word keeps together across style changes inside it, so it
// is held as pieces of one style each.
struct Piece {
    std::string text;
    std::size_t run;
};

struct Chunk {
    std::vector<Piece> pieces;
    bool lineBreak = false;
};

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }

std::vector<Chunk> split(const std::vector<TextRun>& runs) {
    std::vector<Chunk> chunks;
    Chunk word;
    bool inSpaces = false;
    auto emit = [&] {
        if (!word.pieces.empty()) chunks.push_back(std::move(word));
        word = {};
        inSpaces = false;
    };
    auto add = [&](Chunk& to, std::string_view bytes, std::size_t run) {
        if (to.pieces.empty() || to.pieces.back().run != run) to.pieces.push_back({"", run});
        to.pieces.back().text += bytes;
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::string_view s = runs[r].text;
        for (std::size_t pos = 0; pos < s.size();) {
            std::size_t start = pos;
            char32_t c = Utf8::next(s, pos);
            std::string_view bytes = s.substr(start, pos - start);
            if (c == '\r' || c == '\n') {
                emit();
                if (c == '\r' && pos < s.size() && s[pos] == '\n') ++pos;
                Chunk lineBreak;
                lineBreak.lineBreak = true;
                chunks.push_back(std::move(lineBreak));
            } else if (Utf8::noLineStart(c) &&
                       (!word.pieces.empty() || (!chunks.empty() && !chunks.back().lineBreak))) {
                // Kept with the word or character before it, so a line never starts with it.
                if (word.pieces.empty()) {
                    add(chunks.back(), bytes, r);
                } else {
                    add(word, bytes, r);
                    emit();
                }
            } else if (Utf8::breaksAnywhere(c)) {
                emit();
                Chunk single;
                add(single, bytes, r);
                chunks.push_back(std::move(single));
            } else if (isSpace(c)) {
                add(word, bytes, r);
                inSpaces = true;
            } else {
                if (inSpaces) emit();
                add(word, bytes, r);
            }
        }
    }
    emit();
    return chunks;
}

std::string_view trimTrailingSpaces(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

class Builder {
public:
    Builder(const std::vector<TextRun>& runs, const FontFace& face, float maxWidth)
        : runs_(runs), face_(face), maxWidth_(maxWidth) {
        out_.lineHeight = face.lineHeight();
        out_.lines.emplace_back();
    }

    void add(const Chunk& p) {
        if (p.lineBreak) {
            newLine();
            return;
        }
        float w = width(p);
        if (maxWidth_ > 0 && !line().segments.empty() && penX() + w > maxWidth_) newLine();
        if (maxWidth_ > 0 && w > maxWidth_) {
            for (const auto& piece : p.pieces) addCharacters(piece.text, runs_[piece.run]);
            return;
        }
        for (const auto& piece : p.pieces) append(piece.text, runs_[piece.run]);
    }

    LaidOutText finish() {
        endLine();
        out_.height = out_.lineHeight * float(out_.lines.size());
        return std::move(out_);
    }

private:
    TextLine& line() { return out_.lines.back(); }

    // Where the next chunk starts: after the spaces that end the line so far, which count
    // once something follows them.
    float penX() {
        const auto& segs = line().segments;
        return segs.empty() ? 0 : segs.back().x + segs.back().width;
    }

    // A word wider than the line: as many characters per line as fit.
    void addCharacters(std::string_view s, const TextRun& run) {
        for (std::size_t pos = 0; pos < s.size();) {
            std::size_t start = pos;
            Utf8::next(s, pos);
            std::string_view ch = s.substr(start, pos - start);
            float w = face_.textWidth(ch, run.bold);
            if (!line().segments.empty() && penX() + w > maxWidth_ && ch != " ") newLine();
            append(ch, run);
        }
    }

    // A chunk's width without the spaces that end it.
    float width(const Chunk& p) const {
        std::size_t last = p.pieces.size();
        while (last > 0 && trimTrailingSpaces(p.pieces[last - 1].text).empty()) --last;
        float w = 0;
        for (std::size_t i = 0; i < last; ++i) {
            std::string_view text = p.pieces[i].text;
            if (i + 1 == last) text = trimTrailingSpaces(text);
            w += face_.textWidth(text, runs_[p.pieces[i].run].bold);
        }
        return w;
    }

    void append(std::string_view text, const TextRun& run) {
        auto& segs = line().segments;
        if (segs.empty() || segs.back().color != run.color || segs.back().bold != run.bold) {
            segs.push_back({"", run.color, run.bold, 0, 0});
            grown_ = {};
        }
        const std::size_t from = segs.back().text.size();
        segs.back().text += text;
        measure(from);
    }

    // The line's width so far, trailing spaces not counted; the last segment grew from `from`.
    void measure(std::size_t from) {
        auto& segs = line().segments;
        auto& last = segs.back();
        last.x = segs.size() > 1 ? segs[segs.size() - 2].x + segs[segs.size() - 2].width : 0;
        last.width = face_.grownWidth(grown_, last.text, from, last.bold);
        const std::string_view trimmed = trimTrailingSpaces(last.text);
        lineWidth_ = last.x + (trimmed.size() == last.text.size() ? last.width : face_.textWidth(trimmed, last.bold));
    }

    void endLine() {
        line().width = lineWidth_;
        if (lineWidth_ > out_.width) out_.width = lineWidth_;
    }

    void newLine() {
        endLine();
        out_.lines.emplace_back();
        lineWidth_ = 0;
    }

    const std::vector<TextRun>& runs_;
    const FontFace& face_;
    float maxWidth_;
    float lineWidth_ = 0;
    FontFace::Growing grown_;  // what the face keeps of the last segment's text
    LaidOutText out_;
};

}  // namespace

LaidOutText TextLayout::layout(const std::vector<TextRun>& runs, const FontFace& face, float maxWidth) {
    Builder b(runs, face, maxWidth);
    for (const auto& p : split(runs)) b.add(p);
    return b.finish();
}

}  // namespace engine::display
