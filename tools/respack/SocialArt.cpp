/*
 * Draws the captions and buttons of the mail page, the friends page and the player windows. Most
 * are words on a transparent canvas, meant to lie over a skin that comes from elsewhere; the
 * add-friend button is the exception and brings its own box. addSocialRegions adds to an atlas
 * handed in by the caller, while addSocialAtlases has mailAtlas and friendsAtlas each build and
 * write a separate one.
 */
#include "SocialArt.h"
#include "ArtParts.h"

#include <string>
#include <utility>

namespace respack {

namespace {

constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t SEA = 0xff2f5f8f;
constexpr std::uint32_t NIGHT = 0xff1c2c3c;
constexpr std::uint32_t CLEAR = 0x00000000;

using art::boxed;
using art::labelled;
using art::put;

// Both region names are spelled out because the pressed form follows no single pattern: "btn_get"
// pairs with "btn_get1", "text_fanji" with "text_fanji_down", and others swap "upSkin" for
// "downSkin".
struct Caption {
    const char* up;
    const char* down;
    const char* text;
};

// A text picture laid on a button's skin, light when up and gold when pressed.
void captions(AtlasBuilder& atlas, const LabelFont& font, std::initializer_list<Caption> list, int w = 110, int h = 40,
              float size = 28) {
    // The up picture leaves the colour out and so takes labelled's default; only the pressed one
    // names GOLD. Size and text are the same for both, so the words do not shift when the button
    // is pressed.
    for (const Caption& c : list) {
        put(atlas, c.up, labelled(font, Canvas(w, h, CLEAR), c.text, size));
        put(atlas, c.down, labelled(font, Canvas(w, h, CLEAR), c.text, size, GOLD));
    }
}

// A tab's caption over the tab skin.
void tabs(AtlasBuilder& atlas, const LabelFont& font, std::initializer_list<std::pair<const char*, const char*>> list) {
    // One picture for each tab, with no pressed form.
    for (const auto& [name, text] : list) atlas.add(name, labelled(font, Canvas(100, 40, CLEAR), text, 28));
}

void mailAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    tabs(atlas, font, {{"txt_total", "全部"}, {"txt_fight", "战斗"}, {"txt_friend", "好友"}, {"txt_system", "系统"}});
    captions(atlas, font,
             {{"btn_jinji_upSkin", "btn_jinji_downSkin", "竞技"},
              {"btn_fanji_upSkin", "btn_fanji_downSkin", "反击"},
              {"btn_msg_upSkin", "btn_msg_downSkin", "留言"},
              {"btn_get", "btn_get1", "领取"},
              {"btn_agree_upSkin", "btn_agree_downSkin", "同意"},
              {"btn_reject_upSkin", "btn_reject_downSkin", "拒绝"}});
    report.write(atlas, root / "ui_mail");
}

void friendsAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    tabs(atlas, font,
         {{"txt_friend", "好友"}, {"txt_enemy", "仇敌"}, {"txt_attention", "关注"}, {"text_jiejiao", "结交"}});
    // Box and words are painted into one picture here. The pressed state changes both the fill,
    // SEA to NIGHT, and the text colour.
    atlas.add("btn_friend_upskin", labelled(font, boxed(140, 56, SEA, GOLD), "加好友", 28));
    atlas.add("btn_friend_downSkin", labelled(font, boxed(140, 56, NIGHT, GOLD), "加好友", 28, GOLD));
    captions(atlas, font,
             {{"btn_liuyan_upSkin", "btn_liuyan_downSkin", "留言"},
              {"btn_jingji_upSkin", "btn_jingji_downSkin", "竞技"},
              {"fm_ui_btn_pk_reattack", "fm_ui_btn_pk_reattack1", "反击"},
              {"btn_yaoqing_upSkin", "btn_yaoqing_downSkin", "邀请"}});
    report.write(atlas, root / "ui_enyuan");
}

}  // namespace

void addSocialRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    // Every other atlas name leaves the atlas untouched.
    if (atlasName != "ui_popupwindow") return;
    // This call overrides the default size. Four full-width characters such as "取消关注" at size 30
    // take about 120, more than the default width of 110.
    captions(atlas, font,
             {{"text_fanji", "text_fanji_down", "反击"},
              {"text_messege", "text_messege_down", "留言"},
              {"text_guanzhu", "text_guanzhu_down", "关注"},
              {"text_shanchuhaoyou", "text_shanchuhaoyou_down", "删除好友"},
              {"text_duixing", "text_duixing_down", "阵容"},
              {"text_quxiaoguanzhu", "text_quxiaoguanzhu_down", "取消关注"},
              {"text_invite", "text_invite_down", "邀请"}},
             160, 44, 30);
}

void addSocialAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    // Both atlases go to this folder; each function adds only its own file name to it.
    const std::filesystem::path root = packRoot / "resources" / "ui";
    mailAtlas(report, root, font);
    friendsAtlas(report, root, font);
}

}  // namespace respack
