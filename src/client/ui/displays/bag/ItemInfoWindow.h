#pragma once

#include <optional>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::bag {

// The window of one gift pack, auxiliary item or special item: its picture and name plate
// beside its table description, and, unless it is opened for viewing only, the one action
// its kind allows (open, inherit, train or use).
class ItemInfoWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "物品信息";
    // The label pictures of the actions, in the pop-up window atlas.
    static constexpr const char* OPEN = "text_kaiqi";
    static constexpr const char* INHERIT = "text_chuancheng";
    static constexpr const char* TRAIN = "text_xiulian";
    static constexpr const char* USE = "text_shiyong";

    // Without an item id the content stays empty; such a window is for viewing only.
    explicit ItemInfoWindow(std::optional<long long> itemid, std::string titleStr = TITLE, bool isShow = false);
    ~ItemInfoWindow() override;

    // The label picture of the item's action; empty when its kind has none.
    static std::string actionOf(long long itemid);

    void configUI() override;
    void onAction();

    engine::ui::Button* okButton() const;
    // Null when the window offers no action.
    engine::ui::Button* actionButton() const;
    engine::display::TextField* descField() const;
    const std::string& titleText() const { return _titleStr; }

private:
    void buildContent();

    std::optional<long long> _itemid;
    std::string _titleStr;
    bool _isShow;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::NodeRef<engine::ui::Button> _action;
    engine::core::NodeRef<engine::display::TextField> _desc;
    // The item's pictures load into the window's own pool, released with it.
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::bag
