#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "client/fight/asset/LoadVO.h"
#include "engine/app/FileSystem.h"
#include "engine/core/Connection.h"

namespace client::fight::asset {

// One file loader of a pair: it reads one file of a request (the texture, "atf", or the
// description, "xml") from the storage folder's copy of the resources, else the app folder's.
class URLLoaderExtend {
public:
    using Bytes = engine::app::Bytes;
    using FileReader = std::function<engine::core::Connection(
        const std::filesystem::path& file, std::function<void(engine::app::FileResult<Bytes>)> done)>;
    // The file's bytes, or the reason it could not be read.
    using Done = std::function<void(URLLoaderExtend& loader, std::optional<Bytes> bytes, const std::string& error)>;

    static constexpr const char* MISSING_TEXT = "文件不存在:";

    // Starts reading url + "." + fileType. A file that exists in neither folder fails on the
    // next turn, as a read error would.
    void startLoad(const LoadVO& request, const std::string& type, const FileReader& reader, Done done);
    // Stops the read in flight; its answer never comes.
    void cancel();

    bool loading = false;
    // "atf" or "xml": what the last start read.
    std::string fileType;
    URLLoaderExtend* link = nullptr;
    LoadVO loadVO;

private:
    engine::core::Connection _read;
};

}  // namespace client::fight::asset
