#pragma once

#include <deque>
#include <memory>
#include <string>

#include "client/ui/data/PageClass.h"
#include "client/ui/displays/UIWindow.h"
#include "engine/core/Connection.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::message {
class MessageChat;
}
namespace engine::display {
class TextField;
}

namespace client::ui::displays::pop {

// The marquee strip at the top of the screen: broadcast notices scroll through it from right
// to left, two text fields taking turns so that the next notice follows the one before it.
// Urgent notices go to the head of the queue but never interrupt the two texts that move.
// Notices measured wider than a text field can hold are cut at whole characters into pieces
// laid end to end. It runs a frame step only while something is on it; when it goes idle it
// hands the shared ticker the notice data manager's rolling-notice job. Every text is shown
// as it is: none is read as markup.
class NoticeUI : public UIWindow {
public:
    using Message = std::shared_ptr<net::data::message::MessageChat>;
    static constexpr const char* ATLAS = "ui_title";
    // The widest measured notice a field takes whole.
    static constexpr double NOTICE_MAX_WIDTH = 2048;
    // The idle job runs every 10 ticks of 100 ms.
    static constexpr int IDLE_TICKS = 10;

    NoticeUI();
    ~NoticeUI() override;

    static const data::PageClass& pageClass();

    // Queues a broadcast notice and starts the strip if it is idle and built.
    void addNotice(Message msg);
    void dispose() override;

    bool isStart() const { return _isStart; }
    std::size_t queued() const { return _notices.size(); }
    engine::display::TextField* txt1() const;
    engine::display::TextField* txt2() const;
    // The measured widths the fields move by.
    double width1() const { return _w1; }
    double width2() const { return _w2; }
    float bgWidth() const { return _bgWidth; }
    // The gap between two notices and how far they move each frame.
    float noticeGap() const { return _gap; }
    float speed() const { return _speed; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void start();
    void onFrame();
    // Takes the head of the queue into the field (cutting it when too wide); returns the
    // record taken, or null when the queue was empty and the field took "".
    Message take(engine::display::TextField& field, double& width);
    void takeBehind(engine::display::TextField& field, double& width, const engine::display::TextField& other,
                    double otherWidth);
    void step(engine::display::TextField& field, double& width, const engine::display::TextField& other,
              double otherWidth);

    std::deque<Message> _notices;
    engine::core::NodeRef<engine::display::TextField> _txt1;
    engine::core::NodeRef<engine::display::TextField> _txt2;
    double _w1 = 0;
    double _w2 = 0;
    float _bgWidth = 0;
    float _gap = 0;
    float _speed = 0;
    bool _isStart = false;
    engine::core::Connection _frame;
    engine::core::Subscriptions _subscriptions;
    engine::core::Connection _idleJob;
};

}  // namespace client::ui::displays::pop
