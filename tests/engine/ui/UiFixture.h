#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Graveyard.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/testing/TouchHelpers.h"

namespace engine::ui {

// A portrait stage at the design size; disposed objects are destroyed after each test step
// that calls frame().
class UiFixture : public ::testing::Test {
protected:
    ~UiFixture() override { core::Graveyard::instance().flush(); }

    template <class T>
    T& add(std::unique_ptr<T> object) {
        return stage.addChild(std::move(object));
    }
    void frames(int n) {
        testing::advanceFrames(stage, n);
        core::Graveyard::instance().flush();
    }
    static std::unique_ptr<display::Quad> quad(float w, float h, std::uint32_t color = 0xffffff) {
        return std::make_unique<display::Quad>(w, h, color);
    }

    display::Stage stage{640, 960};
};

}  // namespace engine::ui
