/*
 * Loads one resource of a BattleRes set and reports its end once. load() picks the files by kind,
 * read() starts a try, onRead() sorts the result, and either arrived() or failed() leads to
 * finish(), which calls the owner back. An atlas has two parts that may arrive in either order;
 * the other kinds use only the first part. Three flags guard the path: _started against a second
 * load, _reported against a second end, and _cleared against anything after clear().
 */
#include "client/skills/battle/BattleResItem.h"

#include <pugixml.hpp>

#include <charconv>

#include "client/common/Debug.h"
#include "client/croe/GameHandle.h"
#include "client/skills/battle/BattleRes.h"
#include "client/skills/battle/BattleResNeed.h"
#include "client/utils/Constants.h"
#include "engine/codec/Xml.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::skills::battle {

using client::common::Debug;
using client::utils::Constants;

namespace {

// These are indexes into _parts, and the single file of an XML or bitmap item also uses index 0.
constexpr int DESCRIPTION = 0;
constexpr int IMAGE = 1;

}  // namespace

BattleResItem::BattleResItem(int type, std::string resUrl) : _type(type), _resUrl(std::move(resUrl)) {}

BattleResItem::~BattleResItem() = default;

// For 0.25, "a.xml" becomes "a.xml?r=0.25" and "a.xml?v=1" becomes "a.xml?v=1&r=0.25". to_chars
// ignores the locale, so the decimal sign is a point everywhere. If the number did not fit the
// buffer, the query would end after "r=".
std::string BattleResItem::retryUrl(const std::string& url, double random) {
    char number[64];
    const auto written = std::to_chars(number, number + sizeof number, random, std::chars_format::fixed);
    const std::string text(number, written.ec == std::errc() ? written.ptr : number);
    return url + (url.find('?') == std::string::npos ? "?r=" : "&r=") + text;
}

std::shared_ptr<const engine::display::Texture> BattleResItem::texture() const {
    if (!_decoded && _atfData) {
        // Set before decoding, so bytes that cannot be decoded are tried and logged once, and
        // later calls return null. A call before the bytes arrive leaves the flag unset and does
        // not spoil a later one.
        _decoded = true;
        std::string why;
        _texture = engine::display::Texture::fromAtf(*_atfData, &why);
        if (!_texture) Debug::fmTrace("BattleRes: cannot decode " + _resUrl + ": " + why);
    }
    return _texture;
}

void BattleResItem::load() {
    if (_started || _cleared) return;
    _started = true;
    switch (_type) {
        case BattleResNeed::TYPE_ATLAS:
            // For an atlas the resource name is only a stem: "ui" is read from "texture/ui.xml"
            // and the image beside it. The other kinds give their full path.
            _parts[DESCRIPTION].path = "texture/" + _resUrl + ".xml";
            _parts[IMAGE].path = "texture/" + _resUrl + "." + Constants::imageExtension();
            read(DESCRIPTION);
            // The description may have given up within the call, which ends the item.
            if (!_reported) read(IMAGE);
            return;
        case BattleResNeed::TYPE_XML:
        case BattleResNeed::TYPE_BITMAP:
            _parts[DESCRIPTION].path = _resUrl;
            read(DESCRIPTION);
            return;
        default:
            Debug::fmTrace("BattleRes: no such resource kind " + std::to_string(_type) + " for " + _resUrl);
            // An unknown kind still has to report its end, or the set would wait on this item and
            // never reach the next.
            finish();
    }
}

// Starts one read, or gives up once no try is left. A file that cannot be resolved uses up its
// tries inside this loop, 3, 2, 1, and then fails within the same call; a started read returns and
// goes on in onRead().
void BattleResItem::read(int part) {
    Part& p = _parts[part];
    while (p.tries > 0) {
        // Only the first try, with tries still at TRIES, uses the plain address.
        const bool retry = p.tries < TRIES;
        const auto file = Constants::getSafeFile(p.path);
        if (!file) {
            // The loop can pass here three times for one missing file, so the flag keeps the game
            // log to one entry per item.
            if (_type == BattleResNeed::TYPE_BITMAP && !_loggedMissing) {
                _loggedMissing = true;
                croe::GameHandle::getInstance().addLog("resurl = " + p.path);
            }
            --p.tries;
            continue;
        }
        p.url = retry ? retryUrl(file->generic_string(), BattleRes::random()) : file->generic_string();
        const auto& reader = BattleRes::fileReader();
        if (!reader) {
            --p.tries;
            continue;
        }
        // The connection is kept in the part so that finish() and clear() can detach a read that
        // is still under way.
        p.read = reader(*file, p.url, [this, part](engine::app::FileResult<engine::app::Bytes> result) {
            onRead(part, std::move(result));
        });
        return;
    }
    failed(part);
}

