/*
 * Walks a display tree in drawing order and records, in stage coordinates, the texts, tap targets,
 * pictures and button captions that are shown, for the layout checks to compare. snapshotOf seeds
 * a Walker with the clips and holders above the starting object, and the Walker then recurses,
 * keeping both as stacks and numbering what it visits. hitTestTargets is a second pass over a
 * filled snapshot: it taps each recorded target through the stage and notes what took the tap
 * instead. The snapshot keeps raw pointers into the tree, so the tree must outlive it and stay
 * unchanged between the two passes.
 */
#include "gallery/LayoutSnapshot.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Scale3Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TextMeasure.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/TextInput.h"

namespace gallery {

namespace {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::display::Point;

// Maps two opposite corners and sorts them, so a mirrored object still gets a positive size:
// corners landing at (100, 50) and (40, 80) give x 40, y 50, width 60, height 30.
Rectangle globalRect(const DisplayObject& object, const Rectangle& local) {
    const Point a = object.localToGlobal({local.x, local.y});
    const Point b = object.localToGlobal({local.right(), local.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool isPicture(const DisplayObject& o) {
    return dynamic_cast<const engine::display::Image*>(&o) || dynamic_cast<const engine::display::Scale9Image*>(&o) ||
           dynamic_cast<const engine::display::Scale3Image*>(&o) || dynamic_cast<const engine::display::Quad*>(&o);
}

bool isBackground(const DisplayObject& o) {
    // A playing clip (a burst, a hit) is no panel.
    if (dynamic_cast<const engine::display::MovieClip*>(&o)) return false;
    return isPicture(o);
}

// The bottom-most visible child of a container, when it is a picture: the container's background.
const DisplayObject* backgroundOf(const DisplayObjectContainer& c) {
    // The search ends at the first child that shows, picture or not: a container whose lowest
    // visible child is a text or another container has no background, even if a picture follows.
    for (int i = 0; i < c.numChildren(); ++i) {
        const DisplayObject* child = c.getChildAt(i);
        if (!child || !child->visible() || child->alpha() <= 0) continue;
        return isBackground(*child) ? child : nullptr;
    }
    return nullptr;
}

// The nearest control above an object.
const DisplayObject* controlOf(const DisplayObject& o) {
    // Starts at the parent, so a control is never reported as its own holder; a button inside
    // another control yields that outer control.
    for (const DisplayObjectContainer* p = o.parent(); p; p = p->parent())
        if (dynamic_cast<const engine::ui::Control*>(p)) return p;
    return nullptr;
}

// One depth-first pass over the tree. The clips and ancestors always describe the path to the
// object being visited, so whatever visit pushes for a container it must pop after the children.
struct Walker {
    LayoutSnapshot& out;
    // The clip rectangles of the ancestors, in stage pixels.
    std::vector<Rectangle> clips;
    // Outermost first; text() reads it backwards to find the nearest holder.
    std::vector<const DisplayObjectContainer*> ancestors;
    // Grows with each object that shows, parents before children and earlier siblings before later
    // ones, so a higher number means drawn later.
    int order = 0;

    bool shownThroughClips(const Rectangle& r) const {
        for (const Rectangle& c : clips)
            if (c.intersection(r).isEmpty()) return false;
        return true;
    }

    // A line that its clips show less than half of is a row scrolled nearly out of its list:
    // the player reads it once it scrolls in.
    bool mostlyShownThroughClips(const Rectangle& r) const {
        Rectangle shown = r;
        for (const Rectangle& c : clips) {
            shown = c.intersection(shown);
            if (shown.isEmpty()) return false;
        }
        return 2 * shown.height >= r.height && 2 * shown.width >= r.width;
    }

    void text(const engine::display::TextField& field) {
        if (field.text().empty()) return;
        LayoutSnapshot::Text t;
        t.text = field.text();
        t.ink = globalRect(field, field.textBounds());
        // The ink is where the glyphs fall and the box is the field's own size; the two are kept
        // apart so that a text larger than its box can be told.
        t.box = globalRect(field, {0, 0, field.boxWidth(), field.boxHeight()});
        if (t.ink.isEmpty() || !mostlyShownThroughClips(t.ink)) return;
        t.color = field.color() & 0xffffff;
        const auto parts = field.colouredParts();
        // Parts are recorded only if at least one differs from the field's own colour, but then
        // all of them are, including those in that colour.
        if (std::any_of(parts.begin(), parts.end(), [&](const auto& p) { return (p.color & 0xffffff) != t.color; }))
            for (const auto& p : parts) t.parts.push_back({globalRect(field, p.rect), p.color & 0xffffff});
        // Scales the font size by how much taller the box is on the stage than in the field: size
        // 20 in a box 30 high, drawn 45 high, counts as 30. The floor of 1 avoids dividing by zero
        // for a box without height.
        t.fontSize = field.fontSize() * std::abs(t.box.height / std::max(1.0f, field.boxHeight()));
        t.missingGlyphs = engine::display::TextMeasure::missingGlyphs(field.text(), field.fontSize(), field.fontName(),
                                                                      field.markup());
        t.font = field.fontName();
        t.order = order;
        t.object = &field;
        // From the nearest ancestor outwards, the first background that touches the ink is the
        // holder. Touching is enough, so a text hanging over its panel's edge is still measured
        // against that panel.
        for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
            const DisplayObject* bg = backgroundOf(**it);
            if (!bg || bg == &field) continue;
            const Rectangle r = bg->boundsIn(nullptr);
            if (r.intersection(t.ink).isEmpty()) continue;
            t.holder = r;
            t.hasHolder = true;
            break;
        }
        out.texts.push_back(std::move(t));
    }

    void target(const DisplayObject& o) {
        const Rectangle area = o.boundsIn(nullptr);
        if (area.isEmpty() || !shownThroughClips(area)) return;
        // The full area serves for the target's size, the clipped one for where it can be tapped.
        Rectangle visible = area;
        for (const Rectangle& c : clips) visible = visible.intersection(c);
        out.targets.push_back({describe(o), area, visible, &o, {}, order, controlOf(o)});
    }

    void cover(const DisplayObject& o) {
        Rectangle area = o.boundsIn(nullptr);
        for (const Rectangle& c : clips) area = area.intersection(c);
        if (area.isEmpty()) return;
        // Named with its holders, so that a finding says whose picture it is.
        std::string name = describe(o);
        int shown = 0;
        for (const DisplayObjectContainer* p = o.parent(); p && shown < 3; p = p->parent(), ++shown)
            name += " in " + describe(*p);
        // Set only when the picture is its parent's background, which lets a check tell a holder's
        // ground from a picture lying beside the target.
        const DisplayObjectContainer* holder = o.parent() && backgroundOf(*o.parent()) == &o ? o.parent() : nullptr;
        // Opacity multiplies up to the root: a picture at 0.5 in a panel at 0.5 counts as 0.25.
        float alpha = 1;
        for (const DisplayObject* node = &o; node; node = node->parent()) alpha *= node->alpha();
        out.covers.push_back({std::move(name), area, &o, order, holder, controlOf(o), alpha});
    }

    // The pictures a button lays over its skin: what it draws above the skin, texts aside.
    void caption(const engine::ui::Button& button) {
        const DisplayObject* skin = button.currentSkin();
        // A disabled button's words are meant to recede.
        if (!skin || !button.isEnabled()) return;
        bool aboveSkin = false;
        // Children are taken in drawing order, so those before the skin are passed over. If the
        // skin is not a direct child, nothing is recorded.
        for (int i = 0; i < button.numChildren(); ++i) {
            DisplayObject* child = button.getChildAt(i);
            if (child == skin) aboveSkin = true;
            if (!aboveSkin || !child || child == skin || !child->visible() || child->alpha() <= 0) continue;
            if (dynamic_cast<const engine::display::TextField*>(child)) continue;
            const Rectangle area = child->boundsIn(nullptr);
            if (area.isEmpty() || !shownThroughClips(area)) continue;
            out.captions.push_back({describe(button), area, child});
        }
    }

    void visit(const DisplayObject& o) {
        // A hidden or fully transparent object drops its whole subtree and uses up no order
        // number.
        if (!o.visible() || o.alpha() <= 0) return;
        ++order;
        if (const auto* field = dynamic_cast<const engine::display::TextField*>(&o)) return text(*field);
        const auto* button = dynamic_cast<const engine::ui::Button*>(&o);
        const auto* input = dynamic_cast<const engine::ui::TextInput*>(&o);
        if (o.touchable() && ((button && button->isEnabled()) || input)) target(o);
        if (button) caption(*button);
        if (isPicture(o)) cover(o);
        const auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
        if (!c) return;
        // Pushed only after the object itself has been recorded, so its clip narrows its children
        // and not its own entry.
        const bool clipped = o.clipRect().has_value();
        if (clipped) clips.push_back(globalRect(o, *o.clipRect()));
        ancestors.push_back(c);
        for (int i = 0; i < c->numChildren(); ++i)
            if (const DisplayObject* child = c->getChildAt(i)) visit(*child);
        ancestors.pop_back();
        if (clipped) clips.pop_back();
    }
};

}  // namespace

std::string describe(const DisplayObject& object) {
    // The class as written, without its namespaces.
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter. If it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status),
                                                std::free);
    const std::string written = status == 0 && full ? full.get() : typeid(object).name();
    std::string name;
    // Where the current identifier starts in the name built so far. A "::" cuts back to it,
    // dropping the qualifier just copied, and other punctuation moves it on, so "a::B<c::D>"
    // becomes "B<D>".
    std::size_t word = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        if (c == ':' && i + 1 < written.size() && written[i + 1] == ':') {
            name.resize(word);
            ++i;
            continue;
        }
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') word = name.size() + 1;
        name += c;
    }
    if (!object.name().empty()) name += " \"" + object.name() + "\"";
    return name;
}

