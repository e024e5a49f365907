#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/ScopedSession.h"
#include "client/common/dat/TableFolder.h"
#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/utils/Constants.h"
#include "engine/app/DeferredCalls.h"
#include "engine/app/FileSystem.h"
#include "engine/core/Graveyard.h"
#include "engine/display/AtfWriter.h"

namespace icons {

// Real folders and tables (TableFolder), icon atlases under the app folder's "texture/", and
// a file reader that records each read and can fail a file a given number of times.
class IconFixture : public client::test::TableFolder {
protected:
    testsupport::ScopedSession session;
    void SetUp() override {
        TableFolder::SetUp();
        files.emplace(engine::app::Folders{appDir(), storageDir()}, deferred);
        real = client::ui::components::UIAtlasManager::readerOf(*files);
        client::common::image::ResTexturePool::resetInstance();
        client::common::image::ResTexturePool::setFileReader(
            [this](const std::filesystem::path& file, client::common::image::ResTexturePool::BytesCallback done) {
                const std::string name = file.lexically_relative(appDir() / "andResources").generic_string();
                reads.push_back(name);
                if (auto f = failures.find(name); f != failures.end() && f->second > 0) {
                    --f->second;
                    // A path that leaves the folder: refused on a later turn, like an I/O error.
                    return files->readBytesAsync(engine::app::Folder::App, "../missing", std::move(done));
                }
                return real(file, std::move(done));
            });
        setScale(640, 960);
    }
    void TearDown() override {
        client::common::image::ResTexturePool::resetInstance();
        client::common::image::ResTexturePool::setFileReader({});
        engine::core::Graveyard::instance().flush();
        TableFolder::TearDown();
    }

    static void setScale(int width, int height) {
        client::utils::Constants::StageWidth = width;
        client::utils::Constants::StageHeight = height;
        client::utils::Constants::refreshRatioScreen();
    }

    // An icon atlas "texture/<path>" of 8 x 8 regions, one per name, on a 16 x 16 texture of
    // the given DXT5 blocks (transparent black without).
    void writeIconAtlas(const std::string& path, const std::vector<std::string>& regions,
                        const std::vector<std::uint8_t>& pixels = {}) {
        const auto base = appDir() / "andResources" / "texture" / path;
        std::filesystem::create_directories(base.parent_path());
        std::ofstream xml(base.string() + ".xml");
        xml << "<TextureAtlas imagePath='x.png'>";
        for (std::size_t i = 0; i < regions.size(); ++i)
            xml << "<SubTexture name='" << regions[i] << "' x='0' y='0' width='8' height='8'/>";
        xml << "</TextureAtlas>";
        static const std::vector<std::uint8_t> blocks(16 * 8, 0);
        engine::display::AtfWriter::Data data;
        data.log2Width = 4;
        data.log2Height = 4;
        data.dxt = pixels.empty() ? blocks : pixels;
        const auto bytes = engine::display::AtfWriter::write(data);
        std::ofstream(base.string() + ".atf", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Runs the file completions until none is left.
    void pump() {
        for (int i = 0; i < 100 && !deferred.empty(); ++i) deferred.run();
    }
    // One turn of completions.
    void turn() { deferred.run(); }

    int readsOf(const std::string& path) const {
        int n = 0;
        for (const auto& r : reads) n += r.rfind("texture/" + path + ".", 0) == 0;
        return n;
    }

    engine::app::DeferredCalls deferred;
    std::optional<engine::app::FileSystem> files;
    client::common::image::ResTexturePool::FileReader real;
    std::vector<std::string> reads;
    std::map<std::string, int> failures;
};

}  // namespace icons
