/*
 * Turns requests for an atlas path into pairs of file reads and answers everyone who asked. load
 * queues a request and startLoad works the queue from the front: a path already in _known is
 * answered or joined, another takes an idle pair of loaders. Both loaders report to
 * onLoadComplete, which builds the atlas once the second file is in and ends in finish or fail.
 * Those two answer the waiters and call startLoad again, so a freed pair picks up the next
 * request.
 */
#include "client/fight/asset/AssetsManage.h"

#include <algorithm>
#include <cstring>

#include "client/Session.h"
#include "client/common/Debug.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::fight::asset {

namespace {

constexpr const char* TEXTURE_FILE = "atf";
constexpr const char* DESCRIPTION_FILE = "xml";

// The texture is normally ATF; a PNG file (development art) is taken as well.
std::shared_ptr<const engine::display::Texture> textureFrom(const engine::app::Bytes& bytes, std::string* error) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data() + 1, "PNG", 3) == 0)
        return engine::display::Texture::fromMemory(bytes, error);
    return engine::display::Texture::fromAtf(bytes, error);
}

}  // namespace

AssetsManage::AssetsManage() = default;
AssetsManage::~AssetsManage() = default;

AssetsManage& AssetsManage::instance() {
    auto& slot = Session::current().instances().fightAssets;
    if (!slot) slot = std::make_unique<AssetsManage>();
    return *slot;
}

void AssetsManage::setFileReader(FileReader reader) { instance()._reader = std::move(reader); }

int AssetsManage::loadingCount() const {
    return int(std::count_if(_pairs.begin(), _pairs.end(), [](const auto& pair) { return !pair->idle(); }));
}

engine::core::Connection AssetsManage::load(const std::string& url, Callback callback, bool cache) {
    auto waiter = std::make_shared<AssetWaiter>();
    waiter->callback = std::move(callback);
    engine::core::Connection connection(waiter);
    // Queued even when a pair is free, so that requests keep one order. Called from a callback
    // inside a running pass, load returns with the request still queued and the connection live.
    _queue.push_back(LoadVO{url, waiter, cache});
    startLoad();
    // A kept atlas answered at once: nothing is left to cancel.
    if (!waiter->connected) return {};
    return connection;
}

std::shared_ptr<ATFAssetVO> AssetsManage::find(const std::string& url) const {
    for (const auto& entry : _known)
        if (entry->url == url) return entry;
    return nullptr;
}

AssetsManage::Pair* AssetsManage::idlePair() {
    for (const auto& pair : _pairs)
        if (pair->idle()) return pair.get();
    // A pair is built only when the existing ones are busy, and is then kept for reuse. Pairs sit
    // behind unique_ptr because the loaders' links and the returned pointer must survive growth of
    // the vector.
    if (int(_pairs.size()) >= MAX_CONCURRENT) return nullptr;
    auto& pair = *_pairs.emplace_back(std::make_unique<Pair>());
    pair.image.link = &pair.description;
    pair.description.link = &pair.image;
    return &pair;
}

void AssetsManage::startLoad() {
    // A callback may ask for more while this runs; the running pass takes it.
    if (_starting) return;
    _starting = true;
    while (!_queue.empty()) {
        LoadVO& head = _queue.front();
        // Looked up before a pair is asked for, so a known path costs none. It still waits its
        // turn: when the head needs a pair and none is idle, the requests behind it stay queued
        // too.
        if (auto entry = find(head.url)) {
            LoadVO served = std::move(head);
            _queue.pop_front();
            if (entry->atlas)
                served.waiter->answer(AssetOutcome{entry->atlas, {}});
            else
                entry->waiters.push_back(std::move(served.waiter));
            continue;
        }
        Pair* pair = idlePair();
        if (!pair) break;
        LoadVO request = std::move(head);
        _queue.pop_front();
        auto entry = std::make_shared<ATFAssetVO>();
        entry->url = request.url;
        entry->cache = request.cache;
        entry->waiters.push_back(request.waiter);
        // onLoadComplete finds the entry by its path, so it must be known before either loader
        // starts.
        _known.push_back(entry);
        auto done = [this](URLLoaderExtend& loader, std::optional<engine::app::Bytes> bytes, const std::string& error) {
            onLoadComplete(loader, std::move(bytes), error);
        };
        pair->image.startLoad(request, TEXTURE_FILE, _reader, done);
        // The first file may have failed at once (no reader): the pair is then idle again.
        if (find(request.url) == entry) pair->description.startLoad(request, DESCRIPTION_FILE, _reader, done);
    }
    _starting = false;
}

void AssetsManage::onLoadComplete(URLLoaderExtend& loader, std::optional<engine::app::Bytes> bytes,
                                  const std::string& error) {
    auto entry = find(loader.loadVO.url);
    if (!entry) return;
    if (!bytes) {
        fail(entry, error);
        return;
    }
    if (loader.fileType == TEXTURE_FILE) {
        std::string problem;
        entry->texture = textureFrom(*bytes, &problem);
        if (!entry->texture) {
            fail(entry, entry->url + "." + TEXTURE_FILE + ": " + problem);
            return;
        }
        entry->textureIn = true;
    } else {
        entry->xml.assign(bytes->begin(), bytes->end());
        entry->xmlIn = true;
    }
    // A loader clears its own loading flag before it reports, so the partner's flag tells whether
    // a file is still out. Texture first: the description is still loading and this returns; the
    // description then finds the image idle and goes on.
    if (loader.link && loader.link->loading) return;
    std::string problem;
    entry->atlas = engine::display::TextureAtlas::fromXml(entry->texture, entry->xml, &problem);
    if (!entry->atlas) {
        fail(entry, entry->url + "." + DESCRIPTION_FILE + ": " + problem);
        return;
    }
    finish(entry);
}

void AssetsManage::finish(const std::shared_ptr<ATFAssetVO>& entry) {
    // Forgotten before the answers go out, so a callback that asks for the same path again starts
    // a new load.
    if (!entry->cache) forget(entry);
    entry->texture.reset();
    entry->xml.clear();
    // A snapshot: a waiter may ask for more (the next atlas of a chain) while it is answered.
    auto waiters = std::move(entry->waiters);
    entry->waiters.clear();
    const AssetOutcome outcome{entry->atlas, {}};
    for (const auto& waiter : waiters) waiter->answer(outcome);
    startLoad();
}

void AssetsManage::fail(const std::shared_ptr<ATFAssetVO>& entry, const std::string& error) {
    common::Debug::fmTrace("AssetsManage: " + error);
    // loadVO outlives its load, so the pair is found even when one loader has already ended.
    // Cancelling both makes the pair idle and keeps the partner's file from reporting for a path
    // that is given up.
    for (const auto& pair : _pairs) {
        if (pair->image.loadVO.url != entry->url && pair->description.loadVO.url != entry->url) continue;
        pair->image.cancel();
        pair->description.cancel();
    }
    forget(entry);
    auto waiters = std::move(entry->waiters);
    entry->waiters.clear();
    const AssetOutcome outcome{nullptr, error};
    for (const auto& waiter : waiters) waiter->answer(outcome);
    startLoad();
}

void AssetsManage::forget(const std::shared_ptr<ATFAssetVO>& entry) {
    std::erase_if(_known, [&](const auto& known) { return known == entry; });
}

}  // namespace client::fight::asset
