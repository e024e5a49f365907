#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/kit/CountBadge.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class Sprite;
class TextField;
}  // namespace engine::display

namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::bottom {

// The home menu, shown on the home page only, under the bottom bar: a menu button standing on
// the bar's top edge that slides a grid of eleven buttons for the secondary pages up from
// behind the bar, and takes it away again at once. The mail button carries the count of new
// mails as a badge; opening the mail sets the count to 0.
class IndexBottomView : public components::VJBaseControl,
                        public kit::TakesKey<game::dataCenter::ClientDataType::MAIL_NEW_MESSEGE> {
public:
    static constexpr const char* ATLAS = "ui_bottom2";
    static constexpr int COLUMNS = 5;
    static constexpr float ROW_GAP = 5;
    static constexpr float PANEL_GAP = 5;
    static constexpr double SLIDE_SECONDS = 0.2;

    // One button of the grid: row and column from 1, image name and page id.
    struct Entry {
        int row;
        int column;
        const char* image;
        const char* page;
    };
    static const std::array<Entry, 11>& entries();

    IndexBottomView();
    ~IndexBottomView() override;

    // Opens the grid, or closes it when it is open.
    void toggleMenu();
    bool menuOpen() const;

    // The two tutorial steps of the menu: the menu button, whose finish opens the grid (the
    // bag step follows once it has slid up), and the bag button, whose finish opens the bag
    // and then offers the bottom bar's next step. Neither shows before the menu is built.
    void showBagGuide();
    void showGuideView();

    // The controls the tutorial points at; null until the atlas has loaded.
    components::KLButton* menuButton() const;
    components::KLButton* bagButton() const;
    components::KLButton* buttonOf(const std::string& page) const;
    engine::display::Sprite* panel() const;

    // The new-mail count, for the mail button's badge.
    void setData(kit::From<game::dataCenter::ClientDataType::MAIL_NEW_MESSEGE>,
                 const std::shared_ptr<int>& count) override;
    // The badge's number; empty when none shows.
    std::string mailBadge() const;

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void open(const Entry& entry);
    void showMailBadge(int count);

    engine::core::NodeRef<components::KLButton> _menuButton;
    // The grid while it is shown; otherwise held in _closedPanel.
    engine::core::NodeRef<engine::display::Sprite> _panel;
    std::unique_ptr<engine::display::Sprite> _closedPanel;
    std::array<engine::core::NodeRef<components::KLButton>, 11> _buttons;
    engine::core::NodeRef<kit::CountBadge> _mailBadge;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::bottom
