/*
 * Builds a list row on demand and routes the taps inside it. setData drops the previous build,
 * sizes the cell from its list, lays a fresh builder over it and has the list fill it; the drawing
 * calls forward to that builder. The stored record also decides whether a rebuild is needed, so
 * keepRow swaps it without rebuilding and refill empties it to force one. A touch is offered to
 * buttons first, then to parts with their own tap, then to the row.
 */
#include "client/ui/kit/Cell.h"

#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/ItemIcon.h"
#include "client/ui/kit/ListBase.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/Button.h"

namespace client::ui::kit {

// Members are constructed in declaration order, so _fillSubscriptions does not exist yet here: the
// Builder constructor may keep the reference but must not call through it.
Cell::Cell()
    : components::KLListRender(true), _builder(std::make_unique<Builder>(*this, nullptr, _fillSubscriptions)) {}

Cell::~Cell() = default;

// Null when the owner is not a ListBase, so callers check before use.
ListBase* Cell::list() const { return dynamic_cast<ListBase*>(owner()); }

bool Cell::tapSurvivesScroll() const {
    const ListBase* shown = list();
    return shown && shown->look().tapsSurviveScroll;
}

engine::display::Image* Cell::image(std::string_view region, const Place& place) const {
    return _builder->image(region, place);
}

engine::display::DisplayObject* Cell::nine(const Builder::Atlas& atlas, std::string_view region,
                                           const engine::display::Rectangle& grid) const {
    return nine(atlas, region, grid, _builder->fill());
}

engine::display::DisplayObject* Cell::nine(const Builder::Atlas& atlas, std::string_view region,
                                           const engine::display::Rectangle& grid, const Box& box) const {
    return _builder->nine(atlas, region, grid, box);
}

engine::display::DisplayObject* Cell::nine(const Builder::Atlas& atlas, std::string_view region,
                                           const engine::display::Rectangle& grid, const Area& area) const {
    return _builder->nine(atlas, region, grid, area);
}

engine::display::TextField& Cell::text(std::string content, const Box& box, const TextStyle& style) const {
    return _builder->text(std::move(content), box, style);
}

engine::display::TextField& Cell::text(std::string content, const Area& area, const TextStyle& style) const {
    return _builder->text(std::move(content), area, style);
}

components::KLButton& Cell::button(const Look& look, const Place& place, std::function<void()> onTriggered) const {
    return _builder->button(look, place, std::move(onTriggered));
}

int Cell::poolId() const {
    const ListBase* owner = list();
    return owner ? owner->poolId() : -1;
}

components::ItemIcon2& Cell::itemIcon(long long itemId, const Place& place) const {
    return _builder->add(std::make_unique<components::ItemIcon2>(itemId, poolId()), place);
}

// The part is kept as a bare address and only compared, so the entry must go when the part does;
// clear sees to that. If a part is registered twice, the first tap wins, because onTouch stops at
// the first match.
void Cell::onTapOn(const engine::display::DisplayObject& part, std::function<void()> tap) {
    _partTaps.emplace_back(&part, std::move(tap));
}

ItemIcon& Cell::rewardIcon(long long itemId, const Place& place, int count) const {
    auto icon = std::make_unique<ItemIcon>(itemId, poolId(), nullptr, std::string(), count);
    if (count != 0) icon->drawNumbg(count);
    return _builder->add(std::move(icon), place);
}

// The record held by keepRow is released last, after the handlers and objects that may read it.
void Cell::clear() {
    _fillSubscriptions.clear();
    _tap = nullptr;
    _partTaps.clear();
    unflatten();
    removeChildren(0, -1, true);
    _builtFrom.reset();
}

// An empty record, or a cell outside a list, ends up cleared and is not counted as a fill.
void Cell::setData(const engine::ui::ListItem& data) {
    // The list hands a cell its row again on every scroll step: the same row keeps its build.
    if (data == _data) return;
    _data = data;
    clear();
    ListBase* owner = list();
    if (!data || !owner) return;
    // The size is looked up by index, so the cell's index must already be the new row's. A row of
    // 600 x 80 design pixels gets its size in stage pixels, while the builder's box stays 600 x
    // 80.
    const Size row = owner->rowSize(index());
    setSize(StagePixels::px(row.width), StagePixels::px(row.height));
    _builder = std::make_unique<Builder>(*this, owner->atlas(), _fillSubscriptions, Box{0, 0, row.width, row.height});
    owner->fillCell(*this, data);
    ++_fills;
    // Flattened only after the fill, so that the row's objects are already in place; clear
    // unflattens before removing them.
    if (owner->look().flatten) flatten();
}

// Only the first call after a build saves the record. Built from A, then kept as B and C, the cell
// holds A in _builtFrom and C in _data; a later setData(C) keeps the build, while setData(A)
// rebuilds.
void Cell::keepRow(const engine::ui::ListItem& data, int index) {
    if (!_builtFrom) _builtFrom = _data;
    _data = data;
    setIndex(index);
}

// The copy is needed: setData takes a reference and returns early on an equal record, so passing
// _data itself would do nothing.
void Cell::refill() {
    const engine::ui::ListItem shown = _data;
    _data = {};
    setData(shown);
}

void Cell::onTouch(engine::display::TouchEvent& event) {
    if (onButton(event)) return;
    // The innermost part under the touch that has a tap of its own takes it.
    for (auto* hit = dynamic_cast<const engine::display::DisplayObject*>(event.target()); hit && hit != this;
         hit = hit->parent())
        for (const auto& [part, tap] : _partTaps)
            if (part == hit) {
                // The tap may refill this cell: run a copy.
                const std::function<void()> run = tap;
                if (run) run();
                // Returning at once matters: the tap may have emptied _partTaps, which would
                // invalidate the loop's iterators. An empty tap also ends here, so the row's tap
                // stays silent.
                return;
            }
    // The row's tap may refill this cell too (a row that opens): run a copy.
    const std::function<void()> run = _tap;
    if (run) run();
}

bool Cell::onButton(const engine::display::TouchEvent& event) const {
    // A tap on a button of the row is the button's: the row's tap does not run with it.
    for (auto* node = dynamic_cast<const engine::display::DisplayObject*>(event.target()); node && node != this;
         node = node->parent())
        if (dynamic_cast<const engine::ui::Button*>(node)) return true;
    return false;
}

// Handlers are dropped before the base class disposes of the row.
void Cell::dispose() {
    _fillSubscriptions.clear();
    _tap = nullptr;
    _partTaps.clear();
    components::KLListRender::dispose();
}

}  // namespace client::ui::kit
