#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/ui/kit/Area.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/InputSpec.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Place.h"
#include "client/ui/kit/Skin.h"
#include "client/ui/kit/TextStyle.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine::core {
class Subscriptions;
}
namespace engine::display {
class Image;
class Quad;
class TextureAtlas;
}  // namespace engine::display
namespace engine::ui {
class Button;
class TextInput;
}  // namespace engine::ui
namespace client::ui::components {
class KLButton;
}

namespace client::ui::kit {

class Countdown;
struct CountdownSpec;
class Stack;
class Tabs;
struct TabsSpec;
template <class Record>
class List;
struct ListLook;

// Builds a screen's objects into one container, one line each, over a box of that container:
// the whole stage for a page, a window's content box, a list cell. Positions and sizes are
// design pixels of the 640 x 960 layout, relative to the box; the builder multiplies them by
// the layout scale, so a screen never meets it. Pictures are drawn at the layout scale unless
// a scale of their own is given. Handlers are connected through the screen's own
// subscriptions, so none outlives the screen.
class Builder {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    using Size = kit::Size;
    using Box = kit::Box;

    // Over the whole stage, from the container's origin.
    Builder(engine::display::DisplayObjectContainer& parent, Atlas atlas, engine::core::Subscriptions& subscriptions);
    // Over a box of the container (design pixels of the container).
    Builder(engine::display::DisplayObjectContainer& parent, Atlas atlas, engine::core::Subscriptions& subscriptions,
            const Box& box);

    // The box, in the container's design pixels, and its size.
    const Box& box() const { return _box; }
    float width() const { return _box.width; }
    float height() const { return _box.height; }
    // A box of this builder's box (in its coordinates: (0, 0) is its top left), as the
    // box's own coordinates; `fill({.top = 80})` is all of it below 80.
    Box fill(const Insets& insets = {}) const;
    // A builder over a box given in this builder's coordinates, into the same container.
    Builder within(const Box& box) const;
    Builder within(const Area& area) const;
    // The box an area declares (kit/Area.h), in this builder's coordinates.
    Box box(const Area& area) const;
    // Where an object of the given size goes, in this builder's coordinates.
    Point position(const Place& place, const Size& object) const;
    // Where an object of the tree stands and how large it is, in this builder's coordinates.
    Box boxOf(const engine::display::DisplayObject& object) const;
    // How tall a text is when it wraps in a box of the given width (design pixels).
    static float textHeight(std::string_view content, float width, const TextStyle& style);
    // How wide a text is on one line (design pixels).
    static float textWidth(std::string_view content, const TextStyle& style);
    const Atlas& atlas() const { return _atlas; }
    engine::display::DisplayObjectContainer& container() const { return _parent; }
    engine::core::Subscriptions& subscriptions() const { return _subscriptions; }

    // The region's size in design pixels when drawn at the given scale (default: the layout
    // scale); zero when the atlas lacks it.
    Size regionSize(std::string_view region) const;
    Size regionSize(std::string_view region, float scale) const;

    // The region as an image with its top left at (x, y); null (and nothing added) when the
    // atlas lacks it.
    engine::display::Image* image(std::string_view region, float x, float y) const;
    engine::display::Image* image(std::string_view region, float x, float y, float scale) const;
    engine::display::Image* image(std::string_view region, const Place& place) const;
    // The same drawn `times` as large as the layout scale draws it.
    engine::display::Image* image(std::string_view region, const Place& place, float times) const;
    // The region scaled evenly to a height (design pixels), at a place.
    engine::display::Image* imageOfHeight(std::string_view region, float height, const Place& place) const;
    // The region as a picture drawn at the layout scale, not yet added, for a container that
    // takes its children itself (a scroller's content); null when the atlas lacks it.
    std::unique_ptr<engine::display::Image> picture(std::string_view region) const;
    // The skin stretched over a box; null when its atlas lacks the region.
    engine::display::DisplayObject* skin(const Skin& skin, const Box& box) const;
    engine::display::DisplayObject* skin(const Skin& skin, const Area& area) const;
    // A nine-slice picture over a box; null when the atlas lacks the region.
    engine::display::DisplayObject* nine(const Atlas& atlas, std::string_view region,
                                         const engine::display::Rectangle& grid, const Box& box) const;
    engine::display::DisplayObject* nine(const Atlas& atlas, std::string_view region,
                                         const engine::display::Rectangle& grid, const Area& area) const;
    // A rectangle of one colour over a box at an alpha: a dim behind a view, or at alpha 0 an
    // area that draws nothing and takes touches (a tap between a part's pictures counts).
    engine::display::Quad& quad(const Box& box, float alpha, std::uint32_t colour = 0) const;
    engine::display::Quad& quad(const Area& area, float alpha, std::uint32_t colour = 0) const;
    // A plain engine button skinned with the region (an empty button when the atlas lacks
    // it) whose trigger runs the handler.
    engine::ui::Button& button(std::string_view region, float x, float y, std::function<void()> onTriggered) const;
    // The game's button in a look: pressed skin, click sound.
    components::KLButton& button(const Look& look, const Place& place, std::function<void()> onTriggered) const;
    engine::display::TextField& text(std::string content, const Box& box, const TextStyle& style) const;
    engine::display::TextField& text(std::string content, const Area& area, const TextStyle& style) const;
    engine::display::TextField& text(std::string content, const Size& size, const Place& place,
                                     const TextStyle& style) const;
    // A one-line input on its skin.
    engine::ui::TextInput& input(const InputSpec& spec, const Place& place) const;
    // A text that counts seconds down to zero (see Countdown).
    Countdown& countdown(const Place& place, std::string prefix, long long seconds, CountdownSpec spec) const;
    // Objects one after another, `gap` design pixels apart, placed as one group.
    Stack row(const Place& place, float gap) const;
    Stack column(const Place& place, float gap) const;
    // A row of tab buttons, one selected; see Tabs.
    Tabs& tabs(const Place& place, TabsSpec spec) const;
    // A scrolled list over a box whose rows are filled by a function (kit/List.h); with a
    // measure, a list whose rows each have their own length.
    template <class Row, class Fill>
    List<Row>& list(const Box& box, const ListLook& look, Fill fill) const;
    template <class Row, class Fill, class Measure>
    List<Row>& list(const Box& box, const ListLook& look, Fill fill, Measure measure) const;
    template <class Row, class Fill>
    List<Row>& list(const Area& area, const ListLook& look, Fill fill) const;
    template <class Row, class Fill, class Measure>
    List<Row>& list(const Area& area, const ListLook& look, Fill fill, Measure measure) const;

