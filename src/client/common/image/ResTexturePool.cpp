/*
 * Holds the single stack of pools as a vector, base pool first and newest last, so the top is
 * simply the last entry. Ids count upwards and are not reused within one stack. Each stack also
 * carries a generation number, which lets a Handle notice that the stack it was opened on has been
 * replaced.
 */
#include "client/common/image/ResTexturePool.h"

#include <algorithm>

#include "client/common/image/ResTexturePoolItem.h"
#include "engine/core/Graveyard.h"

namespace client::common::image {

namespace {

std::unique_ptr<ResTexturePool>& slot() {
    static std::unique_ptr<ResTexturePool> instance;
    return instance;
}

ResTexturePool::FileReader& reader() {
    static ResTexturePool::FileReader r;
    return r;
}

unsigned nextGeneration() {
    static unsigned count = 0;
    // Starts at 1, so the 0 in a default Handle matches no stack.
    return ++count;
}

}  // namespace

ResTexturePool::ResTexturePool() : _generation(nextGeneration()) {
    _vecPoolItem.push_back(std::make_unique<ResTexturePoolItem>(0, nullptr));
}

ResTexturePool::~ResTexturePool() = default;

ResTexturePool& ResTexturePool::getInstance() {
    if (!slot()) slot().reset(new ResTexturePool());
    return *slot();
}

bool ResTexturePool::exists() { return slot() != nullptr; }

void ResTexturePool::resetInstance() { slot().reset(); }

void ResTexturePool::setFileReader(FileReader r) { reader() = std::move(r); }

const ResTexturePool::FileReader& ResTexturePool::fileReader() { return reader(); }

ResTexturePool::Handle& ResTexturePool::Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        // The pool held so far is released before the other handle's pool is taken over.
        reset();
        _id = other._id;
        _stack = other._stack;
        other._id = -1;
    }
    return *this;
}

void ResTexturePool::Handle::reset() {
    // After a reset, a new stack hands out id 1 again; without the generation check, an old handle
    // would release that unrelated pool.
    if (_id > 0 && exists() && getInstance().generation() == _stack) getInstance().releaseOnePool(_id);
    _id = -1;
}

ResTexturePool::Handle ResTexturePool::addOnePool(std::function<void()> okFunc) {
    ++_poolCreateNum;
    _vecPoolItem.push_back(std::make_unique<ResTexturePoolItem>(_poolCreateNum, std::move(okFunc)));
    return Handle(_poolCreateNum, _generation);
}

void ResTexturePool::releaseOnePool(int id) {
    // Searches from the top and stops before index 0, which keeps the base pool out of reach.
    for (std::size_t i = _vecPoolItem.size(); i-- > 1;) {
        if (_vecPoolItem[i]->index() != id) continue;
        auto pool = std::move(_vecPoolItem[i]);
        // Taken off the stack before its release, so lookups made meanwhile no longer find it.
        _vecPoolItem.erase(_vecPoolItem.begin() + std::ptrdiff_t(i));
        pool->releaseFromPool();
        // A release from inside one of the pool's own callbacks must not pull the pool out
        // from under that callback: it goes at the end of the frame.
        engine::core::Graveyard::instance().bury(std::move(pool));
        return;
    }
}

ResTexturePoolItem& ResTexturePool::currentPool() const { return *_vecPoolItem.back(); }

ResTexturePoolItem* ResTexturePool::getPoolByIndex(int id) const {
    for (const auto& pool : _vecPoolItem)
        if (pool->index() == id) return pool.get();
    return nullptr;
}

ResTexturePoolItem& ResTexturePool::poolFor(int id) const {
    if (id != -1)
        if (ResTexturePoolItem* pool = getPoolByIndex(id)) return *pool;
    return currentPool();
}

}  // namespace client::common::image
