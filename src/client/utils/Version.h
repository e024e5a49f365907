#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/net/HttpRequest.h"

namespace engine::net {
class HttpClient;
struct HttpResult;
}  // namespace engine::net

namespace client::utils {

// The resource version check: reads the local "version.json", fetches the remote one the
// entrance configuration names (up to ten tries), and raises one of the VersionEvent names.
// Construction starts it; subscribe right after.
class Version : public engine::core::EventDispatcher {
public:
    static constexpr int MAX_FETCHES = 10;
    static constexpr const char* VERSION_FILE = "version.json";
    // The remote file lists every file of the resource pack, a hundred bytes or so each.
    static constexpr std::uint64_t MAX_FILE_BYTES = std::uint64_t{8} << 20;

    struct FileEntry {
        std::string path;
        std::int64_t size = 0;
        std::string md5;
        bool qz = false;
    };
    using FileList = std::map<std::string, FileEntry>;
    // A random fraction in [0, 1) for the cache-breaking query; replaceable in tests.
    using Random = std::function<double()>;

    explicit Version(engine::net::HttpClient& http, Random random = {});
    ~Version() override;

    // This build downloads nothing: raises "eventDownloadComplete" at once.
    void downloadUpdates();
    // Stores the fetched text verbatim as the local version file and raises "eventUnzipComplete".
    void unzipUpdates();
    void dispose();

    const FileList& localList() const { return _local; }
    const FileList& remoteList() const { return _remote; }
    const std::string& fetchedText() const { return _versionText; }
    const std::optional<std::string>& flag() const { return _flag; }
    int fetchesLeft() const { return _fetchesLeft; }

    // The address with the cache-breaking "r" parameter added ("?r=" or, after an existing
    // query, "&r=").
    static std::string withRandom(const std::string& url, double fraction);

private:
    void readLocal();
    void fetch();
    void onResult(const engine::net::HttpResult& result);
    // False when the text is no version file.
    bool onText(const std::string& text);

    engine::net::HttpClient& _http;
    Random _random;
    std::string _url;
    FileList _local;
    FileList _remote;
    std::string _versionText;
    std::optional<std::string> _flag;
    int _fetchesLeft = MAX_FETCHES;
    engine::net::HttpRequest loader_;
};

}  // namespace client::utils
