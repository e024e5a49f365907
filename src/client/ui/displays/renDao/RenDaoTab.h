#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/RenDaoItem.h"
#include "client/ui/kit/Panel.h"
#include "engine/core/NodeRef.h"

namespace client::ui::displays::renDao {

// One tab of the shells page: it loads the tab's own atlas when it is built and then makes the
// tab's panel in itself with it. Until the panel is there, the tab has nothing to hand keys to.
class RenDaoTab : public components::VJBaseControl {
public:
    using Make = std::function<std::unique_ptr<kit::Panel>(data::RenDaoItem::Atlas)>;

    RenDaoTab(std::string atlas, Make make);
    ~RenDaoTab() override;

    // The tab's panel once its atlas has loaded; null before.
    kit::Panel* panel() const { return _panel.get(); }
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::string _atlas;
    Make _make;
    engine::core::NodeRef<kit::Panel> _panel;
};

}  // namespace client::ui::displays::renDao
