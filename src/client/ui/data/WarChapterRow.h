#pragma once

#include <string>

namespace client::ui::data {

// One row of a page of missions: the chapter page as the war manager fills it, or a dungeon's
// page as the dungeon manager fills it (its dungeon as the chapter). Its kind says which fields
// count. On the chapter page (WarDataManager::ROW_*) a mission has all but canEat and talkId;
// the meal has its chapter, picture, text and canEat; the story-and-next row has its chapter
// and the story's talk. On a dungeon's page (FBDataManager::ROW_*) a mission has all but canEat
// and talkId; the description has its picture and text, the return row its picture.
struct WarChapterRow {
    int state = 0;
    int chapter = 0;
    // The mission's index in its chapter; -1 for the rows that are no mission.
    int id = -1;
    // The mission's name, the meal's text or the dungeon's description.
    std::string title;
    std::string missionDesc;
    // The row's background picture; none for the story row.
    std::string bg;
    long long mobid = 0;
    int poolid = 0;
    // 0 for a plain mission, 1 and 2 for the bosses.
    int bossLevel = 0;
    // The day's challenges: allowed and used.
    int challenge = 0;
    int challengeTimes = 0;
    int adviceLevel = 0;
    int tili = 0;
    // 0 to 3 stars won; -1 for the next mission, not fought yet.
    int star = 0;
    // Today's resets of the challenges.
    int refreshCount = 0;
    // The meal: whether every mission of the chapter has three stars.
    bool canEat = false;
    // The story row: the chapter's story talk.
    int talkId = 0;

    bool operator==(const WarChapterRow&) const = default;
};

}  // namespace client::ui::data
