// The mail and the friends: the friends manager (the social lists the friend module's replies
// edit) and the mailbox's manager with the two modules' listeners, the mail page "0107" under
// the shared top bar, the friends page "0109", the keys they take, and the window of a player
// of the arena lists. The leave-a-message window comes with the guild hub.
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModFriend.h"
#include "client/game/mod/ModMail.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/FriendProcessor.h"
#include "client/net/client/handlers/MailProcessor.h"
#include "client/ui/data/EnYuanDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/MailDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/friend/EnYuanPage.h"
#include "client/ui/displays/mail/MailPage.h"
#include "client/ui/displays/pk/FriendInviteView.h"
#include "client/ui/displays/title/TitleInfoUI.h"

namespace client::compose {

void registerMailAndFriends(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using game::dataCenter::WindowTable;
    using ui::data::EnYuanDataManager;
    using ui::data::KLUiType;
    using ui::data::MailDataManager;
    using ui::displays::friends::EnYuanPage;
    using ui::displays::mail::MailPage;
    using ui::displays::pk::FriendInviteView;
    using ui::kit::PageSpec;

    feature.manager<EnYuanDataManager>();
    feature.manager<MailDataManager>();
    feature.mod<game::mod::ModFriend, &net::client::KLClient::modFriend>();
    feature.mod<game::mod::ModMail, &net::client::KLClient::modMail>();
    feature.page(PageSpec::of<MailPage>(KLUiType::MAIL_PAGE, {.isCache = false}));
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::MAIL_PAGE, {.isCache = true}));
    feature.key(UiKeyRegistry::row<ClientDataType::MAIL_DATA, MailPage>("MailPage"));
    feature.key(UiKeyRegistry::row<MailDataManager::MAIL_UNDONE, MailPage>("MailPage"));
    feature.page(PageSpec::of<EnYuanPage>(KLUiType::ENYUAN_PAGE, {.isCache = false}));
    feature.key(UiKeyRegistry::row<ClientDataType::FEIRND_DATA, EnYuanPage>("EnYuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::ENRMY_DATA, EnYuanPage>("EnYuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::ATTENTION_DATA, EnYuanPage>("EnYuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::ADD_FRIEND_DATA, EnYuanPage>("EnYuanPage"));
    feature.window(WindowTable::row<ui::data::PkDataManager::PLAYER_WINDOW, FriendInviteView>("FriendInviteView"));
}

}  // namespace client::compose
