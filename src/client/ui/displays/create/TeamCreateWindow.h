#pragma once

#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/ICrewNamePop.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::create {

// The modal window in which the player names the crew: in creation mode after the lead
// character was chosen (a server-made random name fills it, and a friend's invitation code may
// go with it where the server allows), in rename mode from the bag's rename item with the
// current name. OK sends the create-player or the rename command.
class TeamCreateWindow : public components::KLPopupWindow, public data::ICrewNamePop {
public:
    static constexpr const char* ATLAS = "ui_create";
    static constexpr float HEIGHT = 600;
    // As many as a crew name may have on the server (the box counts UTF-16 units, so a name
    // it takes is never too long there).
    static constexpr std::size_t NAME_MAX_CHARS = 7;

    explicit TeamCreateWindow(bool isRename = false);
    ~TeamCreateWindow() override;

    void configUI() override;
    // A proposed name from the server; it fills the input once the window is built.
    void onRandName(const std::string& name) override;
    void close() override;
    bool closed() const override;

    bool isRename() const { return _isRename; }
    engine::ui::TextInput* nameInput() const { return _input.get(); }
    // Null without the invitation row.
    engine::ui::TextInput* codeInput() const { return _codeinput.get(); }
    components::KLButton* randomButton() const { return _randBtn.get(); }
    components::KLButton* okButton() const { return _createBtn.get(); }

protected:
    void initialize() override;

private:
    void requestRandomName();
    void createHandler();
    static std::string currentName();

    bool _isRename;
    engine::core::NodeRef<engine::ui::TextInput> _input;
    engine::core::NodeRef<engine::ui::TextInput> _codeinput;
    engine::core::NodeRef<components::KLButton> _randBtn;
    engine::core::NodeRef<components::KLButton> _createBtn;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::create
