#include "client/welcome/AssetUtil.h"

#include "client/utils/AppContext.h"
#include "engine/app/Application.h"
#include "engine/app/FileSystem.h"
#include "engine/display/Texture.h"

namespace client::welcome {

namespace {

std::size_t bomLength(std::span<const std::uint8_t> b) {
    auto starts = [&](std::initializer_list<std::uint8_t> p) {
        return b.size() >= p.size() && std::equal(p.begin(), p.end(), b.begin());
    };
    if (starts({0x00, 0x00, 0xFE, 0xFF}) || starts({0xFF, 0xFE, 0x00, 0x00})) return 4;
    if (starts({0xEF, 0xBB, 0xBF})) return 3;
    if (starts({0xFE, 0xFF}) || starts({0xFF, 0xFE})) return 2;
    return 0;
}

}  // namespace

AssetUtil::Asset AssetUtil::interpret(std::span<const std::uint8_t> bytes) {
    Asset asset;
    std::size_t i = bomLength(bytes);
    while (i < bytes.size() && (bytes[i] == 0 || bytes[i] == 10 || bytes[i] == 13 || bytes[i] == 32)) ++i;
    if (i < bytes.size() && bytes[i] == '<') {
        asset.kind = Asset::Kind::Xml;
        asset.xml.assign(reinterpret_cast<const char*>(bytes.data()) + i, bytes.size() - i);
        return asset;
    }
    if (auto texture = engine::display::Texture::fromAtf(bytes)) {
        asset.kind = Asset::Kind::Texture;
        asset.texture = std::move(texture);
    }
    return asset;
}

engine::core::Connection AssetUtil::loadAsset(const std::string& url, Callback callback) {
    engine::app::Application* app = utils::AppContext::app();
    if (!app) return {};
    return app->files().readBytesAsync(engine::app::Folder::App, url,
                                       [callback = std::move(callback)](engine::app::FileResult<engine::app::Bytes> r) {
                                           if (!r.ok()) {
                                               callback(Asset{});
                                               return;
                                           }
                                           Asset asset = interpret(r.value);
                                           // Data of any other kind gets no answer.
                                           if (asset.kind != Asset::Kind::None) callback(asset);
                                       });
}

}  // namespace client::welcome
