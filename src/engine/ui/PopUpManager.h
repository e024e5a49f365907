#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class DisplayObject;
class Sprite;
class Stage;
}  // namespace engine::display

namespace engine::ui {

// The pop-up layer of one stage: a layer kept above everything else on the stage, holding the
// open pop-ups in the order they were added. A modal pop-up has an overlay beneath it that
// covers the stage and takes every touch meant for what lies below.
class PopUpManager {
public:
    using OverlayFactory = std::function<std::unique_ptr<display::DisplayObject>()>;

    explicit PopUpManager(display::Stage& stage);
    // The manager made last that still lives (the game has one, for its stage), or null.
    static PopUpManager* instance();
    ~PopUpManager();
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    // Adds on top of the open pop-ups and returns it. `overlay` (or the manager's factory)
    // makes a modal pop-up's overlay.
    display::DisplayObject& addPopUp(std::unique_ptr<display::DisplayObject> popUp, bool isModal = true,
                                     bool isCentered = true, OverlayFactory overlay = {});
    template <class T>
    T& add(std::unique_ptr<T> popUp, bool isModal = true, bool isCentered = true) {
        return static_cast<T&>(addPopUp(std::move(popUp), isModal, isCentered));
    }

    struct Removal {
        bool removed = false;                           // false: it was not a pop-up
        std::unique_ptr<display::DisplayObject> popUp;  // handed back when not disposed
    };
    // Takes a pop-up (and its overlay) away: disposed, or handed back.
    [[nodiscard]] Removal removePopUp(display::DisplayObject& popUp, bool dispose = false);
    // Takes every pop-up away; none is handed back, so without dispose they are only spared
    // the dispose step and still destroyed at the end of the frame.
    void removeAllPopUps(bool dispose = true);

    bool isPopUp(const display::DisplayObject& object) const;
    bool isTopLevelPopUp(const display::DisplayObject& object) const;
    void centerPopUp(display::DisplayObject& popUp);
    // The open pop-ups, in the order they were added.
    std::vector<display::DisplayObject*> popUps() const;
    std::size_t popUpCount() const;

    void setOverlayFactory(OverlayFactory factory) { overlayFactory_ = std::move(factory); }
    // The layer the pop-ups are on (made again when it went with its stage).
    display::Sprite& layer();

private:
    struct Entry {
        core::NodeRef<display::DisplayObject> popUp;
        core::NodeRef<display::DisplayObject> overlay;
        bool centered = false;
    };
    void prune();
    display::Sprite& ensureLayer();
    void raiseLayer();
    void raiseLayerAbove(display::DisplayObject& added);
    void fitOverlays();
    std::unique_ptr<display::DisplayObject> defaultOverlay() const;

    core::NodeRef<display::Stage> stage_;
    core::NodeRef<display::Sprite> layer_;
    std::unique_ptr<display::Sprite> orphanLayer_;  // only once the stage is gone
    std::vector<Entry> entries_;
    OverlayFactory overlayFactory_;
    core::Subscriptions subscriptions_;
};

}  // namespace engine::ui
