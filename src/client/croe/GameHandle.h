#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "client/croe/UiData.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/kit/UiKey.h"
#include "client/ui/data/PageClass.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace engine::display
namespace client::game::dataCenter {
class DataCenter;
}  // namespace client::game::dataCenter
namespace client::net::data::message {
class MessageChat;
}  // namespace client::net::data::message
namespace client::ui {
class GameUI;
}  // namespace client::ui

namespace client::croe {

class HubUiHost;
class PopNoticeWindow;

// The hub of the running game, one per session: the game root starts the game through it, and
// every screen, data manager and reply listener reaches the data centre and the page system
// through it. It carries the push channel (a value pushed under a UI data key is stored as the
// key's last value and handed to the screens registered for the key), the shared screen
// instances, the floating notice and message windows, and the collection hint of page switches.
// Hooks replace parts of the UI framework (tests, tools); unset ones use the framework's.
class GameHandle {
public:
    using UiFactory = std::function<std::unique_ptr<engine::display::DisplayObject>()>;
    struct Hooks {
        UiFactory createUi;
        std::function<bool()> isLoading;
        // Closes the newest panel registered for the back key; false when none is open.
        std::function<bool()> removeOnePanel;
        // The floating notice view of a text, which animates and disposes itself; without it
        // notices show nothing.
        std::function<std::unique_ptr<engine::display::DisplayObject>(const std::string&)> createSystemNotice;
    };
    // Starts a one-shot timer of `ms` milliseconds on the UI thread; dropping the connection
    // cancels it. The launcher gives the app's timers, tests a manual clock's.
    using TimerSource = std::function<engine::core::Connection(int ms, std::function<void()> fire)>;

    GameHandle();
    ~GameHandle();
    GameHandle(const GameHandle&) = delete;
    GameHandle& operator=(const GameHandle&) = delete;

    // The current session's hub, made on first use.
    static GameHandle& getInstance();

    void setHooks(Hooks hooks) { _hooks = std::move(hooks); }
    const Hooks& hooks() const { return _hooks; }
    void setTimerSource(TimerSource source) { _timerSource = std::move(source); }

    // Keeps the game root, makes the data centre with every key registration, answers the page
    // system's questions from now on, and adds the UI root (GameUI) as a child of the game root.
    void init(engine::display::DisplayObjectContainer& gameRoot);
    engine::display::DisplayObjectContainer* game() const { return _game.get(); }
    // The data centre, made on first use when init has not made it yet.
    game::dataCenter::DataCenter& data();
    // The page system, null when there is none.
    ui::GameUI* ui() const;

    bool isLoading() const;
    bool removeOnePanel() const;

    // Appends the class to the key's screens (a class listed twice receives twice).
    void registerUiWithData(const std::string& key, ui::data::PageClass cla);

    // Pushes a record under a key of its type. Without a delay it is stored and delivered now
    // to the key's screens that take it. With one, delivery is debounced per key: it runs
    // `delay` ms after the key's last delayed push, with that push's value, and nothing is
    // stored before then; a push without delay cancels a pending one. Without a timer source
    // (tools) a delayed push is delivered at once.
    template <class Record>
    void sendDataToUI(const ui::kit::UiKey<Record>& key, std::shared_ptr<Record> data, int delay = 0) {
        static_assert(!std::is_same_v<Record, ui::kit::Unassigned>, "the key names no record type yet");
        pushStored(key.text, std::move(data), delay);
    }
    // The same for a value already held as UiData (the last value stored under a key, passed
    // on again); the value was type-checked when it was first pushed.
    void pushStored(const std::string& uikey, UiData data, int delay = 0);
    bool hasPendingDelivery(const std::string& uikey) const { return _delayCall.count(uikey) != 0; }
    // Drops every pending delayed delivery (logout: nothing of one login reaches the next).
    void cancelPendingDeliveries() { _delayCall.clear(); }

    // The shared instance of the class, made on first request; null without a page system.
    ui::components::VJBaseControl* getUiFromCache(const ui::data::PageClass& cla) const;
    // The first direct child of the page board that is an instance of the class; pop-ups and
    // controls nested in a page are not found.
    ui::components::VJBaseControl* getUiFromStage(const ui::data::PageClass& cla) const;

    // A public notice for the marquee: the shared strip of the UI cache queues it. Without a
    // page system it is dropped.
    void onMessagePubNotice(std::shared_ptr<net::data::message::MessageChat> message);
    // A floating notice at the top of the whole stage; empty text shows nothing.
    void addSystemNotice(const std::string& content);
    // The same for a text the server wrote (a reply's message or error): shown as plain text,
    // its markup stripped, cut to REPLY_NOTICE_LIMIT characters.
    void addReplyNotice(const std::string& content);
    static std::string replyNoticeText(const std::string& content);
    static constexpr std::size_t REPLY_NOTICE_LIMIT = 60;
    // Opens a notice window on top of the game root: title, text, the action its OK runs and
    // the window type that chooses its buttons. Null before init.
    PopNoticeWindow* addPopNoticeWindow(const std::string& title, const std::string& text,
                                        std::function<void()> confirm, int type = 0);
    void addLog(const std::string& log);

    // Counts a collection hint; a forced one after at least gcRequryTimes counted ones drops
    // what nothing references from the texture cache and starts counting again.
    void gc(bool force = false);
    int gcCount() const { return _gcCount; }
    int forcedCollections() const { return _forcedCollections; }
    int gcRequryTimes = 3;

private:
    struct DelayCall {
        engine::core::Connection timeId;
        UiData data;
    };
    void dataToUI(const std::string& uikey, const UiData& data);

    Hooks _hooks;
    TimerSource _timerSource;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _game;
    std::unique_ptr<game::dataCenter::DataCenter> _data;
    std::unique_ptr<HubUiHost> _uiHost;
    int _gcCount = 0;
    int _forcedCollections = 0;
    std::unordered_map<std::string, std::vector<ui::data::PageClass>> _dataRegisterDic;
    std::unordered_map<std::string, DelayCall> _delayCall;
};

}  // namespace client::croe
