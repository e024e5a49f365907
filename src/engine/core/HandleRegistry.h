#pragma once

#include <cstdint>
#include <vector>

namespace engine::core {

class Trackable;

// Slots with generations for live Trackable objects (one thread, so nothing is locked).
class HandleRegistry {
public:
    static HandleRegistry& instance();

    struct Handle {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    Handle acquire(Trackable* object);
    void release(std::uint32_t slot);
    Trackable* resolve(std::uint32_t slot, std::uint32_t generation) const;
    std::size_t liveCount() const { return live_; }

private:
    struct Entry {
        Trackable* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

}  // namespace engine::core