    // Any other object (a widget of the screen), drawn at the layout scale with its top left at (x, y).
    template <class T>
    T& add(std::unique_ptr<T> object, float x, float y) const {
        T& added = _parent.addChild(std::move(object));
        place(added, x, y);
        return added;
    }
    // Any other object at a place, drawn at the layout scale; a control is validated first
    // so that its size is known.
    template <class T>
    T& add(std::unique_ptr<T> object, const Place& where) const {
        T& added = _parent.addChild(std::move(object));
        added.setScale(layoutScale());
        moveTo(added, where);
        return added;
    }
    // A widget that draws itself at the layout scale already (a slot cell, a member figure),
    // added at a place as it is.
    template <class T>
    T& put(std::unique_ptr<T> object, const Place& where) const {
        T& added = _parent.addChild(std::move(object));
        moveTo(added, where);
        return added;
    }
    // A widget that lays itself out in stage pixels (a list, a scroller) over a box: sized to
    // it (a control, a text or a nine-slice picture) and at its top left.
    template <class T>
    T& fit(std::unique_ptr<T> widget, const Box& box) const {
        T& added = _parent.addChild(std::move(widget));
        fitTo(added, box);
        return added;
    }
    template <class T>
    T& fit(std::unique_ptr<T> widget, const Area& area) const {
        return fit(std::move(widget), box(area));
    }
    void fitTo(engine::display::DisplayObject& widget, const Box& box) const;
    void fitTo(engine::display::DisplayObject& widget, const Area& area) const;
    // What a touch that ends on the object (a picture, an icon cell) does; the object takes
    // touches from then on.
    void onTap(engine::display::DisplayObject& object, std::function<void()> tap) const;
    // The region as a picture scaled evenly to cover the whole box, centred on it (a page's
    // background); null when the atlas lacks it.
    engine::display::Image* cover(std::string_view region) const;
    // Draws an object laid out over the whole box (a layer of the screen) at a scale, shrunk or
    // grown about the box's centre.
    void scaleAboutCentre(engine::display::DisplayObject& object, float scale) const;
    // Puts an object already in the container at a place of the box, by its current size.
    void moveTo(engine::display::DisplayObject& object, const Place& where) const;
    // The same by the size the object is meant to have (design pixels), for one whose parts
    // are still loading.
    void moveTo(engine::display::DisplayObject& object, const Place& where, const Size& size) const;
    // The object's size in design pixels as drawn now.
    static Size sizeOf(engine::display::DisplayObject& object);
    // The size its bounds measure now, in design pixels: for placing an object by what it shows
    // rather than by the size it declares (a picture that reports a fixed square, an icon whose
    // parts reach past its cell).
    static Size drawnSize(const engine::display::DisplayObject& object);

    // The same atlas and subscriptions, building into another container (a panel's own tree).
    Builder into(engine::display::DisplayObjectContainer& container) const;
    // The same container, box and subscriptions, drawing from another atlas (a shared one).
    Builder withAtlas(Atlas atlas) const;

private:
    static float layoutScale();
    // The sibling with its box in this builder's coordinates.
    Sibling boxed(const Sibling& sibling) const;
    void place(engine::display::DisplayObject& object, float x, float y) const;
    void setAt(engine::display::DisplayObject& object, Point design) const;

    engine::display::DisplayObjectContainer& _parent;
    Atlas _atlas;
    engine::core::Subscriptions& _subscriptions;
    Box _box;
};

}  // namespace client::ui::kit
