#pragma once

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/displays/login/ChannelList.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::displays::login {

class ChannelButton;

// The server list that the login screen shows once the account service has accepted the
// player: the servers entered recently, then every server, two buttons a row in a vertically
// scrolling frame. A tap on a server makes it the session's server and enters it.
class SelectetChanelPage : public components::VJBaseControl {
public:
    static constexpr const char* ATLAS = "ui_chanel";
    static constexpr float WIDTH = 588;
    static constexpr float HEIGHT = 628;

    explicit SelectetChanelPage(engine::codec::Json channelData);
    ~SelectetChanelPage() override;

    // The fixed size, whatever the list holds.
    float cWidth() const override;
    float cHeight() const override;
    void dispose() override;

    const engine::codec::Json& channelData() const { return _channelData; }
    // The buttons in list order: the recent section first.
    std::vector<ChannelButton*> buttons() const;
    engine::ui::ScrollContainer* scroller() const { return _scroller.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    // Takes a tap on a server unless a login started here is still waiting for its answer.
    bool touchBtnHandler(const engine::codec::Json& entry);
    float addSection(const char* header, const std::vector<ChannelList::Entry>& entries, float top);

    engine::codec::Json _channelData;
    // Set by a taken tap; the login waits for its answer while the busy overlay is up.
    bool _entering = false;
    engine::core::NodeRef<engine::ui::ScrollContainer> _scroller;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::login
