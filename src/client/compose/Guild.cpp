// The guild: the guild page "0506" (from level 15, under the shared top bar, new on every visit)
// with its found-or-join panel and hub, the founding and notice windows it opens, and the join
// and search page "0507" with the guild detail window, the member page "0510" with its
// appointment window; and the chat page "0110" with its compose and loudspeaker windows. Its
// managers are the guild's (FamilyDataManager) and the chat's (MessageDataManager); the guild
// module's replies come through its listener ModBanghui, the chat's through the core's ModMessage.
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModBanghui.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/BanghuiProcessor.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/MessageDataManager.h"
#include "client/ui/displays/chat/ChatPage.h"
#include "client/ui/displays/family/FamilyJoinPage.h"
#include "client/ui/displays/family/FamilyMemberPage.h"
#include "client/ui/displays/family/FamilyPage.h"
#include "client/ui/displays/title/TitleInfoUI.h"

namespace client::compose {

void registerGuild(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using ui::data::KLUiType;
    using ui::displays::family::FamilyPage;
    using ui::kit::PageSpec;

    feature.manager<ui::data::FamilyDataManager>();
    feature.manager<ui::data::MessageDataManager>();
    feature.mod<game::mod::ModBanghui, &net::client::KLClient::modBanghui>();
    // The page lies at the bottom of the main board, below the top bar that is already there.
    const ui::data::UiTypeRegistration guildPage{
        .index = 0, .isCache = false, .level = 15, .name = KLUiType::FAMILY_PAGE_NAME};
    feature.page(PageSpec::of<FamilyPage>(KLUiType::FAMILY_PAGE, guildPage));
    auto bar = guildPage;
    bar.index.reset();
    bar.isCache = true;
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::FAMILY_PAGE, bar));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_OPEN, FamilyPage>("FamilyPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_CHANGE_NOTICE_RES, FamilyPage>("FamilyPage"));

    using ui::displays::family::FamilyJoinPage;
    feature.page(PageSpec::of<FamilyJoinPage>(KLUiType::FAMILY_JOIN_PAGE, {.isCache = false}));
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::FAMILY_JOIN_PAGE, {.isCache = true}));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_RANK_LIST, FamilyJoinPage>("FamilyJoinPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_JOIN_SEARCH_RES, FamilyJoinPage>("FamilyJoinPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_APPLY_RES, FamilyJoinPage>("FamilyJoinPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_DETAIL, FamilyJoinPage>("FamilyJoinPage"));

    using ui::displays::family::FamilyMemberPage;
    feature.page(PageSpec::of<FamilyMemberPage>(KLUiType::FAMILY_MEMBER_PAGE, {.isCache = false}));
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::FAMILY_MEMBER_PAGE, {.isCache = true}));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_MEMBER, FamilyMemberPage>("FamilyMemberPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_MEMBER_RES, FamilyMemberPage>("FamilyMemberPage"));

    using ui::displays::chat::ChatPage;
    feature.page(PageSpec::of<ChatPage>(KLUiType::CHAT_PAGE, {.isCache = false}));
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::CHAT_PAGE, {.isCache = true}));
    feature.key(UiKeyRegistry::row<ClientDataType::CHAT_ITEM, ChatPage>("ChatPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::CHAT_LIST, ChatPage>("ChatPage"));
}

}  // namespace client::compose
