/*
 * Turns one mail into the row the player sees. lookOf decides from type and status alone what the
 * row says and offers, without touching the screen; fill draws that into the cell and ties the
 * action to its buttons. A button that changes something calls refill so that the cell is drawn
 * again from the current mail and row. Arena and fight-back presses are noted in the list's own
 * record, while claims and friend answers go to the mail manager, which reports whether a redraw
 * is due.
 */
#include "client/ui/displays/mail/MailItemRender2.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/mail/MailItem.h"
#include "client/net/data/mail/MailType.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/EnYuanDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::mail {

namespace {

using net::data::mail::MailItem;
using net::data::mail::MailType;
using Action = MailItemRender2::Action;

data::MailDataManager& mails() { return croe::GameHandle::getInstance().data().manager<data::MailDataManager>(); }

kit::Look red(const char* up, const char* down) {
    kit::Look look = kit::looks::red(up);
    look.downIcon = down;
    return look;
}

// Names and mail texts come from other players: never read as markup.
kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

// The row's small lines, light on the row's ground.
kit::TextStyle small() {
    kit::TextStyle style = kit::styles::rowText();
    style.color = kit::styles::rowLabel().color;
    return style;
}

void leaveMessage(const MailItem& mail) {
    GameUI::showLeaveMSGWindow(mail.serverid, mail.playerid, mail.name.value_or(""));
}

}  // namespace

// Status is read per type, so the same number differs in meaning: 1 offers a button on a lost
// fight, a claim on a system mail, and the accepted label on a friend request. A status without a
// case of its own still gives the mail's text, only without button or label.
MailItemRender2::Look MailItemRender2::lookOf(const MailItem& mail) {
    const std::string content = mail.content.value_or("");
    const auto look = [](std::string text, Action action = Action::NONE, std::string label = {}) {
        return Look{std::move(text), action, std::move(label)};
    };
    switch (mail.type) {
        // Status 0 is a fight the player's ship won, so there is nothing to answer. Any other
        // status is a loss, and only 1 still offers the button.
        case MailType::FIGHT_ARENA:
            if (mail.status == 0) return look("对方在竞技场中挑战本战船，船员们齐心协力，将对方击败。");
            return look("对方在竞技场中挑战本战船，船员们被对方击败，排名滑落至" + content + "。",
                        mail.status == 1 ? Action::ARENA : Action::NONE);
        case MailType::FIGHT_OTHER:
            if (mail.status == 0)
                return look("对方偷袭了本战船，想抢夺本战船的“" + content + "”技能碎片，船员们奋力反抗，击退对手。");
            return look("对方偷袭了本战船，想抢夺本战船的“" + content +
                            "”技能碎片，船员们奋力反抗，奈何不敌对手碎片被对方抢走。",
                        mail.status == 1 ? Action::FIGHT_BACK : Action::NONE);
        case MailType::FRIEND:
            return look(content, Action::MESSAGE);
        case MailType::SYSTEM:
            if (mail.status == 1) return look(content, Action::CLAIM);
            if (mail.status == 2) return look(content, Action::NONE, CLAIMED);
            return look(content);
        // The text is built from the sender's name, and the mail's content is not used. Once
        // answered with 1 or 2, the request trades its two answer buttons for a message button and
        // a label.
        case MailType::FRIEND_REQUEST: {
            std::string text = mail.name.value_or("") + INVITATION;
            if (mail.status == 0) return look(std::move(text), Action::ANSWER);
            if (mail.status == 1) return look(std::move(text), Action::MESSAGE, ACCEPTED);
            if (mail.status == 2) return look(std::move(text), Action::MESSAGE, REFUSED);
            return look(std::move(text));
        }
        default:
            return look({});
    }
}

void MailItemRender2::fill(kit::Cell& cell, kit::List<Row>& list, const Row& row) {
    const MailItem* mail = row.ref.mail();
    // A reference that no longer leads to a mail leaves the row without background, text or
    // buttons.
    if (!mail) return;
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    const Look look = lookOf(*mail);
    // Two lines of text end above the top of the bottom-right buttons.
    cell.text(mail->name.value_or(""), kit::area(0, 36).left(20).right(180).top(8), plain(kit::styles::rowTitle()));
    // In a row 160 high this box is 160 - 44 - 62 = 54 high.
    cell.text(look.text, kit::area().left(20).right(20).top(44).bottom(62), plain(small()));
    cell.text(mail->ageText(), kit::area(200, 30).left(20).bottom(12), small());
    if (!look.label.empty()) {
        kit::TextStyle label = kit::styles::rowTitle();
        label.hAlign = engine::display::TextField::HAlign::RIGHT;
        // The label moves left to clear a button in the corner: a claimed system mail has none and
        // uses 20, an accepted friend request has the message button and uses 160.
        const float right = look.action == Action::NONE ? 20 : 160;
        cell.text(look.label, kit::area(150, 36).right(right).bottom(14), label);
    }
    const kit::Place corner = kit::bottomRight(-15, -6);
    // The message handler keeps this copy, since it runs long after fill has returned and the mail
    // pointer is gone.
    const MailItem shown = *mail;
    const auto refill = [&cell] { cell.refill(); };
    switch (look.action) {
        case Action::NONE:
            break;
        case Action::ARENA:
            if (row.used) break;
            cell.button(red("btn_jinji_upSkin", "btn_jinji_downSkin"), corner, [&list, &row, refill] {
                // The row arrives const, so the flag is set through the list, which may no longer
                // hold the record. It must be set before refill, because the redraw reads it to
                // leave the button out.
                if (Row* held = list.edit(row)) held->used = true;
                refill();
                if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::PK_PAGE);
            });
            break;
        case Action::FIGHT_BACK:
            if (row.used) break;
            cell.button(red("btn_fanji_upSkin", "btn_fanji_downSkin"), corner, [&list, &row, refill] {
                if (Row* held = list.edit(row)) held->used = true;
                // Copied before the redraw, so the call below does not depend on the row once the
                // cell has been filled again.
                const data::MailDataManager::MailRef ref = row.ref;
                refill();
                mails().fightBack(ref);
            });
            break;
        case Action::MESSAGE:
            cell.button(red("btn_msg_upSkin", "btn_msg_downSkin"), corner, [shown] { leaveMessage(shown); });
            break;
        case Action::CLAIM:
            // The reference is captured by value here, and the cell is redrawn only when the
            // manager returns true.
            cell.button(red("btn_get", "btn_get1"), corner, [ref = row.ref, refill] {
                if (mails().claimPrize(ref)) refill();
            });
            break;
        case Action::ANSWER: {
            // Kept by reference because the reject button is placed 10 to the left of this one, so
            // accept has to be created first.
            auto& accept = cell.button(red("btn_agree_upSkin", "btn_agree_downSkin"), corner, [ref = row.ref, refill] {
                if (mails().acceptFriend(ref)) refill();
            });
            kit::Look reject = kit::looks::skinned("btn_yellow", "btn_yellow_down", "btn_reject_upSkin");
            reject.downIcon = "btn_reject_downSkin";
            cell.button(reject, kit::leftOf(accept, 10), [ref = row.ref, refill] {
                if (mails().rejectFriend(ref)) refill();
            });
            break;
        }
    }
}

}  // namespace client::ui::displays::mail
