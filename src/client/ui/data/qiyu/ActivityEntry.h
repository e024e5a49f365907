#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/data/canjuan/CanJuanSkillEntry.h"

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display
namespace client::net::data::huodong {
class ContinuousLoginQueryResult;
class Zhidian;
}  // namespace client::net::data::huodong

namespace client::ui::data::qiyu {

// The kind of cell an activity hub page makes for an entry.
enum class ActivityPage {
    LA_MIAN,
    CONTINUOUS_LANDING,
    CONSUME_REBATE,
    ZHAO_CAI,
    TAN_BAO,
    INV_PRIZE,
    MONTH_CARD,
    LANG_HUN_FU_DI,
    LEVEL_PRIZE,
    CAI_QUAN,
    XU_YUAN,
    CAN_BAI,
    KAO_ROU,
    XIU_LIAN,
    ZHI_DIAN,
    // The battle-activities page's kinds.
    DRUSK,
    XUE_ZHAN,
    CAN_JUAN,
};

// One running activity of an activity hub page ("04" or "09"), made fresh by every list: the
// UI data key that names it, its icon and caption pictures in the header atlas, the kind of
// cell that shows it, and what goes with this one entry.
struct ActivityEntry {
    std::string type;
    std::string icon;
    std::string text;
    ActivityPage page = ActivityPage::LA_MIAN;

    // A login-streak or guidance entry: its place among the entries of its kind, from 0; -1
    // for the other kinds.
    int index = -1;
    // A login-streak entry's activity.
    std::shared_ptr<const net::data::huodong::ContinuousLoginQueryResult> huodongInfo;
    // A guidance entry's guidance.
    std::shared_ptr<const net::data::huodong::Zhidian> zhiDian;
    // A skill-fragment entry of "09": the group's number and its up to six skills.
    int pageid = 0;
    std::vector<canjuan::CanJuanSkillEntry> skills;
};

// One row of the level-prize list.
struct LevelPrizeRow {
    int id = 0;
    int level = 0;
    // Gold.
    int prize = 0;
    bool geted = false;
};

// One reward of a login-streak day, as the day's object holds it, tagged with its key.
struct LoginReward {
    int index = 0;
    std::string type;
    long long id = 0;
    int count = 0;

    // The item id shown for it: -1 for gold ("yuanBao"), -2 for silver ("yinBi"), else its id.
    long long itemId() const;
};

// One day of a login-streak activity.
struct ContinuousLandingRow {
    // The day's place in the numeric order of the activity's day keys, from 1.
    int day = 0;
    std::vector<LoginReward> items;
    // The server's claim state of the day: 0 (or none sent) not yet, 1 claimable, else claimed.
    int gainState = 0;
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    int poolId = -1;
    std::string huoDongId;
};

}  // namespace client::ui::data::qiyu
