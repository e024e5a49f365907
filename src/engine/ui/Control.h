#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::ui {

// The base of every control. It initialises once, when it first arrives on the stage, and
// then keeps its look in step through named invalidation flags: a setter marks what changed,
// and validate() (run before the control is drawn, or on demand) calls draw() once for all the
// changes. The control's size is what layouts read (cWidth/cHeight); it is the explicit size
// when one is set, else what the control measures for itself in draw().
class Control : public display::Sprite {
public:
    static constexpr const char* INVALIDATION_FLAG_ALL = "all";
    static constexpr const char* INVALIDATION_FLAG_DATA = "data";
    static constexpr const char* INVALIDATION_FLAG_SIZE = "size";
    static constexpr const char* INVALIDATION_FLAG_STATE = "state";
    static constexpr const char* INVALIDATION_FLAG_LAYOUT = "layout";
    static constexpr const char* INVALIDATION_FLAG_SELECTED = "selected";
    static constexpr const char* INVALIDATION_FLAG_SKIN = "skin";
    static constexpr const char* INVALIDATION_FLAG_STYLES = "styles";
    static constexpr const char* INVALIDATION_FLAG_SCROLL = "scroll";

    Control();
    ~Control() override;

    bool isInitialized() const { return initialized_; }

    // Marks a flag (any name; "all" marks everything). Nothing is redrawn before validate().
    void invalidate(std::string_view flag = INVALIDATION_FLAG_ALL);
    bool isInvalid() const;
    bool isInvalid(std::string_view flag) const;
    // Runs draw() when something is invalid; does nothing before initialisation.
    void validate();

    void setSize(float width, float height);
    void setExplicitWidth(float width);
    void setExplicitHeight(float height);
    // The size once validated; layouts read it through cWidth/cHeight.
    float actualWidth() const { return actualWidth_; }
    float actualHeight() const { return actualHeight_; }
    float cWidth() const override { return actualWidth_ * scaleX(); }
    float cHeight() const override { return actualHeight_ * scaleY(); }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    // The control's whole rectangle takes touches, also where no child is drawn.
    display::DisplayObject* hitTest(display::Point local) override;
    display::Rectangle boundsIn(const display::DisplayObject* targetSpace) const override;
    void render(display::Painter& painter) override;

protected:
    // Runs on every arrival on the stage, before the first arrival's initialize().
    virtual void arriving() {}
    // Builds what the control always has; runs once, on the first arrival on the stage.
    virtual void initialize() {}
    // Brings the look in step with what is invalid (query isInvalid(flag)).
    virtual void draw() {}
    // Runs at once when the actual size changes, before the next validation: for what must
    // follow the size before the control is drawn again (a clip, which decides whether it is).
    virtual void resized() {}
    // The size the control measured for itself; an explicit size wins. True on a change.
    bool setSizeInternal(float width, float height);
    bool hasExplicitWidth() const { return explicitWidth_ >= 0; }
    bool hasExplicitHeight() const { return explicitHeight_ >= 0; }
    float explicitWidth() const { return explicitWidth_; }
    float explicitHeight() const { return explicitHeight_; }
    display::Rectangle localBounds() const override { return {0, 0, actualWidth_, actualHeight_}; }

private:
    void onAddedToStage();
    // The nearest control above lays its children out again when this one changes size.
    void sizeChanged();

    std::set<std::string, std::less<>> flags_;
    bool allInvalid_ = true;
    // What the running draw() sees; invalidations made meanwhile wait in flags_.
    std::set<std::string, std::less<>> drawingFlags_;
    bool drawingAll_ = false;
    bool initialized_ = false;
    bool validating_ = false;
    bool enabled_ = true;
    float explicitWidth_ = -1;
    float explicitHeight_ = -1;
    float actualWidth_ = 0;
    float actualHeight_ = 0;
    core::Subscriptions controlSubscriptions_;
};

}  // namespace engine::ui
