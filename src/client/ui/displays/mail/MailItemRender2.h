#pragma once

#include <string>

#include "client/ui/data/MailDataManager.h"

namespace client::net::data::mail {
class MailItem;
}  // namespace client::net::data::mail
namespace client::ui::kit {
class Cell;
template <class Record>
class List;
}  // namespace client::ui::kit

namespace client::ui::displays::mail {

// One row of the mail page: the sender's name, the mail's text, its age, and the buttons and
// label its type and status call for. The row itself takes no taps.
class MailItemRender2 {
public:
    static constexpr float ROW_HEIGHT = 160;
    static constexpr const char* CLAIMED = "已领取";
    static constexpr const char* ACCEPTED = "已同意";
    static constexpr const char* REFUSED = "已拒绝";
    // After the sender's name, in a friend request.
    static constexpr const char* INVITATION = "邀请本战船结为好友，一同扬帆远航，驶向传说中的宝藏之岛！";

    // A row of the list: the mail, and whether its arena or fight-back button was used (it then
    // hides until the rows are made anew).
    struct Row {
        data::MailDataManager::MailRef ref;
        bool used = false;
    };
    // What a mail's row offers.
    enum class Action { NONE, ARENA, FIGHT_BACK, MESSAGE, CLAIM, ANSWER };
    struct Look {
        std::string text;
        Action action = Action::NONE;
        std::string label;
    };
    static Look lookOf(const net::data::mail::MailItem& mail);

    static void fill(kit::Cell& cell, kit::List<Row>& list, const Row& row);
};

}  // namespace client::ui::displays::mail
