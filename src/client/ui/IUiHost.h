#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::display {
class DisplayObject;
}

namespace client::ui {

// What the UI framework needs of the game around it: the hub's notices, windows and
// collection passes, the player's level, the tutorial state, and the effects that it shows but does not build. The game
// installs its own; the defaults do nothing (no notice, no player record, tutorial unfinished).
class IUiHost {
public:
    virtual ~IUiHost() = default;

    // The floating system notice.
    virtual void addSystemNotice(const std::string& text) { (void)text; }
    // A message window with an OK that runs onConfirm (the exit question); the window while
    // it is open, or null.
    virtual engine::display::DisplayObject* addPopNoticeWindow(const std::string& title, const std::string& text,
                                                               std::function<void()> onConfirm) {
        (void)title, (void)text, (void)onConfirm;
        return nullptr;
    }
    // Asks for a collection pass; the hub forces a real one only every few requests.
    virtual void gc(bool force) { (void)force; }
    // The player record's level; none while there is no player record.
    virtual std::optional<int> playerLevel() const { return std::nullopt; }
    // The data centre's start (the crew table), when the page system first reaches the stage.
    virtual void initDataCenter() {}
    // The tutorial's last flag is set.
    virtual bool isGuideFinished() const { return false; }
    // The busy overlay's looping animation; null for none.
    virtual std::unique_ptr<engine::display::DisplayObject> makeLoadingAnimation() { return nullptr; }

    // The installed host, or a default one that does nothing.
    static IUiHost& get();
    // Installs a host (null: the default); the caller keeps it alive while it is installed.
    static void set(IUiHost* host);
};

}  // namespace client::ui
