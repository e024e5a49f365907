#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/FileSystem.h"
#include "engine/core/Connection.h"

namespace client::common::image {

class ResTexturePoolItem;

// The stack of icon texture pools. The base pool 0 lives for the whole run; a screen opens a
// pool when it is made, gives its id to the icons it creates and releases it when it goes,
// which frees every atlas the pool loaded. An icon with pool id -1, or with the id of a pool
// that is not open, joins the pool on top.
class ResTexturePool {
public:
    using BytesCallback = std::function<void(engine::app::FileResult<engine::app::Bytes>)>;
    // Reads a whole file asynchronously; the result is delivered while the connection is held.
    using FileReader = std::function<engine::core::Connection(const std::filesystem::path& file, BytesCallback done)>;

    // An open pool, released when the handle goes (a screen keeps it as a member); the
    // pool's callback is never called after that.
    class Handle {
    public:
        Handle() = default;
        Handle(int id, unsigned stack) : _id(id), _stack(stack) {}
        ~Handle() { reset(); }
        Handle(Handle&& other) noexcept : _id(other._id), _stack(other._stack) { other._id = -1; }
        Handle& operator=(Handle&& other) noexcept;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;

        int id() const { return _id; }
        void reset();

    private:
        int _id = -1;
        unsigned _stack = 0;  // the stack it was opened on: a fresh stack reuses ids
    };

    static ResTexturePool& getInstance();
    // A fresh stack holding only the base pool (tests); the reader stays.
    static void resetInstance();
    static void setFileReader(FileReader reader);
    static const FileReader& fileReader();

    // Opens a pool on top of the stack; okFunc runs each time its waiting atlases have ended.
    [[nodiscard]] Handle addOnePool(std::function<void()> okFunc = {});
    // Releases an open pool (never the base pool); an id that is not open does nothing.
    void releaseOnePool(int id);
    ResTexturePoolItem& currentPool() const;
    // The open pool with that id, the base pool included, or null.
    ResTexturePoolItem* getPoolByIndex(int id) const;
    // The pool an icon with that id joins.
    ResTexturePoolItem& poolFor(int id) const;

    int poolCreateNum() const { return _poolCreateNum; }
    unsigned generation() const { return _generation; }
    static bool exists();

    ResTexturePool(const ResTexturePool&) = delete;
    ResTexturePool& operator=(const ResTexturePool&) = delete;
    ~ResTexturePool();

private:
    ResTexturePool();

    unsigned _generation;
    int _poolCreateNum = 0;
    std::vector<std::unique_ptr<ResTexturePoolItem>> _vecPoolItem;
};

}  // namespace client::common::image
