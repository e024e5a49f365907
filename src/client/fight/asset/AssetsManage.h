#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/fight/asset/ATFAssetVO.h"
#include "client/fight/asset/AssetWaiter.h"
#include "client/fight/asset/LoadVO.h"
#include "client/fight/asset/URLLoaderExtend.h"
#include "engine/core/Connection.h"

namespace client::fight::asset {

// The loader of fight playback's texture atlases, apart from the page system's: an atlas is a
// base path whose ".atf" texture and ".xml" description load side by side. At most three
// atlases load at once; further requests wait in order. A request for a path already loading
// waits for that load. A kept atlas serves later requests at once, before load returns.
//
// Every request is answered, also when a file is missing or unreadable: the outcome then has
// no atlas and says why, and the path is forgotten, so a later request tries it again.
class AssetsManage {
public:
    using Callback = std::function<void(const AssetOutcome&)>;
    using FileReader = URLLoaderExtend::FileReader;
    static constexpr int MAX_CONCURRENT = 3;

    // The current session's loader, made on first use.
    static AssetsManage& instance();
    // Where the files are read (asynchronously); the launcher sets the app's files, tests
    // their own.
    static void setFileReader(FileReader reader);

    // The callback runs once with the outcome while the connection is held; for a kept,
    // loaded atlas before load returns (the connection is then empty).
    [[nodiscard]] engine::core::Connection load(const std::string& url, Callback callback, bool cache = false);

    // For tests and traces.
    std::size_t waitingCount() const { return _queue.size(); }
    int loadingCount() const;
    std::size_t pairCount() const { return _pairs.size(); }
    bool isKnown(const std::string& url) const { return find(url) != nullptr; }

    AssetsManage();
    ~AssetsManage();
    AssetsManage(const AssetsManage&) = delete;
    AssetsManage& operator=(const AssetsManage&) = delete;

private:
    struct Pair {
        URLLoaderExtend image;
        URLLoaderExtend description;
        bool idle() const { return !image.loading && !description.loading; }
    };

    void startLoad();
    Pair* idlePair();
    std::shared_ptr<ATFAssetVO> find(const std::string& url) const;
    void onLoadComplete(URLLoaderExtend& loader, std::optional<engine::app::Bytes> bytes, const std::string& error);
    void finish(const std::shared_ptr<ATFAssetVO>& entry);
    void fail(const std::shared_ptr<ATFAssetVO>& entry, const std::string& error);
    void forget(const std::shared_ptr<ATFAssetVO>& entry);

    FileReader _reader;
    std::deque<LoadVO> _queue;
    std::vector<std::unique_ptr<Pair>> _pairs;
    std::vector<std::shared_ptr<ATFAssetVO>> _known;
    bool _starting = false;
};

}  // namespace client::fight::asset
