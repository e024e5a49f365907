#pragma once

#include "engine/display/TextField.h"
#include "client/ui/components/KLButton.h"
#include <functional>
#include <memory>
#include <string>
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
// taps the notice to change it), a button for each guild feature, and its latest events in a
// list that scrolls. Built
// from one open reply and not updated afterwards, but for the notice line.
class FamilyContent : public engine::display::Sprite {
public:
    static constexpr const char* NO_NOTICE = "盟主看起来很懒，什么公告也没有发！";
    static constexpr const char* NOTICE = "联盟公告：";
    static constexpr const char* CLOSED = "暂未开放敬请期待";
    static constexpr std::size_t SHOWN_EVENTS = 14;
    static constexpr float WIDTH = 640;
    static constexpr float EVENT_ROW = 40;

    enum Feature { STAGE_CHALLENGE, CONSTRUCTION, WAR, CAIQUAN, MANAGEMENT, MEMBERS, CHAT, RANKING, SPOILS };

    // Builds over a box of the given height (the page's board).
    FamilyContent(std::shared_ptr<const net::data::banghui::BanghuiOpenInfo> info, kit::Builder::Atlas atlas,
                  float height);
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
    kit::List<data::FamilyDataManager::EventRow>* events() const { return _events.get(); }

    // One event row: the event on the left, its age on the right; `zhanji` rows (inside a
    // window) in dark brown, the others near white.
    static void FamilyEventsInfoRender(kit::Cell& cell, const data::FamilyDataManager::EventRow& row);

private:
    std::shared_ptr<const net::data::banghui::BanghuiOpenInfo> _info;
    std::vector<std::pair<Feature, engine::core::NodeRef<components::KLButton>>> _buttons;
    engine::core::NodeRef<engine::display::TextField> _notice;
    engine::core::NodeRef<engine::display::DisplayObject> _infoBox;
    engine::core::NodeRef<kit::List<data::FamilyDataManager::EventRow>> _events;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
