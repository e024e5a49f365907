#pragma once

#include <optional>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/displays/UIWindow.h"
#include "client/common/dat/rows/QuestTalkRow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace engine::display {
class DisplayObject;
class Sprite;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::war {

// A chapter's story talk: a dialogue box at the bottom of the screen with the speaker's name
// and line and the speaker's portrait standing on it. The two speakers are the player's side
// (the first member of the line-up) and the first other face the talk names. Each tap shows
// the next line; after the last the view closes and the next queued window shows.
class JuQingView : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_juqing";
    static constexpr const char* NO_TEAM_NOTICE = "角色数据错误";
    static constexpr int OTHER_LOOKUP = 50;

    explicit JuQingView(int talkId);
    ~JuQingView() override;

    void initUI() override;

protected:
    void initialize() override;

public:
    // Shows that line, or closes the view when the talk has none.
    void showDialog(int index);
    float cWidth() const override;
    float cHeight() const override;

    int index() const { return _index; }
    int talkId() const { return _talkId; }
    // Whether the view can open (it found the player's side).
    bool ready() const { return _ready; }
    engine::display::TextField* nameField() const { return _name.get(); }
    engine::display::TextField* lineField() const { return _line.get(); }
    // The portrait in the box now: the player's, the other speaker's, or none.
    bool showsPlayer() const;
    bool showsOther() const;

private:
    void placePortraits();
    const ::client::common::dat::QuestTalkLine* line(int index) const;

    int _talkId;
    std::optional<::client::common::dat::QuestTalkRow> _talk;
    int _index = 0;
    bool _ready = false;
    bool _portraitsLoaded = false;
    std::string _playerName;
    std::string _otherName;
    engine::core::NodeRef<engine::display::DisplayObject> _playerFace;
    engine::core::NodeRef<engine::display::DisplayObject> _otherFace;
    engine::core::NodeRef<engine::display::Sprite> _portraits;
    engine::core::NodeRef<engine::display::TextField> _name;
    engine::core::NodeRef<engine::display::TextField> _line;
    engine::core::Subscriptions _subscriptions;
    ::client::common::image::ResTexturePool::Handle _pool;
};

}  // namespace client::ui::displays::war
