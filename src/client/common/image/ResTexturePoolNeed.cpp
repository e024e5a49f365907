/*
 * Loads the two files of one atlas side by side and hands the built atlas to the icons that wait
 * for it. loadImageNow starts both reads; their callbacks repeat a failed read, store what arrived
 * and call tryBuild, which waits until both halves are there. Success and failure both go through
 * end, which settles the state, serves the waiting list and then reports to the pool. Once _ended
 * is set, a late reply is ignored.
 */
#include "client/common/image/ResTexturePoolNeed.h"

#include <algorithm>

#include "client/common/Debug.h"
#include "client/common/image/ResTextureImageBase.h"
#include "client/common/image/ResTexturePool.h"
#include "client/common/image/ResTexturePoolItem.h"
#include "client/utils/Constants.h"
#include "engine/codec/Xml.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::common::image {

using client::utils::Constants;

ResTexturePoolNeed::ResTexturePoolNeed(ResTexturePoolItem& pool, std::string textureStr)
    : _pool(pool), _textureStr(std::move(textureStr)) {}

ResTexturePoolNeed::~ResTexturePoolNeed() = default;

void ResTexturePoolNeed::addNeed(ResTextureImageBase& image) {
    const engine::core::NodeRef<ResTextureImageBase> ref(image);
    if (std::find(_vecRIWating.begin(), _vecRIWating.end(), ref) == _vecRIWating.end()) _vecRIWating.push_back(ref);
}

void ResTexturePoolNeed::removeWaiting(const ResTextureImageBase& image) {
    // NodeRef is built from a non-const reference, hence the cast; the ref serves as a search key
    // and the icon is not changed here.
    const engine::core::NodeRef<ResTextureImageBase> ref(const_cast<ResTextureImageBase&>(image));
    _vecRIWating.erase(std::remove(_vecRIWating.begin(), _vecRIWating.end(), ref), _vecRIWating.end());
}

void ResTexturePoolNeed::loadImageNow() {
    // The flag is not cleared again, so a call after a failed load does nothing either.
    if (_started) return;
    _started = true;
    const std::string base = "texture/" + _textureStr;
    Debug::fmTrace("ResTexturePool: load " + base + " in pool " + std::to_string(_pool.index()));
    _descriptionFile = Constants::getSafeFile(base + ".xml");
    _textureFile = Constants::getSafeFile(base + "." + Constants::imageExtension());
    // With a file or the reader missing, the load fails inside this call, so the icons and the
    // pool are told before it returns.
    if (!_descriptionFile || !_textureFile || !ResTexturePool::fileReader()) {
        end(false);
        return;
    }
    readDescription();
    // If the reader answered within the call above and the description failed for good, the
    // texture is not read.
    if (!_ended) readTexture();
}

void ResTexturePoolNeed::readDescription() {
    // Counted down before the read, so a reply sees what is left: the first read leaves 2, the
    // second 1, the third 0, and a failure at 0 ends the load.
    --_descriptionAttempts;
    _descriptionRead = ResTexturePool::fileReader()(
        *_descriptionFile, [this](engine::app::FileResult<engine::app::Bytes> r) { onDescription(std::move(r)); });
}

void ResTexturePoolNeed::readTexture() {
    --_textureAttempts;
    _textureRead = ResTexturePool::fileReader()(
        *_textureFile, [this](engine::app::FileResult<engine::app::Bytes> r) { onTexture(std::move(r)); });
}

void ResTexturePoolNeed::onDescription(engine::app::FileResult<engine::app::Bytes> result) {
    if (_ended) return;
    if (!result.ok()) {
        if (_descriptionAttempts > 0) return readDescription();
        return end(false);
    }
    std::string text(result.value.begin(), result.value.end());
    // The parse is a check whose result is dropped; the text itself is kept for the atlas.
    // Malformed text ends the load at once, because a repeat is meant for failed reads.
    if (!engine::codec::parseXml(text).ok()) return end(false);
    _description = std::move(text);
    tryBuild();
}

void ResTexturePoolNeed::onTexture(engine::app::FileResult<engine::app::Bytes> result) {
    if (_ended) return;
    if (!result.ok()) {
        if (_textureAttempts > 0) return readTexture();
        return end(false);
    }
    _texture = engine::display::Texture::fromAtf(result.value);
    if (!_texture) return end(false);
    tryBuild();
}

void ResTexturePoolNeed::tryBuild() {
    // The half that arrives first returns here; the second one builds.
    if (!_description || !_texture) return;
    auto atlas = engine::display::TextureAtlas::fromXml(_texture, *_description);
    _description.reset();
    _texture.reset();
    if (atlas) _atlas = std::move(atlas);
    end(_atlas != nullptr);
}

void ResTexturePoolNeed::end(bool loaded) {
    if (_ended) return;
    // Set before the icons are called, so nothing they trigger can end the load twice.
    _ended = true;
    _descriptionRead.disconnect();
    _textureRead.disconnect();
    _description.reset();
    _texture.reset();
    Debug::fmTrace("ResTexturePool: " + std::string(loaded ? "loaded" : "failed") + " texture/" + _textureStr);
    // Must precede the notices, since notifyAllOK returns unless the state is STATE_OK.
    _state = loaded ? STATE_OK : STATE_FAILED;
    if (loaded)
        notifyAllOK();
    else
        notifyAllFailed();
    _pool.handlerOneNeedLoadOk();
}

void ResTexturePoolNeed::notifyAllOK() {
    // After release the state may still be STATE_OK with the atlas gone, so both are checked.
    if (_state != STATE_OK || !_atlas) return;
    // Taken first: an icon shown now may create or dispose others.
    auto waiting = std::move(_vecRIWating);
    // A moved-from vector has no guaranteed content; clearing makes it surely empty for icons that
    // join during the loop.
    _vecRIWating.clear();
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it)
        if (ResTextureImageBase* image = it->get(); image && !image->disposed()) {
            // The atlas goes in first, so that atlasOK finds it set.
            image->setAtlas(_atlas);
            image->atlasOK();
        }
}

void ResTexturePoolNeed::notifyAllFailed() {
    auto waiting = std::move(_vecRIWating);
    _vecRIWating.clear();
    for (const auto& ref : waiting)
        if (ResTextureImageBase* image = ref.get(); image && !image->disposed()) image->showNothing();
}

// Unlike end, this tells neither the icons nor the pool and leaves _state as it was.
void ResTexturePoolNeed::release() {
    _ended = true;
    _descriptionRead.disconnect();
    _textureRead.disconnect();
    _atlas.reset();
    _vecRIWating.clear();
}

}  // namespace client::common::image
