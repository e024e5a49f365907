#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObject;
class Stage;
}  // namespace engine::display
namespace engine::ui {
class PopUpManager;
}

namespace client::ui::components {

class VJBaseControl;

// Modal windows, centred over a half-transparent black overlay, with the busy overlay up
// until the window is built; and the windows that wait for the open one to close. The
// current session holds the one instance; the static calls act on it.
class KLPopUpManager {
public:
    static KLPopUpManager& getInstance();
    ~KLPopUpManager();
    KLPopUpManager(const KLPopUpManager&) = delete;
    KLPopUpManager& operator=(const KLPopUpManager&) = delete;

    // The pop-up layer of the game's stage (made on first use); null without a stage.
    static engine::ui::PopUpManager* popUpLayer();
    // Forgets the layer and the waiting windows.
    static void resetForTests();
    // Drops the waiting windows: they were queued for the login that made them.
    void clearDelayPops();

    static engine::display::DisplayObject* addPopUp(std::unique_ptr<engine::display::DisplayObject> object,
                                                    bool modal = true);
    // Queues a window: next to be shown, or with toBottom after every window already waiting.
    static void addDelayPop(std::unique_ptr<VJBaseControl> window, bool toBottom = false);
    // Shows the next waiting window, if any.
    static void popDelay();
    static std::size_t delayCount();
    // The waiting windows, the one shown next last.
    static std::vector<const VJBaseControl*> delayed();

    using Match = std::function<bool(const engine::display::DisplayObject&)>;
    // The first open pop-up, in the order they were added, that matches.
    static engine::display::DisplayObject* findPopUp(const Match& match);
    // Takes every open pop-up that matches off the layer (through a copy of the list, so every
    // match goes), without disposing it.
    static void removePopUps(const Match& match);
    // Takes one pop-up off the layer, disposing it or not; false when it is not a pop-up.
    static bool removePopUp(engine::display::DisplayObject& popUp, bool dispose);

    // The overlay of one modal pop-up: the stage dimmed by black at alpha 0.5.
    static std::unique_ptr<engine::display::DisplayObject> fmOverlayFactory();

    // By class: instances of the class or of a subclass.
    template <class T>
    static T* getPopUpByClassName() {
        return dynamic_cast<T*>(findPopUp(isA<T>));
    }
    template <class T>
    static void removePopUpByClassName() {
        removePopUps(isA<T>);
    }
    template <class T>
    static void removePopUpExceptClassName() {
        removePopUps([](const engine::display::DisplayObject& o) { return !isA<T>(o); });
    }

private:
    KLPopUpManager();

    template <class T>
    static bool isA(const engine::display::DisplayObject& o) {
        return dynamic_cast<const T*>(&o) != nullptr;
    }

    std::unique_ptr<engine::ui::PopUpManager> _layer;
    engine::core::NodeRef<engine::display::Stage> _stage;  // the stage the layer lives on
    // Used as a stack: the last one is shown next.
    std::vector<std::unique_ptr<VJBaseControl>> _delayPopWindow;
};

}  // namespace client::ui::components
