#pragma once

#include <array>
#include <optional>
#include <string>

#include "client/ui/displays/UIWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Point.h"

namespace engine::display {
class Image;
class Sprite;
class TouchEvent;
}  // namespace engine::display

namespace client::ui::components {
class KLList;
}

namespace client::ui::displays::bottom {

class BtnBottomMenuItem;

// The bottom bar under every page that is not full screen: the home button and a scrolling
// list of five page buttons. A tap on any of them plays the main music and switches to the
// button's page; a touch that moves more than 10 stage pixels sideways is a drag of the list
// and opens nothing. It draws from the shared bottom atlas and reports 100 design pixels of
// height whatever its art measures.
class BottomView : public UIWindow {
public:
    static constexpr float HEIGHT = 100;
    static constexpr float DRAG_LIMIT = 10;
    static constexpr double GUIDE_DELAY_SECONDS = 0.2;

    // The list's buttons in order: image name and page id.
    struct Entry {
        const char* image;
        const char* page;
    };
    static const std::array<Entry, 5>& entries();

    BottomView();
    ~BottomView() override;

    float cHeight() const override;
    void dispose() override;

    // Offers the first due tutorial step of the bar on its button; finishing the step opens
    // the button's page. Nothing shows before the bar is built.
    void showGuideView();
    // The cached bar offers its due step 200 ms from now (only when `dueStep` is due, when one
    // is given): a screen that finishes its own step hands the tutorial on to the bar. The
    // delay belongs to the bar, so it runs after the screen has gone.
    static void showGuideViewSoon(std::optional<int> dueStep = std::nullopt);

    // The controls the tutorial points at; null before the bar is built.
    BtnBottomMenuItem* homeButton() const;
    BtnBottomMenuItem* teamButton() const;
    BtnBottomMenuItem* missionsButton() const;
    BtnBottomMenuItem* arenaButton() const;
    BtnBottomMenuItem* storeButton() const;
    components::KLList* pageList() const;
    engine::display::Image* barImage() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    BtnBottomMenuItem* listButton(std::size_t position) const;
    BtnBottomMenuItem& makeButton(engine::display::DisplayObjectContainer& parent, const std::string& page,
                                  const std::string& image);
    void onButtonTouch(engine::display::TouchEvent& event, BtnBottomMenuItem& button);

    engine::core::NodeRef<engine::display::Image> _bar;
    engine::core::NodeRef<BtnBottomMenuItem> _homeButton;
    engine::core::NodeRef<components::KLList> _list;
    // Holds the list's buttons while no row shows them.
    engine::core::NodeRef<engine::display::Sprite> _stash;
    std::array<engine::core::NodeRef<BtnBottomMenuItem>, 5> _listButtons;
    int _touchId = -1;
    std::optional<engine::display::Point> _touchStart;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::bottom
