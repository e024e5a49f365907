/*
 * Keeps the ordered, owning list of children and runs the events, bounds, hit tests and drawing
 * that follow from it. Listeners can change the tree or destroy objects during a dispatch, so
 * insert and removeChildAt hold NodeRefs and check the state again before going on. Changes to
 * children_ after construction end in invalidateCache, which walks up to the root so that no
 * flattened ancestor keeps drawing an old recording. Drawing walks the list forward and hit
 * testing walks it backward, so the object seen on top is also the first one hit.
 */
#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/Graveyard.h"
#include "engine/core/NodeRef.h"
#include "engine/display/EventType.h"
#include "engine/display/Stage.h"

namespace engine::display {

namespace {
// Tells an object and its whole subtree that it joined or left the stage.
bool heardBelow(const DisplayObject& object, const std::string& type) {
    if (object.hasEventListener(type)) return true;
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (int i = 0; i < c->numChildren(); ++i)
            if (heardBelow(*c->getChildAt(i), type)) return true;
    return false;
}

void broadcast(DisplayObject& object, const char* type) {
    // A subtree without a listener for the event is left alone, without collecting it.
    if (!heardBelow(object, std::string(type))) return;
    // The subtree is collected before the first dispatch because a listener may add, move or
    // destroy objects. The refs let the second loop pass over those that are gone by their turn.
    std::vector<core::NodeRef<DisplayObject>> all;
    std::vector<DisplayObject*> todo{&object};
    while (!todo.empty()) {
        DisplayObject* o = todo.back();
        todo.pop_back();
        all.emplace_back(o);
        // Pushing the last child first makes the first child pop first: a root A with children B
        // and C, where B holds D, is told in the order A, B, D, C.
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (int i = c->numChildren() - 1; i >= 0; --i) todo.push_back(c->getChildAt(i));
    }
    for (auto& ref : all)
        if (auto* o = ref.get()) o->dispatchEventWith(type);
}
}  // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children go first, each told it has no parent any more.
    for (auto& c : children_) c->parent_ = nullptr;
    children_.clear();
}

void DisplayObjectContainer::insert(std::unique_ptr<DisplayObject> child, int index) {
    // An object owned by the caller cannot be this container or one of its ancestors.
    assert(child && child.get() != this && !child->parent_);
    if (!child) return;
    // With three children, index 9 becomes 3 and appends, and -2 becomes 0.
    index = std::clamp(index, 0, int(children_.size()));
    DisplayObject& c = *child;
    // The parent is set and the child is in the list before ADDED goes out, so its listeners see a
    // finished insertion. The reference c outlives the move, which hands over ownership but leaves
    // the object where it is.
    c.parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
    invalidateCache();
    core::NodeRef<DisplayObject> ref(c);
    c.dispatchEventWith(EventType::ADDED, {}, true);
    // An ADDED listener may already have destroyed or removed the child, or taken this container
    // off the stage, so all three are asked again here.
    if (ref && c.parent_ && stage()) broadcast(c, EventType::ADDED_TO_STAGE);
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject& child, bool dispose) {
    // For an object that is not a child the index is -1, which removeChildAt answers with null.
    return removeChildAt(getChildIndex(child), dispose);
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    DisplayObject& c = *children_[std::size_t(index)];
    core::NodeRef<DisplayObject> ref(c);
    core::NodeRef<DisplayObject> self(*this);
    // Read before any listener runs, because afterwards this container may be gone and could not
    // be asked.
    bool onStage = stage() != nullptr;
    // Both events go out while the child is still in the list with its parent set, so listeners
    // can still reach its ancestors.
    c.dispatchEventWith(EventType::REMOVED, {}, true);
    if (ref && onStage) broadcast(c, EventType::REMOVED_FROM_STAGE);
    // A listener may have moved or removed the child meanwhile.
    if (!self || !ref || c.parent_ != this) return nullptr;
    // Listeners may have shifted the siblings: a child that was at 2 is at 1 once child 0 has
    // gone. The parent check above ensures that it is still found.
    index = getChildIndex(c);
    std::unique_ptr<DisplayObject> owned = std::move(children_[std::size_t(index)]);
    children_.erase(children_.begin() + index);
    owned->parent_ = nullptr;
    invalidateCache();
    if (!dispose) return owned;
    owned->disposed_ = true;
    owned->removeEventListeners();
    // Burying delays the destruction, so callers still working with the child up the stack keep a
    // live object. The null returned next therefore does not mean that the removal failed.
    core::Graveyard::instance().bury(std::move(owned));
    return nullptr;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end > int(children_.size())) end = int(children_.size());
    // Going from the end down keeps the indices still to be visited unaffected by each removal.
    for (int i = end - 1; i >= begin; --i) {
        // Listeners of a removed child may have taken others along: go on below them.
        i = std::min(i, int(children_.size()) - 1);
        if (i < begin) break;
        removeChildAt(i, dispose);
    }
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[std::size_t(index)].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return int(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject& child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    // The upper bound is one less than in insert because the child leaves the list before it goes
    // back in. Moving A to 2 in A B C D gives B C D, then B C A D, so the index is the child's
    // final place.
    index = std::clamp(index, 0, int(children_.size()) - 1);
    if (from == index) return;
    auto owned = std::move(children_[std::size_t(from)]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(owned));
    invalidateCache();
}

