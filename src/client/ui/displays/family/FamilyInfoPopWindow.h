/*
 * Declares the popup that shows one guild. The shared detail handed to the constructor is kept for
 * the window's life, because configUI() fills the window from it and showLineUp() reads it again
 * when the button is pressed. The accessors give out the nodes that configUI() has made.
 */
#pragma once

#include "engine/display/TextField.h"
#include "client/ui/components/KLButton.h"
#include <memory>

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class BanghuiDetail;
}
namespace client::ui::components {
class KLButton;
}
namespace engine::display {
class TextField;
}

namespace client::ui::displays::family {

// Another guild as a player sees it: name and level, members against the level's limit, its
// notice and its members; the line-up button asks for the leader's line-up and closes.
class FamilyInfoPopWindow : public components::KLPopupWindow {
public:
    using Row = data::FamilyDataManager::InfoRow;
    static constexpr const char* ATLAS = "ui2_family_infopop";
    static constexpr const char* TITLE = "联盟信息";
    static constexpr const char* NO_LINE_UP = "该队伍无法查看阵容";
    // Characters of a member's name shown in a row; the name has a quarter of the row's width.
    static constexpr std::size_t NAME_CHARS = 4;
    static constexpr float HEIGHT = 800;
    static constexpr float ROW_HEIGHT = 40;

    // The detail must not be null: configUI() and showLineUp() read it without a test.
    explicit FamilyInfoPopWindow(std::shared_ptr<const net::data::banghui::BanghuiDetail> detail);
    ~FamilyInfoPopWindow() override;

    void configUI() override;
    void showLineUp();

    kit::List<Row>* members() const { return _members.get(); }
    engine::display::TextField* notice() const { return _notice.get(); }
    components::KLButton* lineUpButton() const { return _lineUp.get(); }

private:
    // Static because a row is drawn from the cell and the row alone, without the window's state.
    static void FamilyInfoRender(kit::Cell& cell, const Row& row);

    std::shared_ptr<const net::data::banghui::BanghuiDetail> _detail;
    engine::core::NodeRef<kit::List<Row>> _members;
    engine::core::NodeRef<engine::display::TextField> _notice;
    engine::core::NodeRef<components::KLButton> _lineUp;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
