/*
 * Holds a set of battle resources, loads them one at a time in the order they were added, and
 * answers lookups by path. Callers fill the set with addRes(), set the completion and call
 * startLoad(); each item reports back through itemDone(), which asks for the next one. A failed
 * item reports its end like a loaded one, so it does not stop the queue. clear() rewinds the set
 * for another round.
 */
#include "client/skills/battle/BattleRes.h"

#include <random>

#include "client/common/image/ResTexturePool.h"
#include "client/skills/battle/BattleResItem.h"
#include "client/skills/battle/BattleResNeed.h"
#include "client/utils/Constants.h"
#include "engine/core/Graveyard.h"
#include "engine/core/NodeRef.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::skills::battle {

namespace {

// A static inside a function is built on first use, so the reader can be set during start-up
// whatever the order of other statics.
BattleRes::FileReader& readerSlot() {
    static BattleRes::FileReader reader;
    return reader;
}

}  // namespace

const std::string& BattleRes::resUrlTotalDamagePng() {
    static const std::string url =
        "resources/skills/textTotalDamage/textTotalDamage." + utils::Constants::imageExtension();
    return url;
}

void BattleRes::setFileReader(FileReader reader) { readerSlot() = std::move(reader); }

// A reader set here wins over the pools' one. With neither, the returned function is empty, which
// BattleResItem::read() counts as a failed try.
const BattleRes::FileReader& BattleRes::fileReader() {
    if (readerSlot()) return readerSlot();
    // The pools' reader takes no address, so the retry query is dropped on this way and a retry
    // asks for the same file again.
    static const FileReader viaPools = [](const std::filesystem::path& file, const std::string&, BytesCallback done) {
        const auto& pools = common::image::ResTexturePool::fileReader();
        return pools ? pools(file, std::move(done)) : engine::core::Connection();
    };
    return common::image::ResTexturePool::fileReader() ? viaPools : readerSlot();
}

double BattleRes::random() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0, 1)(engine);
}

BattleRes::BattleRes() = default;

BattleRes::~BattleRes() { clear(); }

void BattleRes::addRes(int type, const std::string& url) {
    if (find(url)) return;
    _items.push_back(std::make_unique<BattleResItem>(type, url));
    // The raw pointer stays valid while the list grows, since the vector moves only the
    // unique_ptrs and not the items.
    _byUrl.emplace(url, _items.back().get());
}

// Runs as a loop so that items ending within load() do not nest calls. With two such items,
// _position goes from -1 to 0 and 1, each end only sets _nextAsked, and then the completion runs.
// An empty set completes at once.
void BattleRes::startLoad() {
    if (_inLoad) {
        // An item ended within the turn below: the loop there starts the next one.
        _nextAsked = true;
        return;
    }
    const engine::core::NodeRef<BattleRes> self(this);
    _inLoad = true;
    for (;;) {
        _nextAsked = false;
        if (_position + 1 >= int(_items.size())) break;
        ++_position;
        BattleResItem& item = *_items[std::size_t(_position)];
        // The plain this is enough here, because clear(), which the destructor also runs, makes
        // each item drop this callback.
        item.setOkFunc([this] { itemDone(); });
        item.load();
        // Loading can run outside code that destroys the set, so no member may be touched before
        // this check.
        if (!self.get()) return;
        // Still loading: its end comes on a later turn and calls startLoad again.
        if (!_nextAsked) {
            _inLoad = false;
            return;
        }
    }
    // Reset before the completion runs, so that a completion which refills the set can call
    // startLoad() and have it really start.
    _inLoad = false;
    // Called last: the completion may clear or destroy the set.
    if (auto okFunc = _okFunc) okFunc();
}

void BattleRes::itemDone() { startLoad(); }

BattleResItem* BattleRes::find(const std::string& url) const {
    const auto it = _byUrl.find(url);
    return it != _byUrl.end() ? it->second : nullptr;
}

std::shared_ptr<const engine::display::TextureAtlas> BattleRes::getAtlas(const std::string& url) const {
    const BattleResItem* item = find(url);
    return item ? item->atlas() : nullptr;
}

const pugi::xml_document* BattleRes::getXML(const std::string& url) const {
    const BattleResItem* item = find(url);
    return item ? item->xml() : nullptr;
}

const engine::app::Bytes* BattleRes::getBitmapOrAtfdata(const std::string& url) const {
    const BattleResItem* item = find(url);
    return item ? item->atfData() : nullptr;
}

std::shared_ptr<const engine::display::Texture> BattleRes::getTexture(const std::string& url) const {
    const BattleResItem* item = find(url);
    return item ? item->texture() : nullptr;
}

std::shared_ptr<const engine::display::TextureAtlas> BattleRes::getAtlasByPNGXML(const std::string& bytesUrl,
                                                                                 const std::string& xmlUrl) {
    const std::string key = bytesUrl + xmlUrl;
    if (auto it = _pairAtlases.find(key); it != _pairAtlases.end()) return it->second;
    const BattleResItem* bytes = find(bytesUrl);
    const BattleResItem* xml = find(xmlUrl);
    // xmlText() is null unless the text parsed, so a broken description stops here. Failures are
    // not stored, and a call made too early can succeed later.
    if (!bytes || !xml || !xml->xmlText()) return nullptr;
    auto texture = bytes->texture();
    if (!texture) return nullptr;
    auto atlas = engine::display::TextureAtlas::fromXml(std::move(texture), *xml->xmlText());
    if (!atlas) return nullptr;
    _pairAtlases.emplace(key, atlas);
    return atlas;
}

void BattleRes::addTotalDamageTextResNeed() {
    addRes(BattleResNeed::TYPE_XML, resUrlTotalDamageXml);
    addRes(BattleResNeed::TYPE_BITMAP, resUrlTotalDamagePng());
}

// Gives a picture only after addTotalDamageTextResNeed() has listed both files and they have
// loaded.
std::shared_ptr<const engine::display::Texture> BattleRes::getOneTextureTotalDamage() {
    const auto atlas = getAtlasByPNGXML(resUrlTotalDamagePng(), resUrlTotalDamageXml);
    return atlas ? atlas->getTexture("totaldamage") : nullptr;
}

void BattleRes::clear() {
    _okFunc = nullptr;
    // The items go at the end of the frame: clear may run inside an item's own read or end.
    for (auto& item : _items) {
        // Clearing before burying matters: the item lives on until the end of the frame and must
        // neither report nor receive a read in that time.
        item->clear();
        engine::core::Graveyard::instance().bury(std::move(item));
    }
    _items.clear();
    _byUrl.clear();
    _pairAtlases.clear();
    // _inLoad is left alone on purpose of order: a clear() inside a running load turn lets that
    // loop see position -1, and it either stops or, if startLoad() was asked again, begins with
    // the new first item.
    _position = -1;
    _nextAsked = false;
}

}  // namespace client::skills::battle
