#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/ui/components/KLListRender.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class ItemIcon2;
}

namespace client::ui::kit {

class ItemIcon;
class ListBase;

// One row of a typed list. The list hands a cell to the row's fill function each time the
// cell shows another row; the fill builds the row with the calls below (design pixels, in
// the cell's box) and everything it built goes when the cell shows the next row, handlers
// included. Item icons join the list's icon pool.
class Cell : public components::KLListRender {
public:
    Cell();
    ~Cell() override;

    // The builder over the cell's box, for anything the calls below do not cover.
    const Builder& build() const { return *_builder; }
    float width() const { return _builder->width(); }
    float height() const { return _builder->height(); }

    engine::display::Image* image(std::string_view region, const Place& place) const;
    // A nine-slice picture over the whole cell, or over a box of it.
    engine::display::DisplayObject* nine(const Builder::Atlas& atlas, std::string_view region,
                                         const engine::display::Rectangle& grid) const;
    engine::display::DisplayObject* nine(const Builder::Atlas& atlas, std::string_view region,
                                         const engine::display::Rectangle& grid, const Box& box) const;
    engine::display::DisplayObject* nine(const Builder::Atlas& atlas, std::string_view region,
                                         const engine::display::Rectangle& grid, const Area& area) const;
    engine::display::TextField& text(std::string content, const Box& box, const TextStyle& style) const;
    engine::display::TextField& text(std::string content, const Area& area, const TextStyle& style) const;
    components::KLButton& button(const Look& look, const Place& place, std::function<void()> onTriggered) const;
    // The item's icon cell (any reward id), loading in the list's icon pool.
    components::ItemIcon2& itemIcon(long long itemId, const Place& place) const;
    // A prize's cell (ItemIcon's codes: gold is ItemIcon::TYPE_YUANBAO), loading in the list's
    // icon pool, with its count badge unless the count is 0.
    ItemIcon& rewardIcon(long long itemId, const Place& place, int count = 0) const;
    template <class T>
    T& add(std::unique_ptr<T> object, const Place& place) const {
        return _builder->add(std::move(object), place);
    }
    // What a tap on the row (not on one of its buttons) does.
    void onTap(std::function<void()> tap) { _tap = std::move(tap); }
    // What a tap on one part of the row (an icon, a tick box) does; a tap elsewhere on the
    // row goes to onTap. The part is one of the cell's own objects of this fill.
    void onTapOn(const engine::display::DisplayObject& part, std::function<void()> tap);

    // The list's icon pool, for pictures a row makes itself; -1 outside a list.
    int poolId() const;
    // Which row the cell shows now; -1 while it shows none.
    int row() const { return index(); }
    // How many times the cell was filled (tests and benchmarks).
    int fills() const { return _fills; }

    void setData(const engine::ui::ListItem& data) override;
    // Shows the same row as another record of it at another index, keeping its build. The
    // record it was built from stays alive with the build, whose handlers may read it.
    void keepRow(const engine::ui::ListItem& data, int index);
    // Fills the cell again with the row it shows.
    void refill();
    void dispose() override;

protected:
    void onTouch(engine::display::TouchEvent& event) override;
    bool tapSurvivesScroll() const override;

private:
    ListBase* list() const;
    void clear();
    bool onButton(const engine::display::TouchEvent& event) const;

    std::function<void()> _tap;
    // The parts of this fill with a tap of their own; they go with the fill.
    std::vector<std::pair<const engine::display::DisplayObject*, std::function<void()>>> _partTaps;
    int _fills = 0;
    engine::ui::ListItem _builtFrom;  // the record of the build, while the cell shows another
    std::unique_ptr<Builder> _builder;
    engine::core::Subscriptions _fillSubscriptions;
};

}  // namespace client::ui::kit
