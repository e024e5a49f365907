#pragma once

#include <string>

#include "client/ui/components/VJBaseControl.h"
#include "engine/core/Connection.h"

namespace engine::display {
class TextField;
}

namespace client::ui::components {

// The busy overlay: covers the whole stage and swallows every touch while the game waits for
// something (a reply, a page, a window). Whoever starts a wait shows it and whoever ends it
// hides it; a showing that nobody ends gives up after 17 checks with a notice, so a lost
// reply never locks the game. One instance for the whole run, kept while hidden.
class Loading : public VJBaseControl {
public:
    static constexpr int DEFAULT_PERIOD = 10;

    // Sets the text; when not shown, puts the overlay on top of the stage and checks for the
    // time-out every `period` ticks of 100 ms. A showing keeps the period of its first call.
    static void showLoading(int period = DEFAULT_PERIOD, const std::string& text = "");
    static void hideLoading();
    static bool isLoading();
    // One time-out check (run by the shared ticker).
    static void loadingOutOfTime();
    // Puts a shown overlay back on top of the stage (after something was raised above it).
    static void bringToFront();

    static Loading* instance();
    static int checkCount();
    // Forgets the overlay and the counter (tests).
    static void resetForTests();

    const std::string& text() const;

protected:
    void initialize() override;

private:
    Loading() = default;
    void setText(const std::string& text);

    std::string _text;
    engine::core::NodeRef<engine::display::TextField> _textField;
    // While shown: whatever is added to the stage later (the pop-up layer raising itself
    // included) goes below the overlay again.
    engine::core::Connection _stageHook;
};

}  // namespace client::ui::components
