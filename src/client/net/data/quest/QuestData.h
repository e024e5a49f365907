#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/quest/QuestChapter.h"

namespace client::net::data::quest {

// The mission map (module 4, action 1).
class QuestData : public ProtoObj {
public:
    RECORD(QuestData);
    // Seconds left of the quick-battle cool-down.
    FIELD(int, cd, 0);
    // The chapters reached; chapter n is at index n - 1.
    FIELD(ArrayObj<QuestChapter>, chapters);

    // Chapter n (from 1), or null when it is not in the list.
    const QuestChapter* chapter(int number) const { return chapters.at(static_cast<std::int64_t>(number) - 1); }
    QuestChapter* chapter(int number) { return chapters.at(static_cast<std::int64_t>(number) - 1); }
};

}  // namespace client::net::data::quest
