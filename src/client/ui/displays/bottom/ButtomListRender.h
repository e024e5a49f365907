#pragma once

#include <memory>

#include "client/ui/components/KLListRender.h"
#include "engine/ui/List.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObjectContainer;
}

namespace client::ui::displays::bottom {

class BtnBottomMenuItem;

// A row of the bottom bar's page list: it shows the one bar button its item names, as its only
// content. The bar owns the buttons: a row lends the button it lets go of back to the item's
// home container, and disposing a row never disposes its button.
class ButtomListRender : public components::KLListRender {
public:
    static constexpr float HEIGHT = 87;

    // What the list holds per row.
    struct Item {
        engine::core::NodeRef<BtnBottomMenuItem> button;
        engine::core::NodeRef<engine::display::DisplayObjectContainer> home;
    };
    static engine::ui::ListItem itemOf(BtnBottomMenuItem& button, engine::display::DisplayObjectContainer& home);

    ButtomListRender();
    ~ButtomListRender() override;

    // A button with the page id of the one shown now changes nothing.
    void setData(const engine::ui::ListItem& data) override;
    void dispose() override;

    BtnBottomMenuItem* button() const;

private:
    void giveBack();

    engine::core::NodeRef<BtnBottomMenuItem> _button;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _home;
};

}  // namespace client::ui::displays::bottom
