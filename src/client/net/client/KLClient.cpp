/*
 * Builds the command client's full set of processors, one per server module, and hands them to the
 * base class, which routes reply packets to them by module. The constructor first creates the
 * processors as members and then registers raw pointers to them, so ownership stays here while the
 * base keeps only the lookup. A caller sends through a processor it reaches by an accessor, and
 * the base finds the same object again when the reply comes. The two listener functions are a
 * typed view of the single listener slot in the base.
 */
#include "client/net/client/KLClient.h"

#include "client/idea/activity/ActivityProcessor.h"
#include "client/idea/fb/protocol/FBProcessor.h"
#include "client/net/client/IKLClientListener.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/net/client/handlers/ArenaProcessor.h"
#include "client/net/client/handlers/BanghuiProcessor.h"
#include "client/net/client/handlers/BattleProcessor.h"
#include "client/net/client/handlers/CaiQuanProcessor.h"
#include "client/net/client/handlers/CanBaiProcessor.h"
#include "client/net/client/handlers/CashshopProcessor.h"
#include "client/net/client/handlers/ChengJiuProcessor.h"
#include "client/net/client/handlers/ChijiProcessor.h"
#include "client/net/client/handlers/CollectProcessor.h"
#include "client/net/client/handlers/CzHuodongProcessor.h"
#include "client/net/client/handlers/DieProcessor.h"
#include "client/net/client/handlers/EquipProcessor.h"
#include "client/net/client/handlers/FightProcessor.h"
#include "client/net/client/handlers/FriendProcessor.h"
#include "client/net/client/handlers/FudiProcessor.h"
#include "client/net/client/handlers/ItemProcessor.h"
#include "client/net/client/handlers/JueProcessor.h"
#include "client/net/client/handlers/LTHuodongProcessor.h"
#include "client/net/client/handlers/LevelPrizeProcessor.h"
#include "client/net/client/handlers/MailProcessor.h"
#include "client/net/client/handlers/MessageProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/client/handlers/QuestProcessor.h"
#include "client/net/client/handlers/RoleProcessor.h"
#include "client/net/client/handlers/SkillProcessor.h"
#include "client/net/client/handlers/SpiritProcessor.h"
#include "client/net/client/handlers/TeaProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "client/net/client/handlers/WorldBossProcessor.h"
#include "client/net/client/handlers/XuyuanProcessor.h"
#include "client/net/client/handlers/ZhaoCaiProcessor.h"
#include "client/net/client/handlers/ZhidianProcessor.h"

namespace client::net::client {

// Members are built in the order the header declares them, whatever the order of this list, so the
// two are kept alike. A processor needs an entry here and another in the registration below, and
// leaving one out still compiles: without the first its pointer stays null and its accessor
// dereferences null; without the second it can be called, but the base is not given it for
// routing. Registration sits in the body because by then all 35 pointers are set.
KLClient::KLClient(const std::string& host, int port)
    : BaseClient(host, port),
      modAccount_(std::make_unique<handlers::AccountProcessor>()),
      modPlayer_(std::make_unique<handlers::PlayerProcessor>()),
      modQuest_(std::make_unique<handlers::QuestProcessor>()),
      modEquip_(std::make_unique<handlers::EquipProcessor>()),
      modSkill_(std::make_unique<handlers::SkillProcessor>()),
      modItem_(std::make_unique<handlers::ItemProcessor>()),
      modRole_(std::make_unique<handlers::RoleProcessor>()),
      modTeam_(std::make_unique<handlers::TeamProcessor>()),
      modMessage_(std::make_unique<handlers::MessageProcessor>()),
      modFight_(std::make_unique<handlers::FightProcessor>()),
      modCollect_(std::make_unique<handlers::CollectProcessor>()),
      modArena_(std::make_unique<handlers::ArenaProcessor>()),
      modJue_(std::make_unique<handlers::JueProcessor>()),
      modMail_(std::make_unique<handlers::MailProcessor>()),
      modCashShop_(std::make_unique<handlers::CashshopProcessor>()),
      modChiji_(std::make_unique<handlers::ChijiProcessor>()),
      modLevelPrize_(std::make_unique<handlers::LevelPrizeProcessor>()),
      modFudi_(std::make_unique<handlers::FudiProcessor>()),
      modFriend_(std::make_unique<handlers::FriendProcessor>()),
      modCanBai_(std::make_unique<handlers::CanBaiProcessor>()),
      modZhidian_(std::make_unique<handlers::ZhidianProcessor>()),
      modBattle_(std::make_unique<handlers::BattleProcessor>()),
      modXuyuan_(std::make_unique<handlers::XuyuanProcessor>()),
      modZhaocai_(std::make_unique<handlers::ZhaoCaiProcessor>()),
      modWorldBoss_(std::make_unique<handlers::WorldBossProcessor>()),
      modCZHuoDong_(std::make_unique<handlers::CzHuodongProcessor>()),
      modCaiquan_(std::make_unique<handlers::CaiQuanProcessor>()),
      ModDie_(std::make_unique<handlers::DieProcessor>()),
      modChengJiu_(std::make_unique<handlers::ChengJiuProcessor>()),
      modSpirit_(std::make_unique<handlers::SpiritProcessor>()),
      modTea_(std::make_unique<handlers::TeaProcessor>()),
      modBanghui_(std::make_unique<handlers::BanghuiProcessor>()),
      modLTHuodong_(std::make_unique<handlers::LTHuodongProcessor>()),
      fbProcessor_(std::make_unique<idea::fb::protocol::FBProcessor>()),
      modActivity_(std::make_unique<idea::activity::ActivityProcessor>()) {
    // Registered in the order of the server's module table.
    registerProcessors(
        {modAccount_.get(),    modEquip_.get(),     modItem_.get(),     modPlayer_.get(),    modQuest_.get(),
         modRole_.get(),       modSkill_.get(),     modTeam_.get(),     modFight_.get(),     modMessage_.get(),
         modCollect_.get(),    modArena_.get(),     modJue_.get(),      modMail_.get(),      modChiji_.get(),
         modLevelPrize_.get(), modFudi_.get(),      modCanBai_.get(),   modZhidian_.get(),   modFriend_.get(),
         modBattle_.get(),     modCashShop_.get(),  modXuyuan_.get(),   modZhaocai_.get(),   modCZHuoDong_.get(),
         ModDie_.get(),        modWorldBoss_.get(), modCaiquan_.get(),  modChengJiu_.get(),  modSpirit_.get(),
         modTea_.get(),        modBanghui_.get(),   fbProcessor_.get(), modLTHuodong_.get(), modActivity_.get()});
}

// Defaulted here and not in the class, because destroying the unique_ptr members needs the
// complete processor types, which the header only declares. The members go before the base part,
// so the raw pointers given to registerProcessors no longer point at living objects when
// ~BaseClient runs.
KLClient::~KLClient() = default;

// The cast is checked at run time because setBaseListener takes any IBaseClientListener. A null
// from baseListener stays null. dynamic_cast needs the complete IKLClientListener, which is why
// the body is not inline in the header.
IKLClientListener* KLClient::clientListener() const { return dynamic_cast<IKLClientListener*>(baseListener()); }

// Converts to a reference to the base interface and overwrites the same slot as setBaseListener,
// so the later call of the two wins.
void KLClient::setClientListener(engine::core::InterfaceRef<IKLClientListener> listener) { setBaseListener(listener); }

}  // namespace client::net::client
