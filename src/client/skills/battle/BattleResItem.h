#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FileSystem.h"
#include "engine/core/Connection.h"

namespace pugi {
class xml_document;
}

namespace engine::display {
class Texture;
class TextureAtlas;
}  // namespace engine::display

namespace client::skills::battle {

// The load of one resource of a set, by its kind: an XML text (parsed once), texture bytes
// (kept as read; decoded into one texture on the first request), or an atlas (both of its
// files read at once, its texture made as soon as its bytes arrive). Each file read that
// fails is tried again, three tries in all, the later ones with a "?r=" query on the
// address. The item reports its end exactly once, whether it loaded or gave up: a failed
// resource is only ever seen as an empty lookup.
class BattleResItem {
public:
    static constexpr int TRIES = 3;

    BattleResItem(int type, std::string resUrl);
    ~BattleResItem();
    BattleResItem(const BattleResItem&) = delete;
    BattleResItem& operator=(const BattleResItem&) = delete;

    int type() const { return _type; }
    const std::string& resUrl() const { return _resUrl; }

    // Kind 1: the atlas, null until both parts are in or when a part failed.
    const std::shared_ptr<const engine::display::TextureAtlas>& atlas() const { return _atlas; }
    // Kind 2: the parsed document and its text, null when absent.
    const pugi::xml_document* xml() const { return _xml.get(); }
    const std::string* xmlText() const { return _xml ? &_xmlText : nullptr; }
    // Kind 3: the bytes as read, null when absent.
    const engine::app::Bytes* atfData() const { return _atfData ? &*_atfData : nullptr; }
    // Kind 3: the bytes decoded into a texture, once; null when absent or undecodable.
    std::shared_ptr<const engine::display::Texture> texture() const;

    // Called once when the item has loaded or given up.
    void setOkFunc(std::function<void()> okFunc) { _okFunc = std::move(okFunc); }
    // Starts the load; an item loads once.
    void load();
    // Frees what was loaded and detaches the reads in flight: no end is reported after it.
    void clear();

    // The address a retry reads: "?r=" and the random number, after "&" when the address
    // already has a query.
    static std::string retryUrl(const std::string& url, double random);

private:
    struct Part {
        std::string path;  // below the resource folder
        std::string url;   // the address of the last read
        int tries = TRIES;
        bool done = false;
        engine::core::Connection read;
    };

    void read(int part);
    void onRead(int part, engine::app::FileResult<engine::app::Bytes> result);
    void failed(int part);
    void arrived(int part, engine::app::Bytes bytes);
    void finish();

    int _type;
    std::string _resUrl;
    std::shared_ptr<const engine::display::TextureAtlas> _atlas;
    std::unique_ptr<pugi::xml_document> _xml;
    std::string _xmlText;
    std::optional<engine::app::Bytes> _atfData;
    mutable std::shared_ptr<const engine::display::Texture> _texture;
    mutable bool _decoded = false;

    std::function<void()> _okFunc;
    bool _started = false;
    bool _reported = false;
    bool _cleared = false;
    bool _loggedMissing = false;
    // Kind 1 keeps its parts' results until both are in.
    std::string _atlasXml;
    std::shared_ptr<const engine::display::Texture> _atlasTexture;
    // Part 0 is the item's file (the description for an atlas), part 1 an atlas's texture.
    Part _parts[2];
};

}  // namespace client::skills::battle
