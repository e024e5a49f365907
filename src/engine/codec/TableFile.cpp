/*
 * Reads, decodes, prints and builds table files, whose top value is one AMF3 object with members
 * that may be compressed. Decoding stops at the top level, and decodeTableMember opens a
 * compressed member later. Printing first tries to go straight from AMF3 bytes to text, and falls
 * back to decoding a Json tree when the printer declines. The tree route also supplies the error
 * texts, so the two routes have to agree on what they accept and write.
 */
#include "engine/codec/TableFile.h"

#include "engine/codec/Amf3Encoder.h"
#include "engine/codec/Amf3Printer.h"

#include <fstream>
#include <system_error>

namespace engine::codec {

FileBytesResult readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    FileBytesResult result;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        result.error = path.string() + ": " + ec.message();
        return result;
    }
    // Checked before the buffer is made, since the whole size is allocated at once. A file of
    // exactly maxBytes still passes.
    if (size > maxBytes) {
        result.error = path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = path.string() + ": cannot be opened";
        return result;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The size was taken before the file was opened, so a file that has shrunk since then gives
    // fewer bytes and is refused rather than returned with a tail of zeros. An empty file reads
    // zero bytes, matches, and gives an empty vector.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        result.error = path.string() + ": read error";
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

Amf3Result decodeTableFile(std::span<const std::uint8_t> bytes, const Amf3Limits& limits) {
    Amf3Result result = decodeAmf3(bytes, limits);
    // The value is dropped as well as the error set, because a result that still held one would
    // count as a success.
    if (result.ok() && !result.value->is_object()) {
        result.value.reset();
        result.error = "table file: the top value is not an object";
    }
    return result;
}

Amf3Result readTableFile(const std::filesystem::path& path, const Amf3Limits& limits) {
    FileBytesResult file = readFileBytes(path);
    if (!file.ok()) {
        Amf3Result result;
        result.error = file.error;
        return result;
    }
    Amf3Result result = decodeTableFile(*file.bytes, limits);
    // Only decoding errors get the path here; those from readFileBytes already begin with it.
    if (!result.ok()) result.error = path.string() + ": " + result.error;
    return result;
}

Amf3Result decodeTableMember(Json member, const Amf3Limits& limits, std::size_t maxInflated) {
    // The member is taken by value, so a plain one is moved into the result without copying its
    // tree.
    if (!member.is_binary()) {
        Amf3Result result;
        result.value = std::move(member);
        return result;
    }
    InflateResult inflated = inflate(member.get_binary(), ZlibFormat::ZLIB, maxInflated);
    if (!inflated.ok()) {
        Amf3Result result;
        result.error = inflated.error;
        return result;
    }
    return decodeAmf3(*inflated.bytes, limits);
}

namespace {

// A compressed member's text: inflated, then printed from its bytes or else from its tree.
bool printCompressed(std::span<const std::uint8_t> packed, std::string& out, unsigned indent, std::string& error,
                     const Amf3Limits& limits, std::size_t maxInflated) {
    InflateResult inflated = inflate(packed, ZlibFormat::ZLIB, maxInflated);
    if (!inflated.ok()) {
        error = inflated.error;
        return false;
    }
    // A table's text is mostly a few times its AMF3 bytes: room made once is not copied again.
    out.reserve(out.size() + 4 * inflated.bytes->size());
    // The indent is handed on so that inner lines match the depth at which the member sits in the
    // surrounding text.
    if (printAmf3(*inflated.bytes, out, indent, limits)) return true;
    // What the printer leaves to the tree: the tree also tells the fault.
    Amf3Result decoded = decodeAmf3(*inflated.bytes, limits);
    if (!decoded.ok()) {
        error = decoded.error;
        return false;
    }
    appendIndentedJson(out, *decoded.value, indent);
    return true;
}

// The top object decoded as a tree, each member printed in its place as Json::dump(2) would.
bool printDecodedTableFile(std::span<const std::uint8_t> bytes, std::string& out, std::string& error,
                           const Amf3Limits& limits, std::size_t maxInflated) {
    Amf3Result file = decodeTableFile(bytes, limits);
    if (!file.ok()) {
        error = file.error;
        return false;
    }
    const Json& top = *file.value;
    const std::size_t start = out.size();
    for (auto it = top.begin(); it != top.end(); ++it) {
        // The opening brace is written with the first member and a comma with each later one, so
        // {"a":1,"b":2} comes out as "{\n  " + "\"a\": 1" + ",\n  " + "\"b\": 2" + "\n}".
        out += it == top.begin() ? "{\n  " : ",\n  ";
        appendJsonString(out, it.key());
        out += ": ";
        // The indent of 2 is one level, as each member sits directly inside the top object.
        if (!printTableMember(it.value(), out, 2, error, limits, maxInflated)) {
            error = "member \"" + it.key() + "\": " + error;
            // Members before the failing one are already in the text, so it is cut back to its
            // length on entry, which keeps whatever the caller had there.
            out.resize(start);
            return false;
        }
    }
    // With no members the loop wrote no opening brace, so both braces come from here.
    out += top.empty() ? "{}" : "\n}";
    return true;
}

}  // namespace

bool printTableMember(const Json& member, std::string& out, unsigned indent, std::string& error,
                      const Amf3Limits& limits, std::size_t maxInflated) {
    if (!member.is_binary()) {
        appendIndentedJson(out, member, indent);
        return true;
    }
    return printCompressed(member.get_binary(), out, indent, error, limits, maxInflated);
}

bool printTableFile(std::span<const std::uint8_t> bytes, std::string& out, std::string& error, const Amf3Limits& limits,
                    std::size_t maxInflated) {
    // Plain members print from the file's bytes, compressed ones from their inflated bytes;
    // whatever the printer leaves (and every fault, whose text the decoders give) goes the
    // way of the tree.
    if (!bytes.empty() && bytes[0] == static_cast<std::uint8_t>(Amf3Marker::OBJECT)) {
        // This runs only when the first byte marks an object: the printer could otherwise succeed
        // on a top value, such as a number, that decodeTableFile refuses. The callback's error
        // text is dropped because a failure leads to the tree route, which meets the fault again
        // and names the member.
        const Amf3BytesPrinter compressed = [&](std::span<const std::uint8_t> packed, std::string& text,
                                                unsigned indent) {
            std::string ignored;
            return printCompressed(packed, text, indent, ignored, limits, maxInflated);
        };
        if (printAmf3(bytes, out, 0, limits, compressed)) return true;
    }
    return printDecodedTableFile(bytes, out, error, limits, maxInflated);
}

bool printTableFileMember(std::span<const std::uint8_t> bytes, std::string_view name, std::string& out,
                          std::string& error, const Amf3Limits& limits, std::size_t maxInflated) {
    const Amf3BytesPrinter compressed = [&](std::span<const std::uint8_t> packed, std::string& text, unsigned indent) {
        std::string ignored;
        return printCompressed(packed, text, indent, ignored, limits, maxInflated);
    };
    const std::string quoted = "\"" + std::string(name) + "\"";
    // PRINTED and MISSING are final answers, and a missing member costs no decoding of the tree.
    // Only UNSURE goes on to the code below.
    switch (printAmf3Member(bytes, name, out, limits, compressed)) {
        case Amf3MemberPrint::PRINTED:
            return true;
        case Amf3MemberPrint::MISSING:
            error = "no member " + quoted;
            return false;
        case Amf3MemberPrint::UNSURE:
            break;
    }
    // What the printer leaves (and every fault, whose text the decoders give) goes the way of
    // the tree.
    Amf3Result file = decodeTableFile(bytes, limits);
    if (!file.ok()) {
        error = file.error;
        return false;
    }
    const Json& top = *file.value;
    const auto it = top.find(std::string(name));
    if (it == top.end()) {
        error = "no member " + quoted;
        return false;
    }
    const std::size_t start = out.size();
    // The indent is 0 because the member is printed as a text of its own, without its key or the
    // braces around it. In printTableFile the same member starts at 2.
    if (!printTableMember(*it, out, 0, error, limits, maxInflated)) {
        error = "member " + quoted + ": " + error;
        out.resize(start);
        return false;
    }
    return true;
}

// Without compression the members are encoded together in one pass, as ordinary values of the
// object.
std::vector<std::uint8_t> encodeTableFile(const Json& members, bool compressMembers) {
    if (!compressMembers) return encodeAmf3(members);
    Json top = Json::object();
    for (auto it = members.begin(); it != members.end(); ++it) {
        // Each member is encoded and deflated by itself, giving a stream that can be inflated
        // without its neighbours; decodeTableMember undoes exactly these two steps. Wrapping the
        // result as binary is what marks it as compressed to the readers above. Members keep their
        // order, since Json objects hold keys as inserted.
        std::vector<std::uint8_t> packed = deflate(encodeAmf3(it.value()));
        top[it.key()] = Json::binary(std::move(packed));
    }
    return encodeAmf3(top);
}

}  // namespace engine::codec