// Fills takenBy for each target whose tap goes elsewhere; it stays empty when the tap arrives or
// lands on one of the covers or something inside them.
void hitTestTargets(engine::display::Stage& stage, LayoutSnapshot& snapshot,
                    const std::vector<const DisplayObject*>& covers) {
    const auto underCover = [&covers](const DisplayObject* hit) {
        for (const DisplayObject* o = hit; o; o = o->parent())
            if (std::find(covers.begin(), covers.end(), o) != covers.end()) return true;
        return false;
    };
    for (auto& t : snapshot.targets) {
        // The centre of the part left by the clips, so a row half scrolled out is tapped where it
        // can be seen.
        const Point centre{t.visible.x + t.visible.width / 2, t.visible.y + t.visible.height / 2};
        const DisplayObject* hit = stage.hitTestStage(centre);
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(t.object);
        // A hit on something inside the target, such as a button's icon, counts as reaching it.
        const bool reached = hit == t.object || (hit && container && container->contains(*hit));
        if (reached || underCover(hit)) continue;
        // The object hit and the holders above it, so the finding says whose picture it is.
        t.takenBy = hit ? describe(*hit) : std::string("nothing");
        int shown = 0;
        for (const DisplayObjectContainer* p = hit ? hit->parent() : nullptr; p && shown < 3; p = p->parent(), ++shown)
            t.takenBy += " in " + describe(*p);
    }
}

