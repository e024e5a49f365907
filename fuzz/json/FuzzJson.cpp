// Parses arbitrary text as JSON, writes numbers as text and dumps the value again. The fast
// reader and the streaming one must agree on every text: both refuse it, or both give the
// same value.

#include "engine/codec/Json.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void walk(const engine::codec::Json& value) {
    if (value.is_number()) (void)engine::codec::numberToText(value);
    if (value.is_structured()) {
        for (const auto& child : value) walk(child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::codec::JsonResult result = engine::codec::parseJson(text);
    engine::codec::JsonResult streamed = engine::codec::parseJsonStreaming(text);
    if (result.ok() != streamed.ok()) std::abort();
    if (!result.ok()) return 0;
    walk(*result.value);
    if (engine::codec::dumpJson(*result.value) != engine::codec::dumpJson(*streamed.value)) std::abort();
    return 0;
}
