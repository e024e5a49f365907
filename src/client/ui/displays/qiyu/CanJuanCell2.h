#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/TouchTap.h"
#include "client/ui/data/qiyu/ActivityEntry.h"
#include "client/ui/kit/HubCell.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::net::data::canjuan {
class CanjuanSkill;
}
namespace client::ui::kit {
class CountBadge;
}
namespace engine::display {
class TextField;
}

namespace client::ui::displays::qiyu {

// One fragment cell of page "09": up to six fragment skills of the fragment bag, three across
// and two down over the fragment sea. Each skill's block shows its icon (a tap opens the
// fragment panel), its name, the kinds of piece owned out of those needed, the copies merged,
// and a button that robs (the holder list "0401") while kinds are missing and merges once every
// kind is held. A single skill's push changes that skill's block only.
class CanJuanCell2 : public kit::HubCell {
public:
    using SkillRow = data::canjuan::CanJuanSkillEntry;
    static constexpr const char* ATLAS = "ui_canjuan2";
    static constexpr int COLUMNS = 3;
    static constexpr float COLUMN_GAP = 180;
    static constexpr float ROW_GAP = 283;
    static constexpr float TOP_BAND = 120;

    // The kinds of piece of a skill that are held: entries with a count above 0.
    static int ownedKinds(const SkillRow& row);
    // The fragment line of a block, "owned/needed".
    static std::string fragmentLine(const SkillRow& row);

    // A skill's block.
    class SuiPianCell : public engine::display::Sprite {
    public:
        SuiPianCell(kit::Builder::Atlas cellAtlas, SkillRow row, int poolId);
        ~SuiPianCell() override;

        const SkillRow& data() const { return _data; }
        // The skill's counts as a push gives them.
        void updateView(const net::data::canjuan::CanjuanSkill& skill);
        // The icons have loaded: the block is drawn again as a cached picture.
        void updateHeader();
        bool merges() const { return ownedKinds(_data) >= _data.canjuanType; }
        components::KLButton* button() const { return _button.get(); }
        engine::display::DisplayObject* icon() const { return _icon.get(); }
        engine::display::TextField* line() const { return _line.get(); }
        // The copies badge's number; -1 with no badge.
        int badgeCount() const;
        // The icon's tap: the fragment panel of the skill.
        void openPanel() const;
        void dispose() override;

    private:
        void draw();
        void drawButton();
        void onQiangDuoHandler();
        void onHeChengHandler();

        kit::Builder::Atlas _atlas;
        SkillRow _data;
        int _poolId;
        components::TouchTap _tap{10, 1e9F};
        engine::core::NodeRef<engine::display::DisplayObject> _icon;
        engine::core::NodeRef<engine::display::TextField> _line;
        engine::core::NodeRef<kit::CountBadge> _badge;
        engine::core::NodeRef<components::KLButton> _button;
        engine::core::Subscriptions _subscriptions;
        engine::core::Subscriptions _buttonSubscriptions;
    };

    explicit CanJuanCell2(const data::qiyu::ActivityEntry& entry);
    ~CanJuanCell2() override;

    // A single skill's push (routed with no key): the block of that skill takes it.
    void setData(std::string_view key, const croe::UiData& value) override;
    // A new slice of the bag for the cell's place: drawn again.
    void updateData(const data::qiyu::ActivityEntry& entry);

    const std::vector<SkillRow>& skills() const { return _skills; }
    std::vector<SuiPianCell*> blocks() const;
    void dispose() override;

protected:
    void drawUI() override;
    void onStrip() override;

private:
    std::vector<SkillRow> _skills;
    std::vector<engine::core::NodeRef<SuiPianCell>> _blocks;
    ::client::common::image::ResTexturePool::Handle _pool;
};

}  // namespace client::ui::displays::qiyu
