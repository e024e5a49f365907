// Parses arbitrary text as JSON, writes numbers as text and dumps the value again.

#include "engine/codec/Json.h"

#include <cstddef>
#include <cstdint>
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
    engine::codec::JsonResult result =
        engine::codec::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result.ok()) return 0;
    walk(*result.value);
    (void)engine::codec::dumpJson(*result.value);
    return 0;
}
