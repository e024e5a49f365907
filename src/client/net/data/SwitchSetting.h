#pragma once

#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data {

// The server's feature switches, decoded by the game core from the login reply's setting object;
// with no setting every switch is off.
class SwitchSetting : public ProtoObj {
public:
    bool openCDKEY = false;
    bool openBaoShi = false;
    bool openMonthCard = false;
    bool openFeedback = false;
    bool openFuse = false;
    bool openInv = false;
    bool openFRC = false;
    bool openFB = false;
    bool openCVR = false;
    bool openLT = false;
    bool openCJFP = false;
    bool openAutoBoss = false;
    bool openSkill4 = false;
    bool openSkillXL = false;
    bool multiTypeRD = false;
    bool openBTDZ = false;
    bool openRD8 = false;
    bool openJiZhan = false;
    bool appstoreZip = false;
    bool openPopNotice = false;
    bool openFamilyChuangGuan = false;
    bool openXianFaXiuLian = false;
    bool openFamily = false;
    bool openRongHe = false;
    bool openWeiXin = false;
    bool openQQ = false;
    // The text of the about page.
    String qqQun = std::string("");
    bool openPay = false;
    // Fusion targets on offer.
    Json fuseMemebers = Json::array();

    const FieldTable& fields() const override;
};

}  // namespace client::net::data
