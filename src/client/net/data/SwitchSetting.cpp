/*
 * Supplies the field table of SwitchSetting, one row per member in the order the header declares
 * them. The rows are flags except for the text qqQun and the list fuseMemebers, whose row uses the
 * array form. LoginRes holds this record by pointer and has it decoded as a nested record.
 */
#include "client/net/data/SwitchSetting.h"

#include "client/net/data/RecordField.h"

namespace client::net::data {

const FieldTable& SwitchSetting::fields() const {
    // The table is built on the first call and shared by later ones; other threads wait while one
    // builds it, and the reference returned stays valid until the program ends.
    static const FieldTable TABLE{
        RECORD_FIELD(SwitchSetting, openCDKEY),
        RECORD_FIELD(SwitchSetting, openBaoShi),
        RECORD_FIELD(SwitchSetting, openMonthCard),
        RECORD_FIELD(SwitchSetting, openFeedback),
        RECORD_FIELD(SwitchSetting, openFuse),
        RECORD_FIELD(SwitchSetting, openInv),
        RECORD_FIELD(SwitchSetting, openFRC),
        RECORD_FIELD(SwitchSetting, openFB),
        RECORD_FIELD(SwitchSetting, openCVR),
        RECORD_FIELD(SwitchSetting, openLT),
        RECORD_FIELD(SwitchSetting, openCJFP),
        RECORD_FIELD(SwitchSetting, openAutoBoss),
        RECORD_FIELD(SwitchSetting, openSkill4),
        RECORD_FIELD(SwitchSetting, openSkillXL),
        RECORD_FIELD(SwitchSetting, multiTypeRD),
        RECORD_FIELD(SwitchSetting, openBTDZ),
        RECORD_FIELD(SwitchSetting, openRD8),
        RECORD_FIELD(SwitchSetting, openJiZhan),
        RECORD_FIELD(SwitchSetting, appstoreZip),
        RECORD_FIELD(SwitchSetting, openPopNotice),
        RECORD_FIELD(SwitchSetting, openFamilyChuangGuan),
        RECORD_FIELD(SwitchSetting, openXianFaXiuLian),
        RECORD_FIELD(SwitchSetting, openFamily),
        RECORD_FIELD(SwitchSetting, openRongHe),
        RECORD_FIELD(SwitchSetting, openWeiXin),
        RECORD_FIELD(SwitchSetting, openQQ),
        RECORD_FIELD(SwitchSetting, qqQun),
        RECORD_FIELD(SwitchSetting, openPay),
        RECORD_ARRAY_FIELD(SwitchSetting, fuseMemebers),
    };
    return TABLE;
}

}  // namespace client::net::data
