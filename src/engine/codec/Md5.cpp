/*
 * Turns bytes in memory or a file's content into MD5 hex text through OpenSSL's EVP calls. Both
 * ways start a context, feed it and finish it as hex; the file way feeds it one buffer at a time.
 * The in-memory functions have no error text and give an empty string when a digest step fails.
 */
#include "engine/codec/Md5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace engine::codec {
namespace {

struct ContextFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Allocation and setup failures both come back as a null context, so callers have one test to make
// before feeding it.
Context startMd5() {
    Context ctx(EVP_MD_CTX_new());
    if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) ctx.reset();
    return ctx;
}

std::string finishHex(EVP_MD_CTX* ctx) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx, digest, &length) != 1) return {};
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first: byte 0xA7 becomes "a7", and MD5's 16 bytes give 32 digits.
        out.push_back(HEX[digest[i] >> 4]);
        out.push_back(HEX[digest[i] & 0x0F]);
    }
    return out;
}

}  // namespace

std::string md5Hex(std::span<const std::uint8_t> bytes) {
    Context ctx = startMd5();
    if (!ctx || EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1) return {};
    return finishHex(ctx.get());
}

std::string md5Hex(std::string_view text) {
    return md5Hex(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Md5FileResult md5HexOfFile(const std::filesystem::path& path) {
    Md5FileResult result;
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        result.error = path.string() + ": cannot be opened";
        return result;
    }
    Context ctx = startMd5();
    if (!ctx) {
        result.error = "MD5 is not available";
        return result;
    }
    std::vector<unsigned char> buffer(64 * 1024);
    for (;;) {
        std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get());
        if (n > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), n) != 1) {
            result.error = "MD5 failed";
            return result;
        }
        // A short read means the end or an error, which ferror tells apart below. A file of 150000
        // bytes arrives as 65536, 65536 and 18928; one of exactly 65536 needs a second, empty read
        // to end the loop.
        if (n < buffer.size()) break;
    }
    if (std::ferror(file.get())) {
        result.error = path.string() + ": read error";
        return result;
    }
    result.hex = finishHex(ctx.get());
    return result;
}

}  // namespace engine::codec
