#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Matrix.h"
#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"

namespace engine::display {

class DisplayObjectContainer;
class Painter;
class Stage;

// A node of the display list: transform (position, pivot, scale, rotation in radians),
// alpha, visibility, touchability, a name and an optional clip rectangle. Setters that
// change what is drawn tell flattened ancestors to rebuild their cached batch.
class DisplayObject : public core::EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    float x() const { return x_; }
    float y() const { return y_; }
    void setX(float v);
    void setY(float v);
    void setPosition(float x, float y);
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    void setPivotX(float v);
    void setPivotY(float v);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float v);
    void setScaleY(float v);
    // Uniform scale: reads scaleX, sets both.
    float scale() const { return scaleX_; }
    void setScale(float v);
    float rotation() const { return rotation_; }
    void setRotation(float radians);
    // Skews in radians (the horizontal axis turns by skewY, the vertical by skewX).
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    void setSkewX(float radians);
    void setSkewY(float radians);
    float alpha() const { return alpha_; }
    void setAlpha(float v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // False makes the object and its whole subtree invisible to touches.
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Drawing (and touches) cut to a rectangle of this object's own space.
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> r);

    // Position in design pixels: the position divided by the design scale that the app sets
    // once (its layout scale); sizes in the same scale are the content sizes below.
    static float designScale() { return designScale_; }
    static void setDesignScale(float s) { designScale_ = s > 0 ? s : 1; }
    float mx() const { return x_ / designScale_; }
    float my() const { return y_ / designScale_; }
    void setMx(float v) { setX(v * designScale_); }
    void setMy(float v) { setY(v * designScale_); }

    // Size in the parent's space (scaled and rotated bounds). Setting it changes the scale.
    float width() const { return bounds().width; }
    float height() const { return bounds().height; }
    virtual void setWidth(float w);
    virtual void setHeight(float h);
    // Content size: the displayed size, which a subclass may report otherwise (a picture that
    // is still loading reports the size it will have).
    virtual float cWidth() const { return width(); }
    virtual float cHeight() const { return height(); }

    Matrix transformationMatrix() const;
    // Takes position, scale, rotation and skew from an affine matrix; the pivot becomes 0,
    // so the position is (tx, ty). A mirroring matrix keeps a negative scale.
    void setTransformationMatrix(const Matrix& m);
    // From this object's space to the target's; null means the root's (stage) space.
    Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;
    // Bounds in another object's space (null: stage space).
    virtual Rectangle boundsIn(const DisplayObject* targetSpace) const;
    Rectangle bounds() const { return boundsIn(parentObject()); }
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The object under a point of this object's space, honouring visible, touchable and clip
    // rectangles (a transparent object is still hit); null when nothing is hit.
    virtual DisplayObject* hitTest(Point local);

    DisplayObjectContainer* parent() const { return parent_; }
    const DisplayObject* root() const;
    // The stage this object is on, or null.
    Stage* stage() const;

    // Removes the object from its parent. With dispose it is destroyed at the end of the
    // frame and null comes back; without, the caller receives it.
    std::unique_ptr<DisplayObject> removeFromParent(bool dispose = false);
    // Drops listeners and, when it has a parent, destroys it at the end of the frame.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    // Bubbling events travel from the target up through its ancestors.
    void dispatchEvent(core::Event& event) override;

    // Draws the object in the painter's current space (transform and alpha are applied by the
    // container that draws it).
    virtual void render(Painter& painter) = 0;

protected:
    // The content changed: flattened ancestors must rebuild, and the root of the tree learns
    // that the picture is no longer the one last drawn.
    void contentChanged();
    // Called on the root of a tree when something in it changed how it looks.
    virtual void treeChanged() {}
    // The local bounds of leaf content (images, quads, text); containers override boundsIn.
    virtual Rectangle localBounds() const { return {}; }
    // Bounds helper for leaves: the local rectangle transformed to the target space.
    Rectangle leafBoundsIn(const DisplayObject* targetSpace) const;
    bool hitGate(Point local) const;

private:
    friend class DisplayObjectContainer;
    const DisplayObject* parentObject() const;

    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0,
          alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    std::string name_;
    std::optional<Rectangle> clipRect_;
    DisplayObjectContainer* parent_ = nullptr;  // the owner; cleared when it lets go

    static inline float designScale_ = 1;
};

}  // namespace engine::display
