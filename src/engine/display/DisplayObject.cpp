/*
 * Keeps a node's transform, visibility and clip, and derives matrices, bounds and touch points
 * from them on demand by climbing the parent pointers, so no cached matrix has to be refreshed
 * here. Setters that alter the picture end in contentChanged, which tells the parent, or calls
 * treeChanged on a node without one. Events take the same way up, but over a list of handles,
 * because listeners may change the tree while it is walked.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"

namespace engine::display {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(float v) {
    if (x_ == v) return;
    x_ = v;
    contentChanged();
}

void DisplayObject::setY(float v) {
    if (y_ == v) return;
    y_ = v;
    contentChanged();
}

void DisplayObject::setPosition(float x, float y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivotX(float v) {
    if (pivotX_ == v) return;
    pivotX_ = v;
    contentChanged();
}

void DisplayObject::setPivotY(float v) {
    if (pivotY_ == v) return;
    pivotY_ = v;
    contentChanged();
}

void DisplayObject::setScaleX(float v) {
    if (scaleX_ == v) return;
    scaleX_ = v;
    contentChanged();
}

void DisplayObject::setScaleY(float v) {
    if (scaleY_ == v) return;
    scaleY_ = v;
    contentChanged();
}

void DisplayObject::setScale(float v) {
    setScaleX(v);
    setScaleY(v);
}

void DisplayObject::setRotation(float radians) {
    if (rotation_ == radians) return;
    rotation_ = radians;
    contentChanged();
}

void DisplayObject::setSkewX(float radians) {
    if (skewX_ == radians) return;
    skewX_ = radians;
    contentChanged();
}

void DisplayObject::setSkewY(float radians) {
    if (skewY_ == radians) return;
    skewY_ = radians;
    contentChanged();
}

void DisplayObject::setAlpha(float v) {
    // Out of range values are clamped, 1.5 to 1, and NaN becomes 0 because fmax returns its other
    // operand.
    v = std::fmin(1.0f, std::fmax(0.0f, v));
    if (alpha_ == v) return;
    alpha_ = v;
    contentChanged();
}

void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    contentChanged();
}

// Nothing is compared here, so setting an equal rectangle also reports a change.
void DisplayObject::setClipRect(std::optional<Rectangle> r) {
    clipRect_ = r;
    contentChanged();
}

void DisplayObject::setWidth(float w) {
    float current = width();
    // An object without width has no ratio to scale by, so the call leaves it as it is.
    if (current == 0) return;
    // The present scale is corrected in proportion: an object 100 wide at scale 2, set to 50, gets
    // scale 1.
    setScaleX(scaleX_ * w / current);
}

void DisplayObject::setHeight(float h) {
    float current = height();
    if (current == 0) return;
    setScaleY(scaleY_ * h / current);
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix m{scaleX_, 0, 0, scaleY_, x_, y_};
    // Without any turn the plain scale matrix is already complete, and the sines and cosines are
    // skipped.
    if (rotation_ != 0 || skewX_ != 0 || skewY_ != 0) {
        float ay = rotation_ + skewY_, ax = rotation_ + skewX_;
        m.a = scaleX_ * std::cos(ay);
        m.b = scaleX_ * std::sin(ay);
        m.c = -scaleY_ * std::sin(ax);
        m.d = scaleY_ * std::cos(ax);
    }
    // Moves the origin so that the pivot lands on (x, y): with x = 100, scale 2 and pivot 10, tx
    // is 80, and local 10 maps to 2 * 10 + 80 = 100.
    m.tx -= m.a * pivotX_ + m.c * pivotY_;
    m.ty -= m.b * pivotX_ + m.d * pivotY_;
    return m;
}

void DisplayObject::setTransformationMatrix(const Matrix& m) {
    constexpr float QUARTER_PI = 0.78539816f;
    float skewX = std::atan(-m.c / m.d), skewY = std::atan(m.b / m.a);
    // Zero divided by zero gives NaN, as when an axis is scaled to nothing; it counts as no skew.
    // A zero divisor alone gives infinity, which atan turns into a quarter turn.
    if (std::isnan(skewX)) skewX = 0;
    if (std::isnan(skewY)) skewY = 0;
    // Divides by the cosine or the sine, whichever is not near zero at this angle. For c = -2 and
    // d = 0 the skew is a quarter turn, the cosine is useless, and 2 / sin gives scale 2.
    scaleY_ = (skewX > -QUARTER_PI && skewX < QUARTER_PI) ? m.d / std::cos(skewX) : -m.c / std::sin(skewX);
    scaleX_ = (skewY > -QUARTER_PI && skewY < QUARTER_PI) ? m.a / std::cos(skewY) : m.b / std::sin(skewY);
    // Equal skews are a plain rotation and are stored as one. As atan spans only half a turn, a
    // half turn comes back as rotation 0 with both scales negative.
    if (std::fabs(skewX - skewY) < 1e-4f) {
        rotation_ = skewX;
        skewX_ = skewY_ = 0;
    } else {
        rotation_ = 0;
        skewX_ = skewX;
        skewY_ = skewY;
    }
    pivotX_ = pivotY_ = 0;
    x_ = m.tx;
    y_ = m.ty;
    contentChanged();
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    Matrix toRoot;
    // The climb ends before the root's own matrix is applied, so stage space means the root's
    // local space.
    for (const DisplayObject* o = this; o && o->parent_; o = o->parentObject()) {
        // The parent's matrix goes on the left so that the child's is applied to a point first.
        toRoot = o->transformationMatrix() * toRoot;
        if (o->parentObject() == targetSpace) return toRoot;
    }
    if (!targetSpace) return toRoot;
    // The target is not an ancestor, so the path goes up to the root and back down through the
    // inverse; both objects need to share that root.
    Matrix targetToRoot = targetSpace->transformationMatrixTo(nullptr);
    return targetToRoot.inverted() * toRoot;
}

Rectangle DisplayObject::boundsIn(const DisplayObject* targetSpace) const { return leafBoundsIn(targetSpace); }

Rectangle DisplayObject::leafBoundsIn(const DisplayObject* targetSpace) const {
    Rectangle local = localBounds();
    // A clipped leaf covers only what its clip lets through, as it draws and takes touches.
    if (clipRect_) local = local.intersection(*clipRect_);
    return transformationMatrixTo(targetSpace).transformBounds(local);
}

Point DisplayObject::localToGlobal(Point local) const { return transformationMatrixTo(nullptr).transform(local); }

Point DisplayObject::globalToLocal(Point global) const {
    return transformationMatrixTo(nullptr).inverted().transform(global);
}

bool DisplayObject::hitGate(Point local) const {
    // Transparency does not matter: a fully transparent image is how screens make an
    // invisible area that still takes touches.
    if (!visible_ || !touchable_) return false;
    return !clipRect_ || clipRect_->contains(local);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!hitGate(local)) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

const DisplayObject* DisplayObject::parentObject() const { return parent_; }

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parentObject();
    return o;
}

// A tree whose root is not a Stage gives null through the dynamic_cast.
Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root())); }

std::unique_ptr<DisplayObject> DisplayObject::removeFromParent(bool dispose) {
    if (!parent_) return nullptr;
    return parent_->removeChild(*this, dispose);
}

void DisplayObject::dispose() {
    if (disposed_) return;
    // Set before the removal, so that a dispose call arriving during it returns at once.
    disposed_ = true;
    removeEventListeners();
    if (parent_) parent_->removeChild(*this, true);
}

void DisplayObject::dispatchEvent(core::Event& event) {
    if (!event.bubbles()) {
        core::EventDispatcher::dispatchEvent(event);
        return;
    }
    // A target that is already set is kept.
    if (!event.target()) event.setTarget(this);
    // Most bubbling events (a child added or removed) have no listener on the way up: those
    // cost a walk and nothing else.
    bool heard = false;
    for (const DisplayObject* o = this; o && !heard; o = o->parent_) heard = o->hasEventListener(event.type());
    if (!heard) return;
    // Listeners may remove or destroy ancestors, so the chain is held by handles.
    std::vector<core::NodeRef<DisplayObject>> chain;
    // The whole path is fixed before the first listener runs, so moving a node meanwhile does not
    // change who is visited.
    for (DisplayObject* o = this; o; o = o->parent_) chain.emplace_back(o);
    for (auto& ref : chain) {
        DisplayObject* o = ref.get();
        // An ancestor destroyed by an earlier listener is skipped, and the event still reaches
        // those above it.
        if (!o) continue;
        o->invokeListeners(event);
        if (event.propagationStopped()) break;
    }
}

// Exactly one of the two is told: a node with a parent never gets treeChanged from here.
void DisplayObject::contentChanged() {
    if (parent_) {
        parent_->childChanged();
    } else {
        treeChanged();
    }
}

}  // namespace engine::display