void DisplayObjectContainer::swapChildren(DisplayObject& a, DisplayObject& b) {
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    int n = int(children_.size());
    if (a < 0 || b < 0 || a >= n || b >= n || a == b) return;
    std::swap(children_[std::size_t(a)], children_[std::size_t(b)]);
    invalidateCache();
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    // The stable sort keeps children that compare equal in their present drawing order.
    std::stable_sort(children_.begin(), children_.end(), [&](const auto& a, const auto& b) { return less(*a, *b); });
    invalidateCache();
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::flatten() {
    // Nothing is recorded here; the next render does that. Calling this on an already flattened
    // container forces a new recording.
    flattened_ = true;
    cacheValid_ = false;
}

void DisplayObjectContainer::unflatten() {
    flattened_ = false;
    cacheValid_ = false;
    cache_.clear();
}

void DisplayObjectContainer::childChanged() { invalidateCache(); }

void DisplayObjectContainer::invalidateCache() {
    // A recording holds everything drawn below its container, so every flattened ancestor goes
    // stale, not just the nearest. The loop ends with c at the root, the one object told through
    // treeChanged.
    DisplayObjectContainer* c = this;
    for (;; c = c->parent_) {
        if (c->flattened_) c->cacheValid_ = false;
        if (!c->parent_) break;
    }
    c->treeChanged();
}

Rectangle DisplayObjectContainer::boundsIn(const DisplayObject* targetSpace) const {
    Rectangle result;
    bool any = false;
    for (const auto& c : children_) {
        Rectangle r = c->boundsIn(targetSpace);
        // The first child's rectangle replaces the default one instead of being united with it,
        // which keeps the origin out of the result.
        result = any ? result.united(r) : r;
        any = true;
    }
    Matrix m = transformationMatrixTo(targetSpace);
    if (!any) {
        // Without children the bounds are an empty rectangle at this container's own origin,
        // expressed in the target space.
        Point p = m.transform({0, 0});
        result = {p.x, p.y, 0, 0};
    }
    if (clipRect()) result = result.intersection(m.transformBounds(*clipRect()));
    return result;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!hitGate(local)) return nullptr;
    // The container never returns itself: a point that passes the gate but hits no child gives
    // null.
    for (int i = int(children_.size()) - 1; i >= 0; --i) {
        DisplayObject& c = *children_[std::size_t(i)];
        Matrix m = c.transformationMatrix();
        // Scaled to nothing, a child covers no point; its inverse would pull every point onto it.
        if (!m.isInvertible()) continue;
        Point p = m.inverted().transform(local);
        if (DisplayObject* hit = c.hitTest(p)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter) {
    if (!flattened_) {
        renderChildren(painter);
        return;
    }
    if (!cacheValid_) {
        // Marked valid first: a change made while recording invalidates it for the next frame.
        cacheValid_ = true;
        painter.beginRecording(cache_);
        renderChildren(painter);
        painter.endRecording();
    }
    painter.drawRecorded(cache_);
}

void DisplayObjectContainer::renderChildren(Painter& painter) {
    // A control validates as it renders, and what its listeners do then may remove children
    // here (to the graveyard): walk by index and re-read the count.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* c = children_[i].get();
        painter.countVisit();
        if (!c->visible() || c->alpha() <= 0) continue;
        painter.pushState();
        // The clip rectangle is in the child's own space, so the matrix has to be applied before
        // clipTo. The pop below also runs when clipping leaves nothing to draw, which keeps the
        // state stack balanced.
        painter.prependMatrix(c->transformationMatrix());
        painter.multiplyAlpha(c->alpha());
        if (!c->clipRect() || painter.clipTo(*c->clipRect())) c->render(painter);
        painter.popState();
    }
}

}  // namespace engine::display
