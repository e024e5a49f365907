#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Connection.h"

namespace engine::display {
class Texture;
}  // namespace engine::display

namespace client::welcome {

// Loads a file of the app folder as an XML document or a compressed GPU texture.
class AssetUtil {
public:
    struct Asset {
        enum class Kind { None, Xml, Texture };
        Kind kind = Kind::None;
        std::string xml;  // the whole text, for Kind::Xml
        std::shared_ptr<const engine::display::Texture> texture;
    };
    using Callback = std::function<void(const Asset&)>;

    AssetUtil() = delete;
    // Reads the file asynchronously and calls back once: with the XML, the texture, or None on
    // a read error. Data that is neither gets no call. The callback is held by the connection.
    [[nodiscard]] static engine::core::Connection loadAsset(const std::string& url, Callback callback);
    // What the bytes hold; null texture and Kind::None when neither XML nor texture data.
    static Asset interpret(std::span<const std::uint8_t> bytes);
};

}  // namespace client::welcome