void BattleResItem::onRead(int part, engine::app::FileResult<engine::app::Bytes> result) {
    if (_cleared || _reported) return;
    Part& p = _parts[part];
    if (!result.ok()) {
        Debug::fmTrace("BattleRes: cannot read " + p.path + ": " + result.error);
        // Only a failed read costs a try. Bytes that arrive but cannot be parsed or decoded are
        // not read again.
        --p.tries;
        if (p.tries > 0) return read(part);
        return failed(part);
    }
    arrived(part, std::move(result.value));
}

// One failed part ends the whole item: for an atlas, finish() detaches the other part and the
// atlas stays null.
void BattleResItem::failed(int part) {
    Debug::fmTrace("BattleRes: gave up " + _parts[part].path);
    finish();
}

void BattleResItem::arrived(int part, engine::app::Bytes bytes) {
    Part& p = _parts[part];
    p.done = true;
    const std::string url = p.url;
    if (_type == BattleResNeed::TYPE_XML) {
        std::string text(bytes.begin(), bytes.end());
        auto parsed = engine::codec::parseXml(text);
        if (parsed.ok()) {
            _xml = std::move(parsed.document);
            // The text is kept beside the parsed document because BattleRes::getAtlasByPNGXML()
            // builds its atlas from the text.
            _xmlText = std::move(text);
        } else {
            Debug::fmTrace("BattleRes: " + url + " is no XML: " + parsed.error);
        }
        Debug::fmTrace("///////战斗资源加载xml/////// load ok " + url);
        return finish();
    }
    if (_type == BattleResNeed::TYPE_BITMAP) {
        // Decoding waits for the first texture() call, so a bitmap that nobody asks for costs only
        // its bytes.
        _atfData = std::move(bytes);
        Debug::fmTrace("///////战斗资源加载bmp/////// load ok " + url);
        return finish();
    }
    if (part == DESCRIPTION) {
        _atlasXml.assign(bytes.begin(), bytes.end());
        Debug::fmTrace("///////战斗资源加载atlas xml/////// load ok " + url);
    } else {
        std::string why;
        _atlasTexture = engine::display::Texture::fromAtf(bytes, &why);
        if (!_atlasTexture) Debug::fmTrace("BattleRes: cannot decode " + url + ": " + why);
        Debug::fmTrace("///////战斗资源加载atlas image/////// load ok " + url);
    }
    // The first part to arrive stops here and the second builds the atlas. An image that could not
    // be decoded still counts as done, so the item ends without an atlas instead of waiting.
    if (!_parts[DESCRIPTION].done || !_parts[IMAGE].done) return;
    if (_atlasTexture) {
        std::string why;
        _atlas = engine::display::TextureAtlas::fromXml(_atlasTexture, _atlasXml, &why);
        if (!_atlas) Debug::fmTrace("BattleRes: atlas " + _resUrl + ": " + why);
    }
    // Both were only inputs for the atlas and are dropped before the end is reported.
    _atlasXml.clear();
    _atlasTexture.reset();
    finish();
}

// Both success and failure end here. _reported is set first, so a late result or a second failure
// returns early, and load() can see that the description has already ended the item.
void BattleResItem::finish() {
    if (_reported) return;
    _reported = true;
    // A part still in flight changes nothing any more.
    for (Part& p : _parts) p.read.disconnect();
    // Taken out first, and called last: the end may clear or destroy the set and this item.
    auto okFunc = std::move(_okFunc);
    _okFunc = nullptr;
    if (okFunc) okFunc();
}

// This is final for the item: _cleared stays set, so load() does nothing afterwards, and a set
// that is filled again makes new items.
void BattleResItem::clear() {
    _cleared = true;
    _okFunc = nullptr;
    for (Part& p : _parts) p.read.disconnect();
    _atlas.reset();
    _xml.reset();
    _xmlText.clear();
    // clear() on a string usually keeps its buffer, and a buried item lives on until the end of
    // the frame, so the memory is asked back here.
    _xmlText.shrink_to_fit();
    _atfData.reset();
    _texture.reset();
    _atlasXml.clear();
    _atlasTexture.reset();
}

}  // namespace client::skills::battle
