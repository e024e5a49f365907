/*
 * Gives the rest of the game one object through which the processors of all server modules are
 * reached. A request starts at an accessor, which returns the module's processor; the reply comes
 * in through BaseClient, which looks up that same processor by its module id. Both ways work on
 * one instance per module, so a listener set on a processor through its accessor is the one its
 * replies go to. The connection listener is kept in the base class, and this class only narrows
 * its type.
 */
#pragma once

#include <memory>
#include <string>

#include "client/net/client/BaseClient.h"

namespace client::idea {
namespace activity {
// Forward declarations are enough here, since the class holds the processors through unique_ptr
// and returns references. Code that calls a method on a processor must include that processor's
// own header; in return, a change to one processor does not recompile every user of this client.
class ActivityProcessor;
}
namespace fb::protocol {
class FBProcessor;
}
}  // namespace client::idea

namespace client::net::client {

// Declared only: a pointer return type and an InterfaceRef parameter in a declaration do not need
// the full interface.
class IKLClientListener;
namespace handlers {
class AccountProcessor;
class PlayerProcessor;
class QuestProcessor;
class EquipProcessor;
class SkillProcessor;
class ItemProcessor;
class RoleProcessor;
class TeamProcessor;
class MessageProcessor;
class FightProcessor;
class CollectProcessor;
class ArenaProcessor;
class JueProcessor;
class MailProcessor;
class CashshopProcessor;
class ChijiProcessor;
class LevelPrizeProcessor;
class FudiProcessor;
class FriendProcessor;
class CanBaiProcessor;
class ZhidianProcessor;
class BattleProcessor;
class XuyuanProcessor;
class ZhaoCaiProcessor;
class WorldBossProcessor;
class CzHuodongProcessor;
class CaiQuanProcessor;
class DieProcessor;
class ChengJiuProcessor;
class SpiritProcessor;
class TeaProcessor;
class BanghuiProcessor;
class LTHuodongProcessor;
}  // namespace handlers

// The game's command client: one processor per server module, created with the client and
// kept for its whole life.
class KLClient : public BaseClient {
public:
    // Creates and registers every processor before it returns, so the accessors can be used at
    // once. Host and port are just passed on to BaseClient.
    KLClient(const std::string& host, int port);
    // Defined in the source file, where the processor types are complete; an inline default would
    // fail to compile in files that see only the declarations above.
    ~KLClient() override;

    // This accessor and those below dereference the owning pointer without a check, which holds
    // because the constructor fills each one and nothing resets it later. The reference is valid
    // only while the client lives, so a caller must not keep it longer, nor delete what it refers
    // to.
    handlers::AccountProcessor& modAccount() { return *modAccount_; }
    handlers::PlayerProcessor& modPlayer() { return *modPlayer_; }
    handlers::QuestProcessor& modQuest() { return *modQuest_; }
    handlers::EquipProcessor& modEquip() { return *modEquip_; }
    handlers::SkillProcessor& modSkill() { return *modSkill_; }
    handlers::ItemProcessor& modItem() { return *modItem_; }
    handlers::RoleProcessor& modRole() { return *modRole_; }
    handlers::TeamProcessor& modTeam() { return *modTeam_; }
    handlers::MessageProcessor& modMessage() { return *modMessage_; }
    handlers::FightProcessor& modFight() { return *modFight_; }
    handlers::CollectProcessor& modCollect() { return *modCollect_; }
    handlers::ArenaProcessor& modArena() { return *modArena_; }
    handlers::JueProcessor& modJue() { return *modJue_; }
    handlers::MailProcessor& modMail() { return *modMail_; }
    handlers::CashshopProcessor& modCashShop() { return *modCashShop_; }
    handlers::ChijiProcessor& modChiji() { return *modChiji_; }
    handlers::LevelPrizeProcessor& modLevelPrize() { return *modLevelPrize_; }
    handlers::FudiProcessor& modFudi() { return *modFudi_; }
    handlers::FriendProcessor& modFriend() { return *modFriend_; }
    handlers::CanBaiProcessor& modCanBai() { return *modCanBai_; }
    handlers::ZhidianProcessor& modZhidian() { return *modZhidian_; }
    handlers::BattleProcessor& modBattle() { return *modBattle_; }
    handlers::XuyuanProcessor& modXuyuan() { return *modXuyuan_; }
    handlers::ZhaoCaiProcessor& modZhaocai() { return *modZhaocai_; }
    handlers::WorldBossProcessor& modWorldBoss() { return *modWorldBoss_; }
    handlers::CzHuodongProcessor& modCZHuoDong() { return *modCZHuoDong_; }
    handlers::CaiQuanProcessor& modCaiquan() { return *modCaiquan_; }
    handlers::DieProcessor& ModDie() { return *ModDie_; }
    handlers::ChengJiuProcessor& modChengJiu() { return *modChengJiu_; }
    handlers::SpiritProcessor& modSpirit() { return *modSpirit_; }
    handlers::TeaProcessor& modTea() { return *modTea_; }
    handlers::BanghuiProcessor& modBanghui() { return *modBanghui_; }
    handlers::LTHuodongProcessor& modLTHuodong() { return *modLTHuodong_; }
    // Like modActivity below, this processor comes from the idea namespace and not from handlers,
    // but it is owned and registered in the same way.
    idea::fb::protocol::FBProcessor& fbProcessor() { return *fbProcessor_; }
    idea::activity::ActivityProcessor& modActivity() { return *modActivity_; }

