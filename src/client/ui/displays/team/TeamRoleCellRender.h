#pragma once

#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLayerPageListRender.h"
#include "client/ui/components/TeamRoleView.h"
#include "engine/display/Image.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/ui/data/crew/TileEntry.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/PageTimer.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class Image;
class Sprite;
class TextureAtlas;
}  // namespace engine::display
namespace engine::ui {
class Button;
}  // namespace engine::ui
namespace client::ui::components {
class EquipCell;
class KLIconLabel;
class TeamRoleView;
}  // namespace client::ui::components
namespace client::ui::displays::renDao {
class RenDaoCell;
}

namespace client::ui::displays::team {

// One page of a line-up's paged scroller: one line-up slot. A member shows its figure, its four
// attribute totals and either the member view (skill and equipment slots, bonds) or the shell
// view (shell slots opening by member level, the shells' summed bonuses). An open slot shows the
// empty-slot picture that leads to the crew picker. Made with own = false it is read-only, the
// page of another player's line-up.
class TeamRoleCellRender : public components::KLLayerPageListRender {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    static constexpr int SKILL4_TEAM_LEVEL_LIMITED = 15;
    static constexpr int SKILL4_MEMBER_LEVEL_LIMITED = 40;
    static constexpr int SHELL_SLOTS = 6;
    static constexpr int SHELL_SLOTS_RD8 = 8;
    static constexpr const char* SKILL4_NOTICE = "船员闭关修炼一次后，将开启第四个技能栏。是否前往？";
    static constexpr float PAGE_HEIGHT = 700;

    TeamRoleCellRender(data::crew::TileEntry entry, Atlas atlas, int poolId, bool own = true);
    ~TeamRoleCellRender() override;

    // Refills the page with the entry (builds it first when it was never built).
    void setData(const data::crew::TileEntry& entry);
    void updateData(const data::crew::TileEntry& entry, bool refresh);
    // true: the member view; false: the shell view.
    void switchViewNow(bool memberView);
    void createUIWidthData() override;
    void removeDisExceptData() override;

    // The open level of a shell slot.
    static int shellOpenLevel(int position) { return 50 + 15 * position; }
    // The height of one row of bond labels for that many bonds.
    static int bondRowHeight(int bonds);
    // The summed bonus of each attribute key over the shells in open slots, keys in the order
    // first met by slot position.
    struct ShellBonus {
        std::string key;
        long long total = 0;
        bool operator==(const ShellBonus&) const = default;
    };
    static std::vector<ShellBonus> shellBonuses(const std::vector<net::data::spirit::SpiritData>& spirits,
                                                int memberLevel, int slots);

    // What the page shows, for the screen's tests.
    const data::crew::TileEntry& entry() const { return _entry; }
    bool memberViewShown() const { return _memberView; }
    components::EquipCell* slotCell(int index) const;
    renDao::RenDaoCell* shellSlot(int position) const;
    int shellSlotCount() const { return static_cast<int>(_shells.size()); }
    components::TeamRoleView* figure() const { return _figure.get(); }
    engine::display::Image* emptyPicture() const { return _noBody.get(); }
    std::vector<std::string> bondTexts() const;
    std::vector<std::uint32_t> bondColours() const;
    std::vector<std::string> attributeTexts() const;
    std::vector<std::string> shellBonusTexts() const;
    engine::ui::Button* shellButton() const { return _shellButton.get(); }
    engine::ui::Button* memberButton() const { return _memberButton.get(); }

protected:
    void onTouch(engine::display::TouchEvent& event) override;

private:
    void build();
    void fill();
    void clear();
    void fillMember();
    void fillBonds();
    kit::Box memberArea() const;
    void sealShells(int level);
    void showShellBonuses();
    bool fourthSlotOpen() const;
    void onViewButton();
    void tapSkill(int cellIndex, int slot);
    void tapEquip(int slot);
    void tapShell(int position);
    void tutorialCheck();

    data::crew::TileEntry _entry;
    Atlas _atlas;
    int _poolId;
    bool _own;
    bool _built = false;
    float _pageWidth = 640;
    bool _memberView = true;
    std::vector<engine::core::NodeRef<components::EquipCell>> _cells;
    std::vector<engine::core::NodeRef<renDao::RenDaoCell>> _shells;
    engine::core::NodeRef<components::TeamRoleView> _figure;
    engine::core::NodeRef<engine::display::DisplayObject> _name;
    engine::core::NodeRef<engine::display::Image> _noBody;
    engine::core::NodeRef<engine::display::Sprite> _bondArea;
    engine::core::NodeRef<engine::display::Image> _bondIcon;
    std::vector<engine::core::NodeRef<components::KLIconLabel>> _bonds;
    std::vector<engine::core::NodeRef<components::KLIconLabel>> _attrs;
    engine::core::NodeRef<engine::display::Sprite> _shellBonusArea;
    std::vector<engine::core::NodeRef<components::KLIconLabel>> _shellBonuses;
    engine::core::NodeRef<engine::ui::Button> _shellButton;
    engine::core::NodeRef<engine::ui::Button> _memberButton;
    kit::PageTimer _tutorial;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
