#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::kit {
template <class Record>
class List;
}

namespace client::ui::displays::bag {

// The app's window for a list of items: what the player has just received ("bag", the
// default) or what a gift pack or prize would give (a preview mode). The entries show in
// list order, two to a line; -1 is gold and -2 silver.
class LiBaoInfoWindow : public components::KLPopupWindow {
public:
    using Items = std::vector<net::data::item::SimpleItemData>;
    static constexpr const char* ATLAS = "ui_bag";
    static constexpr const char* BAG = "bag";
    static constexpr const char* LIBAO = "libao";

    // One line of the list: entries 2n and 2n + 1.
    struct Line {
        net::data::item::SimpleItemData left;
        std::optional<net::data::item::SimpleItemData> right;
    };

    explicit LiBaoInfoWindow(Items data, std::string winType = BAG);
    ~LiBaoInfoWindow() override;

    // Runs once when OK is pressed, before the window closes; the close button skips it.
    std::function<void()> sureFun;
    // Runs once when the player closes the window, by OK or by its close button alike.
    std::function<void()> closeFun;

    static const char* titleOf(const std::string& winType);
    static const char* headlineOf(const std::string& winType);
    static std::vector<Line> linesOf(const Items& items);

    void configUI() override;
    void onOk();

    const Items& items() const { return _data; }
    const std::string& winType() const { return _winType; }
    engine::display::TextField* headline() const;
    engine::ui::Button* okButton() const;
    kit::List<Line>* list() const;

protected:
    void onClosing() override;

private:
    Items _data;
    std::string _winType;
    engine::core::NodeRef<engine::display::TextField> _headline;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::NodeRef<kit::List<Line>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::bag
