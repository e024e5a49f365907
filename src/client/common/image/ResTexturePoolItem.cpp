#include "client/common/image/ResTexturePoolItem.h"

#include "client/common/image/ResTexturePoolNeed.h"
#include "engine/core/Graveyard.h"

namespace client::common::image {

ResTexturePoolItem::ResTexturePoolItem(int index, OkFunc okFunc) : _index(index), _okFunc(std::move(okFunc)) {}

ResTexturePoolItem::~ResTexturePoolItem() = default;

ResTexturePoolNeed* ResTexturePoolItem::getNeed(const std::string& path) const {
    for (const auto& need : _vecNeed)
        if (need->textureStr() == path) return need.get();
    return nullptr;
}

ResTexturePoolNeed& ResTexturePoolItem::addNeed(const std::string& path, ResTextureImageBase& image) {
    ResTexturePoolNeed* need = getNeed(path);
    if (!need) need = _vecNeed.emplace_back(std::make_unique<ResTexturePoolNeed>(*this, path)).get();
    need->addNeed(image);
    if (!_loading && !_released && need->state() == ResTexturePoolNeed::STATE_ZERO) {
        _loading = true;
        need->loadImageNow();
    }
    return *need;
}

void ResTexturePoolItem::handlerOneNeedLoadOk() {
    if (_released) return;
    _loading = false;
    // By index: a need that fails at once ends inside loadImageNow and comes back here.
    for (std::size_t i = 0; i < _vecNeed.size(); ++i) {
        if (_vecNeed[i]->state() != ResTexturePoolNeed::STATE_ZERO) continue;
        _loading = true;
        _vecNeed[i]->loadImageNow();
        return;
    }
    // Held by value: the callback may release this pool or replace the callback.
    if (auto ok = _okFunc) ok();
}

void ResTexturePoolItem::releaseFromPool() {
    _released = true;
    _okFunc = nullptr;
    for (std::size_t i = _vecNeed.size(); i-- > 0;) _vecNeed[i]->release();
    // A need's own load may be what released the pool: the needs go at the end of the frame.
    for (auto& need : _vecNeed) engine::core::Graveyard::instance().bury(std::move(need));
    _vecNeed.clear();
}

}  // namespace client::common::image
