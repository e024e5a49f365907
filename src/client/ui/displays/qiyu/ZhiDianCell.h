#pragma once

#include <memory>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/kit/HubCell.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace client::net::data::huodong {
class Zhidian;
}  // namespace client::net::data::huodong
namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace engine::display {
class Sprite;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

// One master's guidance of the activity hub: the master's full-body picture with a speech
// bubble and either the countdown until the guidance ends or, once it has, the thanks view:
// the experience each line-up member gains, a thank button and a double-thank button (with
// the guidance's gift boxes). The seconds left are counted from the arrival of the guidance
// query, so they go on while the cell is stripped or its page is cached. A guidance id
// without a row of the guidance table shows no master and no gift-box count.
class ZhiDianCell : public kit::HubCell {
public:
    static constexpr const char* ATLAS = "ui2_zhidian";
    static constexpr int TICKS_PER_SECOND = 10;

    ZhiDianCell(std::shared_ptr<const net::data::huodong::Zhidian> zhiDian, int index);
    ~ZhiDianCell() override;

    // The guidance's place in the stored list when the hub gave it to the cell.
    int zhiDianIndex() const { return _index; }
    const std::shared_ptr<const net::data::huodong::Zhidian>& entry() const { return _zhiDian; }
    // A build reusing the cell: the entry and its place, shown at once when drawn.
    void setEntry(std::shared_ptr<const net::data::huodong::Zhidian> zhiDian, int index);

    // "倒计时:<font color='#ff0000'>hh:mm:ss</font>".
    static std::string countdownText(int seconds);
    static std::string countdownDesc(int exp);
    static constexpr const char* THANKS_DESC =
        "你的船员果然聪明，稍微指点一下竟然可以领会这么多东西，来确认一下成果吧。";
    // The seconds left now: the entry's time less the whole seconds since the query came.
    int secondsLeft() const;
    bool counting() const { return _tick.connected(); }
    int remaining() const { return _remaining; }
    // The master's role: 10000000 + the row's face; 0 without a row.
    int masterRole() const;

    engine::display::TextField* countdownLine() const;
    engine::display::TextField* description() const;
    components::KLButton* thankButton() const;
    components::KLButton* doubleButton() const;
    // The buttons' taps.
    void thank(int doubling);

    void addToCache() override;
    void resetCacheView() override;

protected:
    void initialize() override;
    void drawUI() override;
    void onStrip() override;

private:
    void updateView();
    void drawZhiDianView();
    void drawBaiXieView();
    void startTicks();
    void tick();

    std::shared_ptr<const net::data::huodong::Zhidian> _zhiDian;
    int _index;
    int _remaining = 0;
    kit::Builder::Box _background;
    kit::Builder::Box _bubble;
    engine::core::NodeRef<engine::display::TextField> _countdown;
    engine::core::NodeRef<engine::display::TextField> _description;
    engine::core::NodeRef<engine::display::Sprite> _master;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _thanks;
    engine::core::NodeRef<components::KLButton> _thank;
    engine::core::NodeRef<components::KLButton> _double;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::Connection _tick;
};

}  // namespace client::ui::displays::qiyu
