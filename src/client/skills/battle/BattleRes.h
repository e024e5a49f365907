#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/FileSystem.h"
#include "engine/core/Connection.h"
#include "engine/core/Trackable.h"

namespace pugi {
class xml_document;
}

namespace engine::display {
class Texture;
class TextureAtlas;
}  // namespace engine::display

namespace client::skills::battle {

class BattleResItem;

// The resources of one owner's clips (an effect set, a battle driver, a replay): an ordered
// list without repeated paths, loaded strictly one item after another, and looked up by
// path once loaded. A lookup of a resource that is not listed, not loaded yet or failed is
// empty, and callers draw nothing for it. Textures and atlases handed out stay the set's
// (clips built from them share them) and are let go by clear(); destroying the set is a
// clear without any callback.
class BattleRes : public engine::core::Trackable {
public:
    static constexpr const char* resUrlTotalDamageXml = "resources/skills/textTotalDamage/textTotalDamage.xml";
    static const std::string& resUrlTotalDamagePng();

    using BytesCallback = std::function<void(engine::app::FileResult<engine::app::Bytes>)>;
    // Reads one file; `url` is the address of this try, the file's path with the retry query.
    // The result comes while the connection is held.
    using FileReader = std::function<engine::core::Connection(const std::filesystem::path& file, const std::string& url,
                                                              BytesCallback done)>;
    // The reader every set uses; unset, the sets read through the icon pools' file reader.
    static void setFileReader(FileReader reader);
    static const FileReader& fileReader();
    // The random number of a retry address, in [0, 1).
    static double random();

    BattleRes();
    ~BattleRes() override;
    BattleRes(const BattleRes&) = delete;
    BattleRes& operator=(const BattleRes&) = delete;

    // Lists a resource unless its path is listed already (whatever the kind: the first wins).
    void addRes(int type, const std::string& url);
    // Called each time startLoad finds no item left to load.
    void setOkFunc(std::function<void()> okFunc) { _okFunc = std::move(okFunc); }
    // Loads the next item; each item's end starts the one after it, and with none left the
    // completion is called (within this call when nothing is left).
    void startLoad();

    std::shared_ptr<const engine::display::TextureAtlas> getAtlas(const std::string& url) const;
    const pugi::xml_document* getXML(const std::string& url) const;
    const engine::app::Bytes* getBitmapOrAtfdata(const std::string& url) const;
    // The bytes of a kind-3 item decoded into one texture, shared by every clip built from it.
    std::shared_ptr<const engine::display::Texture> getTexture(const std::string& url) const;
    // The atlas of a texture item and a description item, made on the first call for the pair
    // and kept until clear; empty (and nothing kept) while either is missing.
    std::shared_ptr<const engine::display::TextureAtlas> getAtlasByPNGXML(const std::string& bytesUrl,
                                                                          const std::string& xmlUrl);

    void addTotalDamageTextResNeed();
    // The "totaldamage" picture of the total-damage sheet, or empty.
    std::shared_ptr<const engine::display::Texture> getOneTextureTotalDamage();

    // Drops the completion, every item (reads in flight are detached, so no completion
    // arrives) and the pair atlases, and rewinds: the set can be filled and loaded again.
    void clear();

    std::size_t size() const { return _items.size(); }
    int loadPosition() const { return _position; }

private:
    BattleResItem* find(const std::string& url) const;
    void itemDone();

    std::vector<std::unique_ptr<BattleResItem>> _items;
    // The items by their path, so adding and finding one does not walk the whole list.
    std::map<std::string, BattleResItem*, std::less<>> _byUrl;
    int _position = -1;
    std::function<void()> _okFunc;
    std::map<std::string, std::shared_ptr<const engine::display::TextureAtlas>, std::less<>> _pairAtlases;
    // A load turn is running: an item that ends within it only asks for the next one.
    bool _inLoad = false;
    bool _nextAsked = false;
};

}  // namespace client::skills::battle
