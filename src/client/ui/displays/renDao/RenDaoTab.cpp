/*
 * Makes its panel through the factory it was given only while it holds none, and drops that
 * factory on disposal, so an initUI that runs afterwards returns without building anything.
 */
#include "client/ui/displays/renDao/RenDaoTab.h"

#include <utility>

namespace client::ui::displays::renDao {

RenDaoTab::RenDaoTab(std::string atlas, Make make) : _atlas(std::move(atlas)), _make(std::move(make)) {}

RenDaoTab::~RenDaoTab() = default;

void RenDaoTab::initialize() {
    VJBaseControl::initialize();
    addAtlas(_atlas);
    loadAtlas();
}

void RenDaoTab::initUI() {
    if (!_make || _panel.get()) return;
    _panel = &addChild(_make(getAtlas(_atlas)));
}

void RenDaoTab::dispose() {
    if (auto* panel = _panel.get()) panel->removeFromParent(true);
    _panel.reset();
    _make = nullptr;
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::renDao
