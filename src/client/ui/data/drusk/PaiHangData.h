#pragma once

#include <memory>
#include <string>

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::data::drusk {

// One row of a world-boss ranking list: the live damage panel of the fight page, the ranking
// window and its rows. Made by DruskManager from the server's damage records.
struct PaiHangData {
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    static constexpr const char* CONTENT = "content";
    // The text row that heads the last battle's ranking, and the one that heads the summary.
    static constexpr const char* DESC = "desc";
    static constexpr const char* WORLD_BOSS_DESC = "worldBossDesc";

    // 0 for the last hit; 1, 2, 3 ... for the places in damage order.
    int index = 0;
    std::string playerName;
    int level = 0;
    int hurt = 0;
    // The ranking atlas and the digit atlas the row is drawn from; none in the live panel.
    Atlas atlas;
    Atlas numAtlas;
    std::string type = CONTENT;
    int playerid = 0;
    // 0: the row's line-up cannot be shown.
    int serverid = 0;

    bool isContent() const { return type == CONTENT; }
};

}  // namespace client::ui::data::drusk