LayoutSnapshot snapshotOf(const engine::display::Stage& stage, const DisplayObject& top,
                          const std::vector<const DisplayObject*>& panels, float designScale) {
    LayoutSnapshot out;
    out.stage = {0, 0, float(stage.stageWidth()), float(stage.stageHeight())};
    out.designScale = designScale;
    Walker walker{out, {}, {}};
    // The ancestors of the top object clip and hold what it shows too.
    std::vector<const DisplayObjectContainer*> chain;
    // Inserted at the front so that the chain runs from the root down, the order the Walker's
    // stacks expect.
    for (const DisplayObjectContainer* p = top.parent(); p; p = p->parent()) chain.insert(chain.begin(), p);
    for (const DisplayObjectContainer* p : chain) {
        if (p->clipRect()) walker.clips.push_back(globalRect(*p, *p->clipRect()));
        walker.ancestors.push_back(p);
    }
    walker.visit(top);
    for (const DisplayObject* panel : panels) {
        const auto* c = dynamic_cast<const DisplayObjectContainer*>(panel);
        // A panel is measured by its background picture where it has one, otherwise by its own
        // bounds. Entries must not be null, as they are dereferenced below.
        const DisplayObject* bg = c ? backgroundOf(*c) : nullptr;
        out.panels.push_back({describe(*panel), (bg ? *bg : *panel).boundsIn(nullptr), panel});
    }
    return out;
}

}  // namespace gallery
