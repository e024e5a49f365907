#pragma once

#include <memory>
#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::item {
class LibaoData;
class SimpleItemData;
}  // namespace client::net::data::item
namespace client::ui::kit {
template <class Record>
class List;
}

namespace client::ui::displays::bag {

// What opening one chest, or ten at once, gave: a headline naming the first prize (or the
// ten chests), then one row per prize with its name and description.
class BaoXiangInfoWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_bag";
    static constexpr const char* TITLE = "开启宝箱";

    explicit BaoXiangInfoWindow(std::shared_ptr<net::data::item::LibaoData> data, bool isTenTimes = false);
    ~BaoXiangInfoWindow() override;

    static std::string headlineOf(const net::data::item::LibaoData* data, bool isTenTimes);

    void configUI() override;

    engine::display::TextField* headline() const;
    engine::ui::Button* okButton() const;
    // Null until the frame after the window is built.
    kit::List<net::data::item::SimpleItemData>* list() const;

private:
    void showRows();

    std::shared_ptr<net::data::item::LibaoData> _data;
    bool _isTenTimes;
    engine::core::NodeRef<engine::display::TextField> _headline;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::NodeRef<kit::List<net::data::item::SimpleItemData>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::bag
