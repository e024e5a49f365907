#pragma once

#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data {

// The server's feature switches, as the login reply's setting carries them; with no setting
// every switch is off.
class SwitchSetting : public ProtoObj {
public:
    RECORD(SwitchSetting);
    FIELD(bool, openCDKEY, false);
    FIELD(bool, openBaoShi, false);
    FIELD(bool, openMonthCard, false);
    FIELD(bool, openFeedback, false);
    FIELD(bool, openFuse, false);
    FIELD(bool, openInv, false);
    FIELD(bool, openFRC, false);
    FIELD(bool, openFB, false);
    FIELD(bool, openCVR, false);
    FIELD(bool, openLT, false);
    FIELD(bool, openCJFP, false);
    FIELD(bool, openAutoBoss, false);
    FIELD(bool, openSkill4, false);
    FIELD(bool, openSkillXL, false);
    FIELD(bool, multiTypeRD, false);
    FIELD(bool, openBTDZ, false);
    FIELD(bool, openRD8, false);
    FIELD(bool, openJiZhan, false);
    FIELD(bool, appstoreZip, false);
    FIELD(bool, openPopNotice, false);
    FIELD(bool, openFamilyChuangGuan, false);
    FIELD(bool, openXianFaXiuLian, false);
    FIELD(bool, openFamily, false);
    FIELD(bool, openRongHe, false);
    FIELD(bool, openWeiXin, false);
    FIELD(bool, openQQ, false);
    // The text of the about page.
    FIELD(String, qqQun, std::string(""));
    FIELD(bool, openPay, false);
    // Fusion targets on offer.
    ARRAY_FIELD(Json, fuseMemebers, Json::array());
};

}  // namespace client::net::data