    // The base listener seen as the game's listener: null when it is not one.
    IKLClientListener* clientListener() const;
    // Replaces the listener held by the base, whichever setter stored it. After this call
    // clientListener finds the game's interface again, even if a plain base listener was set
    // before.
    void setClientListener(engine::core::InterfaceRef<IKLClientListener> listener);

private:
    // The owning pointers. Their order here is the order of construction, and destruction runs
    // backwards, from modActivity_ to modAccount_. A new module needs a pointer here, an accessor,
    // a make_unique in the constructor and an entry in its registration list. Being unique_ptrs,
    // they keep each processor at a fixed address, which the raw pointers in the base rely on.
    std::unique_ptr<handlers::AccountProcessor> modAccount_;
    std::unique_ptr<handlers::PlayerProcessor> modPlayer_;
    std::unique_ptr<handlers::QuestProcessor> modQuest_;
    std::unique_ptr<handlers::EquipProcessor> modEquip_;
    std::unique_ptr<handlers::SkillProcessor> modSkill_;
    std::unique_ptr<handlers::ItemProcessor> modItem_;
    std::unique_ptr<handlers::RoleProcessor> modRole_;
    std::unique_ptr<handlers::TeamProcessor> modTeam_;
    std::unique_ptr<handlers::MessageProcessor> modMessage_;
    std::unique_ptr<handlers::FightProcessor> modFight_;
    std::unique_ptr<handlers::CollectProcessor> modCollect_;
    std::unique_ptr<handlers::ArenaProcessor> modArena_;
    std::unique_ptr<handlers::JueProcessor> modJue_;
    std::unique_ptr<handlers::MailProcessor> modMail_;
    std::unique_ptr<handlers::CashshopProcessor> modCashShop_;
    std::unique_ptr<handlers::ChijiProcessor> modChiji_;
    std::unique_ptr<handlers::LevelPrizeProcessor> modLevelPrize_;
    std::unique_ptr<handlers::FudiProcessor> modFudi_;
    std::unique_ptr<handlers::FriendProcessor> modFriend_;
    std::unique_ptr<handlers::CanBaiProcessor> modCanBai_;
    std::unique_ptr<handlers::ZhidianProcessor> modZhidian_;
    std::unique_ptr<handlers::BattleProcessor> modBattle_;
    std::unique_ptr<handlers::XuyuanProcessor> modXuyuan_;
    std::unique_ptr<handlers::ZhaoCaiProcessor> modZhaocai_;
    std::unique_ptr<handlers::WorldBossProcessor> modWorldBoss_;
    std::unique_ptr<handlers::CzHuodongProcessor> modCZHuoDong_;
    std::unique_ptr<handlers::CaiQuanProcessor> modCaiquan_;
    std::unique_ptr<handlers::DieProcessor> ModDie_;
    std::unique_ptr<handlers::ChengJiuProcessor> modChengJiu_;
    std::unique_ptr<handlers::SpiritProcessor> modSpirit_;
    std::unique_ptr<handlers::TeaProcessor> modTea_;
    std::unique_ptr<handlers::BanghuiProcessor> modBanghui_;
    std::unique_ptr<handlers::LTHuodongProcessor> modLTHuodong_;
    std::unique_ptr<idea::fb::protocol::FBProcessor> fbProcessor_;
    std::unique_ptr<idea::activity::ActivityProcessor> modActivity_;
};

}  // namespace client::net::client
