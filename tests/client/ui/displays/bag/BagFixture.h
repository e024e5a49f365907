#pragma once

#include <memory>
#include <string>

#include "support/RoadFixture.h"
#include "client/ui/components/KLPopUpManager.h"
#include "engine/display/TextField.h"

namespace bagtest {

// The page system on the development pack's art and tables, against the local game world:
// the bag's windows and page as the player meets them.
class BagFixture : public testsupport::RoadFixture {
protected:
    BagFixture() {
        packArt = true;
        iconPictures = true;
    }
    void SetUp() override {
        RoadFixture::SetUp();
        startGame();
    }
    template <class W>
    W& open(std::unique_ptr<W> window) {
        auto* shown = client::ui::components::KLPopUpManager::addPopUp(std::move(window));
        waitMs(200);
        return *dynamic_cast<W*>(shown);
    }
    template <class W>
    static W* shown() {
        return client::ui::components::KLPopUpManager::getPopUpByClassName<W>();
    }
    // Every text under an object, in drawing order, once the stage's layout is done.
    std::vector<std::string> texts(const engine::display::DisplayObject& under) {
        engine::testing::validateAll(*stage);
        std::vector<std::string> out;
        collect(under, out);
        return out;
    }

private:
    static void collect(const engine::display::DisplayObject& object, std::vector<std::string>& out) {
        if (auto* text = dynamic_cast<const engine::display::TextField*>(&object)) out.push_back(text->text());
        if (auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object))
            for (int i = 0; i < container->numChildren(); ++i) collect(*container->getChildAt(i), out);
    }
};

}  // namespace bagtest
