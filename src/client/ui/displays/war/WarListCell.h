#pragma once

#include <memory>

#include "client/ui/data/WarChapterRow.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"
#include "client/ui/components/KLButton.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display
namespace engine::ui {
class ScrollContainer;
}
namespace client::ui::kit {
class Builder;
}

namespace client::ui::displays::war {

// One row of the chapter page, by the row's state: a mission (the enemy's head, its name, its
// stars and the fight button; expanded by the page into a panel with the cost, the suggested
// level, today's challenges, the rewards and drops and the quick-battle controls with their
// cool-down), the chapter meal (a ham and its eat button), or the story and next-chapter
// buttons, which the page acts on by their names. The cell carries out its own buttons.
class WarListCell : public engine::display::Sprite {
public:
    using Row = data::WarChapterRow;
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    static constexpr float MISSION_HEIGHT = 136;
    static constexpr int SUZHAN_LEVEL = 6;
    static constexpr int MAX_SUZHAN = 10;
    static constexpr int CLEAR_CD_VIP = 6;
    static constexpr const char* STORY_BUTTON = "story";
    static constexpr const char* NEXT_BUTTON = "goon";
    static constexpr const char* NO_RESET_NOTICE = "今日重置次数已达上限";
    static constexpr const char* NO_SUZHAN_NOTICE = "挑战次数已满或体力不足";
    static constexpr const char* CLEAR_CD_VIP_NOTICE = "VIP6可以花费元宝消除冷却时间";

    explicit WarListCell(Atlas atlas);
    ~WarListCell() override;

    // Shows a row; the row the cell holds already changes nothing.
    void setData(const Row& row);
    const Row& data() const { return _row; }
    void setOwner(engine::ui::ScrollContainer* owner);
    bool isSelected() const { return _selected; }
    // Expands or collapses a mission (the locked preview and the other kinds show no panel).
    void setSelected(bool selected);
    // The quick-battle controls for a cool-down of that many seconds.
    void updateSuZhan(int seconds);
    void dispose() override;

    int state() const;
    int missionId() const;
    // The quick-battle count: the challenges left (at most 10) or the stamina, the smaller.
    static int suZhanCount(const Row& row);
    // The gold to clear a cool-down: its minutes, rounded up.
    static int clearCdPrice(int seconds);
    // "mm:ss" of a cool-down (hours are not shown).
    static std::string cdText(int seconds);

    components::KLButton* mainButton() const { return _main.get(); }
    components::KLButton* suZhanButton() const { return _suZhan.get(); }
    components::KLButton* clearCdButton() const { return _clearCd.get(); }
    engine::display::TextField* suZhanLabel() const { return _suZhanLabel.get(); }
    engine::display::TextField* challengeText() const { return _challengeText.get(); }
    engine::display::DisplayObject* panel() const { return _panel.get(); }
    int starCount() const { return _stars; }

private:
    void rebuild();
    void buildMission(const kit::Builder& row);
    void buildMeal(const kit::Builder& row);
    void buildStory(const kit::Builder& row);
    void buildPanel(const kit::Builder& cell);
    void buildSuZhan(const kit::Builder& panel);
    void showReady();
    void tick();
    void relayout();
    void offerGuide();

    void onFight();
    void onEat();
    void onSuZhan();
    void onClearCd();

    Row _row;
    Atlas _atlas;
    engine::core::NodeRef<engine::ui::ScrollContainer> _owner;
    bool _selected = false;
    int _stars = 0;
    engine::core::NodeRef<engine::display::Image> _bg;
    engine::core::NodeRef<components::KLButton> _main;
    engine::core::NodeRef<components::KLButton> _suZhan;
    engine::core::NodeRef<components::KLButton> _clearCd;
    engine::core::NodeRef<engine::display::TextField> _suZhanLabel;
    engine::core::NodeRef<engine::display::TextField> _challengeText;
    engine::core::NodeRef<engine::display::DisplayObject> _panel;
    double _remaining = 0;
    int _lastTick = 0;
    engine::core::Connection _countdown;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::war
