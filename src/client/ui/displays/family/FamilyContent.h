#pragma once

#include "engine/display/TextField.h"
#include "client/ui/components/KLButton.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::net::data::banghui {
class BanghuiOpenInfo;
}
namespace client::ui::components {
class KLButton;
}
namespace engine::display {
class TextField;
}

namespace client::ui::displays::family {

// The guild hub: the guild's name and level, its members, experience and notice (the leader
// taps the notice to change it), a button for each guild feature, and its latest events in two
// columns, the texts on the left and their ages on the right. As tall as its events need: the
// page scrolls it as a whole. Built from one open reply and not updated afterwards, but for the
// notice line.
class FamilyContent : public engine::display::Sprite {
public:
    static constexpr const char* NO_NOTICE = "盟主看起来很懒，什么公告也没有发！";
    static constexpr const char* NOTICE = "联盟公告：";
    static constexpr const char* CLOSED = "暂未开放敬请期待";
    static constexpr std::size_t SHOWN_EVENTS = 14;
    static constexpr float WIDTH = 640;
    static constexpr float EVENT_ROW = 40;
    // The event box holds at least this many lines, so that few events still show a box.
    static constexpr std::size_t EVENT_BOX_LINES = 4;

    enum Feature { STAGE_CHALLENGE, CONSTRUCTION, WAR, CAIQUAN, MANAGEMENT, MEMBERS, CHAT, RANKING, SPOILS };

    FamilyContent(std::shared_ptr<const net::data::banghui::BanghuiOpenInfo> info, kit::Builder::Atlas atlas);
    ~FamilyContent() override;

    // The notice line shows the notice the player sent last.
    void updateNotice();
    // What a feature's button does (its gate, then its page); the button calls it.
    void press(Feature feature);

    const net::data::banghui::BanghuiOpenInfo& info() const { return *_info; }
    components::KLButton* button(Feature feature) const;
    engine::display::TextField* noticeLine() const { return _notice.get(); }
    engine::display::DisplayObject* infoBox() const { return _infoBox.get(); }
    // Whether a tap on the info box opens the notice window (the leader's hub only).
    bool noticeEditable() const;
    void openNoticeWindow();
    // The event box's columns: one line per event shown, each ending in a line break.
    engine::display::TextField* eventTexts() const { return _eventTexts.get(); }
    engine::display::TextField* eventAges() const { return _eventAges.get(); }
    // How tall the hub is laid out, in design pixels.
    float height() const { return _height; }

    // An event text split at its age mark: the event, and its age (empty without a mark).
    static std::pair<std::string, std::string> splitEvent(const std::string& text);

    // One event row: the event on the left, its age on the right; `zhanji` rows (inside a
    // window) in dark brown, the others near white.
    static void FamilyEventsInfoRender(kit::Cell& cell, const data::FamilyDataManager::EventRow& row);

private:
    std::shared_ptr<const net::data::banghui::BanghuiOpenInfo> _info;
    std::vector<std::pair<Feature, engine::core::NodeRef<components::KLButton>>> _buttons;
    engine::core::NodeRef<engine::display::TextField> _notice;
    engine::core::NodeRef<engine::display::DisplayObject> _infoBox;
    engine::core::NodeRef<engine::display::TextField> _eventTexts;
    engine::core::NodeRef<engine::display::TextField> _eventAges;
    float _height = 0;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
