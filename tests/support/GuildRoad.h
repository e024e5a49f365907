#pragma once

// A road through the guild: founding one from the guild page "0506" and going from its hub to
// the pages its buttons open, as a player does.
#include <string>

#include "client/ui/displays/family/FamilyContent.h"
#include "client/ui/displays/family/FamilyCreateOrJoinContent.h"
#include "client/ui/displays/family/FamilyCreatePopWindow.h"
#include "client/ui/displays/family/FamilyPage.h"
#include "support/NewPlayerRoad.h"

namespace e2e {

class GuildRoad : public NewPlayerRoad {
protected:
    using FamilyContent = client::ui::displays::family::FamilyContent;

    // The hub of the player's guild, founded from the guild page.
    void foundGuild() {
        using client::ui::displays::family::FamilyCreatePopWindow;
        using client::ui::displays::family::FamilyPage;
        ASSERT_TRUE(openFromHomeMenu("0506"));
        ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
            auto* guild = page<FamilyPage>();
            return guild && guild->panel() ? guild->panel()->createButton() : nullptr;
        }));
        ASSERT_TRUE(
            framesUntil([&] { return popUp<FamilyCreatePopWindow>() && popUp<FamilyCreatePopWindow>()->nameInput(); }));
        ASSERT_TRUE(typeInto(popUp<FamilyCreatePopWindow>()->nameInput(), "新盟"));
        ASSERT_TRUE(tapOn(popUp<FamilyCreatePopWindow>()->okButton()));
        ASSERT_TRUE(framesUntil([&] { return page<FamilyPage>() && page<FamilyPage>()->hub(); }));
        settle();
    }
    // Back to the hub from the page that is up (by its back button), then a hub button and the
    // page it leads to.
    void openFromHub(FamilyContent::Feature feature, const std::string& pageId) {
        using client::ui::displays::family::FamilyPage;
        if (ui()->nowPageIndex() != "0506") {
            ASSERT_TRUE(tapWhenUp([this] { return backButton(); }));
            ASSERT_TRUE(pageIsUp("0506"));
        }
        ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
            auto* guild = page<FamilyPage>();
            return guild && guild->hub() ? guild->hub()->button(feature) : nullptr;
        }));
        ASSERT_TRUE(pageIsUp(pageId));
    }
    // The back button of the guild page that is up, of the pages the road visits.
    virtual engine::display::DisplayObject* backButton() const = 0;
};

}  // namespace e2e
