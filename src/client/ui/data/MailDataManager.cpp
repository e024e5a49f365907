/*
 * Edits the stored mailbox ahead of the server and picks the rows of the mail tabs. mailsOfTab
 * turns the box into MailRefs, and a ref is what a claim, an acceptance or a refusal takes. Those
 * three look the mail up anew, check its type and status, get a client, change the status and then
 * send, with an undo function for a post that is given up. The refs share the box with its other
 * holders, so an edit shows wherever the box is read.
 */
#include "client/ui/data/MailDataManager.h"

#include <algorithm>
#include <functional>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/FriendProcessor.h"
#include "client/net/client/handlers/MailProcessor.h"
#include "client/net/data/mail/MailItem.h"
#include "client/net/data/mail/MailList.h"
#include "client/net/data/mail/MailType.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/EnYuanDataManager.h"

namespace client::ui::data {

namespace {

using net::data::mail::MailItem;
using net::data::mail::MailList;
using net::data::mail::MailType;

// What a status number means depends on the mail's type: 1 is a prize to claim on a system mail
// but an accepted friend request, so claimable and waitingRequest test the type as well.
constexpr int PRIZE_TO_CLAIM = 1;
constexpr int PRIZE_CLAIMED = 2;
constexpr int REQUEST_WAITING = 0;
constexpr int REQUEST_ACCEPTED = 1;
constexpr int REQUEST_REFUSED = 2;

bool claimable(const MailItem& mail) { return mail.type == MailType::SYSTEM && mail.status == PRIZE_TO_CLAIM; }

MailItem* waitingRequest(const MailDataManager::MailRef& ref) {
    MailItem* mail = ref.mail();
    return mail && mail->type == MailType::FRIEND_REQUEST && mail->status == REQUEST_WAITING ? mail : nullptr;
}

// The mail's status goes back from `shown` to `before` when its post is given up (unless the
// mail changed meanwhile), and the mail page hears of it.
std::function<void()> undoing(const MailDataManager::MailRef& ref, int shown, int before) {
    // Captures the ref, not the mail's address: the box may have grown by then, and the ref finds
    // the same mail again while keeping the box alive.
    return [ref, shown, before] {
        MailItem* mail = ref.mail();
        if (!mail || mail->status != shown) return;
        mail->status = before;
        croe::GameHandle::getInstance().sendDataToUI(MailDataManager::MAIL_UNDONE, ref.box);
    };
}

}  // namespace

MailItem* MailDataManager::MailRef::mail() const {
    if (!box) return nullptr;
    auto& mails = box->mails.value();
    if (fromEnd >= mails.size()) return nullptr;
    // With 5 mails, fromEnd 1 is index 3; after two more arrive in front it is index 5, the same
    // mail. The bounds check above keeps the subtraction from wrapping.
    return &mails[mails.size() - 1 - fromEnd];
}

void MailDataManager::requestQueryMails() {
    if (auto* client = commandClient("mailbox")) client->modMail().requestQueryMails();
}

void MailDataManager::requestSendMail(int serverId, int playerId, const std::string& content) {
    if (auto* client = commandClient("message")) client->modMail().requestSendMail(serverId, playerId, content);
}

bool MailDataManager::claimPrize(const MailRef& ref) {
    MailItem* mail = ref.mail();
    if (!mail || !claimable(*mail)) return false;
    // The client is fetched before the status changes, so without one the mail stays claimable and
    // there is nothing to undo.
    net::client::KLClient* client = commandClient("mail prize");
    if (!client) return false;
    mail->status = PRIZE_CLAIMED;
    client->modMail().requestQueryPrize(mail->serverid, mail->playerid, undoing(ref, PRIZE_CLAIMED, PRIZE_TO_CLAIM));
    return true;
}

bool MailDataManager::acceptFriend(const MailRef& ref) {
    MailItem* mail = waitingRequest(ref);
    // No client is asked for unless the mail is a waiting request, so one null check covers both
    // failures.
    net::client::KLClient* client = mail ? commandClient("friend request acceptance") : nullptr;
    if (!client) return false;
    mail->status = REQUEST_ACCEPTED;
    client->modFriend().requestAddFriendConfirm(mail->serverid, mail->playerid,
                                                undoing(ref, REQUEST_ACCEPTED, REQUEST_WAITING));
    return true;
}

bool MailDataManager::rejectFriend(const MailRef& ref) {
    MailItem* mail = waitingRequest(ref);
    net::client::KLClient* client = mail ? commandClient("friend request refusal") : nullptr;
    if (!client) return false;
    mail->status = REQUEST_REFUSED;
    client->modFriend().requestAddFriendReject(mail->serverid, mail->playerid,
                                               undoing(ref, REQUEST_REFUSED, REQUEST_WAITING));
    return true;
}

void MailDataManager::fightBack(const MailRef& ref) {
    const MailItem* mail = ref.mail();
    if (!mail) return;
    croe::GameHandle::getInstance().data().manager<EnYuanDataManager>().requestFightBack(mail->serverid, mail->playerid,
                                                                                         MAIL_PAGE);
}

// A mail whose type no case names shows under ALL only, and an unknown tab shows nothing.
bool MailDataManager::inTab(const MailItem& mail, int tab) {
    switch (tab) {
        case ALL:
            return true;
        case FIGHTS:
            return mail.type == MailType::FIGHT_ARENA || mail.type == MailType::FIGHT_OTHER;
        case FRIENDS:
            return mail.type == MailType::FRIEND || mail.type == MailType::FRIEND_REQUEST;
        case SYSTEM:
            return mail.type == MailType::SYSTEM;
        default:
            return false;
    }
}

std::vector<MailDataManager::MailRef> MailDataManager::mailsOfTab(const std::shared_ptr<MailList>& box, int tab) {
    std::vector<MailRef> rows;
    if (!box) return rows;
    const auto& mails = box->mails.value();
    // The cut comes before the tab filter: of 40 mails the first 30 are looked at, and a tab may
    // show fewer.
    const std::size_t looked = std::min(mails.size(), MAX_ITEM);
    // Of 40 mails, index 0 becomes fromEnd 39 and index 29 becomes 10.
    for (std::size_t i = 0; i < looked; ++i)
        if (inTab(mails[i], tab)) rows.push_back({box, mails.size() - 1 - i});
    // A prize to claim is never out of reach below the other mails.
    std::stable_partition(rows.begin(), rows.end(), [](const MailRef& row) { return claimable(*row.mail()); });
    return rows;
}

}  // namespace client::ui::data
