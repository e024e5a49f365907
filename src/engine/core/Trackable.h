#pragma once

#include <cstdint>

namespace engine::core {

// Base of every object that others may hold a NodeRef to. Each instance takes a slot in the
// handle registry; destroying it bumps the slot's generation, so old handles read as null.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&);
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    std::uint32_t handleSlot() const { return slot_; }
    std::uint32_t handleGeneration() const { return generation_; }

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
};

}  // namespace engine::core
