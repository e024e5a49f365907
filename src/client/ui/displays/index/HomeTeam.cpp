/*
 * Shows the line-up as a horizontal list whose items are shared copies of the given rows, each
 * drawn by a TeamListRender. The constructor sets up the list once; updateData later swaps the
 * items inside the same data provider.
 */
#include "client/ui/displays/index/HomeTeam.h"

#include <string>

#include "client/ui/components/KLList.h"
#include "client/ui/displays/index/TeamListRender.h"
#include "client/utils/Constants.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ListCollection.h"

namespace client::ui::displays::index {

namespace {

// Each row is copied into its own shared object, so the list does not depend on the caller's
// vector staying alive.
std::vector<engine::ui::ListItem> itemsOf(const std::vector<HomeTeam::Row>& rows) {
    std::vector<engine::ui::ListItem> items;
    items.reserve(rows.size());
    for (const HomeTeam::Row& row : rows) items.push_back(std::make_shared<const HomeTeam::Row>(row));
    return items;
}

}  // namespace

long long HomeTeam::faceIdOf(int roleId) {
    std::string digits = std::to_string(roleId);
    // Ids of fewer than two digits, or negative ones, have no first two digits to replace.
    if (roleId < 10) return roleId;
    digits.replace(0, 2, "52");
    // Role id 1234 becomes 5234, and 10 becomes 52. The result needs long long: 2000000000 turns
    // into 5200000000, which does not fit a 32-bit int.
    return std::stoll(digits);
}

HomeTeam::HomeTeam(const std::vector<Row>& teamData) {
    const float third = static_cast<float>(utils::Constants::StageWidth) / 3;
    auto list = std::make_unique<components::KLList>();
    list->setLayout(std::make_unique<engine::ui::LinearLayout>(engine::ui::LinearLayout::Direction::Horizontal));
    list->setHorizontalScrollPolicy(engine::ui::ScrollPolicy::ON);
    list->setVerticalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    list->setSelectable(false);
    list->setSnapToPages(true);
    // A page is as wide as one item; a page of the full stage width would snap three members at a
    // time.
    list->setPageSize(third, 0);
    list->setItemRendererType<TeamListRender>();
    list->setTypicalItemSize({third, HEIGHT});
    list->setSize(static_cast<float>(utils::Constants::StageWidth), HEIGHT);
    list->setDataProvider(std::make_shared<engine::ui::ListCollection>(itemsOf(teamData)));
    _list = &addChild(std::move(list));
}

HomeTeam::~HomeTeam() = default;

float HomeTeam::cWidth() const { return static_cast<float>(utils::Constants::StageWidth); }

float HomeTeam::cHeight() const { return HEIGHT; }

void HomeTeam::updateData(const std::vector<Row>& teamData) {
    if (components::KLList* list = _list.get()) list->dataProvider()->setItems(itemsOf(teamData));
}

components::KLList* HomeTeam::list() const { return _list.get(); }

}  // namespace client::ui::displays::index
