/*
 * Prepares item tables and shared atlases so that cells can be built from ids and checked by the
 * names of their layers. SetUp writes the tables and fills the three GameUI atlases, which
 * TearDown empties before the base fixture closes. Tests then call layers(), which walks a cell's
 * children and asks regionOf() to turn each one back into a name. The region sizes are chosen to
 * give plain numbers at half scale: a 100-pixel frame shows as 50.
 */
#pragma once

#include <string>
#include <vector>

#include "client/common/image/IconFixture.h"
#include "client/common/image/ResTextureImageBase.h"
#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLCell.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace cells {

// Tables for one item of every kind, and shared icon, head and refining atlases of square
// regions: frames 100 pixels, pictures 80, marks 20 (so centring and corners show), at a UI
// scale of 0.5.
class CellFixture : public icons::IconFixture {
protected:
    void SetUp() override {
        IconFixture::SetUp();
        setScale(320, 480);
        writeTable("ZhuangBei",
                   {{"22010001", {{"aptitude", 3}, {"name", "弯刀"}, {"smallIcon", {{"texture", "e1"}}}}}});
        writeTable("Skill", {{"21000005", {{"aptitude", 4}, {"name", "横扫"}, {"smallIcon", {{"texture", "s5"}}}}},
                             {"21000006", {{"aptitude", 1}, {"fruitType", 2}, {"name", "火球"}}}});
        // ItemCellsTest expects this row to give frame head_2, front role_head_1 and picture id 7.
        // The soul id 11000001 is expected to lead to the same row.
        writeTable("Role", {{"Role", {{"10000001", {{"apt", 2}, {"gender", 1}, {"face", 7}, {"name", "阿福"}}}}}});
        writeTable("Spirit", {{"items", {{"26000001", {{"name", "红珊瑚贝"}}}}}});
        writeTable("Stone", {{"items", {{"27000001", {{"name", "红宝石"}}}}}});
        // The picture comes from the skill named by skillId, so the cell of 28000001 is expected
        // to show picture 21000005.
        writeTable("TuoBen",
                   {{"tuoBen", {{"28000001", {{"aptitude", "C"}, {"type", "VOLLEY"}, {"skillId", 21000005}}}}}});
        using Json = engine::codec::Json;
        auto named = [](const char* name) { return Json{{"info", Json{{"name", name}}}}; };
        Json pack = named("大礼包");
        // The pack holds two of item 22010001 and 5 cash, the values ItemCellsTest reads back
        // through libaoParams().
        pack["spec"]["params"] = {{"items", Json::array({{{"id", 22010001}, {"count", 2}}})}, {"money", {{"cash", 5}}}};
        writeTable("LiBao", Json{{"23000005", pack}});
        writeTable("TeShu", Json{{"25000001", named("钥匙")}});
        writeTable("FuZhu", Json{{"24000001", named("烤肉")}});
        writeTable("Mob", {{"300", {{"face", 9}}}});
        using client::ui::GameUI;
        // A region a cell asks for must be listed here, with its side in pixels, for regionOf() to
        // name it.
        GameUI::atlas_icon() =
            atlas({{"head_1", 100},          {"head_2", 100},          {"head_3", 100},    {"head_4", 100},
                   {"head_5", 100},          {"chengBian", 100},       {"head_lock", 100}, {"keying_mask", 100},
                   {"mask_suipian", 100},    {"keying_aoe_icon", 20},  {"icon_soul", 20},  {"keying_icon", 20},
                   {"icon_skill_apt_1", 20}, {"icon_fruitType_2", 10}, {"yuanbao_l", 80},  {"yuanbao", 80},
                   {"yuanbao_b", 80},        {"yuanbao_la", 80},       {"yinbi_s", 80},    {"yinbi", 80},
                   {"yinbi_b", 80},          {"bg_point", 24}});
        // At half scale this front is 45 wide, 5 less than the 50-pixel frame, so centring it
        // gives an offset that can be seen.
        GameUI::atlas_head() = atlas({{"role_head_1", 90}});
        GameUI::atlas_equip_jinglian() = atlas({{"icon_right_down_9_3", 40}, {"icon_right_down_2_1", 40}});
    }
    void TearDown() override {
        // These atlases are shared state that outlives the fixture object, so they are emptied
        // here and do not reach the next test.
        client::ui::GameUI::atlas_icon().reset();
        client::ui::GameUI::atlas_head().reset();
        client::ui::GameUI::atlas_equip_jinglian().reset();
        IconFixture::TearDown();
    }

    static std::shared_ptr<const engine::display::TextureAtlas> atlas(
        const std::vector<std::pair<std::string, int>>& regions) {
        std::string xml = "<TextureAtlas>";
        for (const auto& [name, side] : regions)
            xml += "<SubTexture name='" + name + "' x='0' y='0' width='" + std::to_string(side) + "' height='" +
                   std::to_string(side) + "'/>";
        xml += "</TextureAtlas>";
        // The regions overlap at the top left corner of one white 128 x 128 texture, which is
        // large enough for the widest side of 100. They are told apart by their texture objects,
        // not by their pixels.
        return engine::display::TextureAtlas::fromXml(engine::display::Texture::solid(0xffffffff, 128, 128), xml);
    }

    static std::unique_ptr<engine::display::Image> atlasImage(const std::string& region) {
        return client::common::KLUtil::getImage(region, client::ui::GameUI::atlas_icon(), true);
    }

    // What a child shows: a region name, "picture" for a pool icon, "text", "badge".
    static std::string regionOf(const engine::display::DisplayObject* child) {
        // The first cast that succeeds names the child, so these kinds are settled by type before
        // the search by texture.
        if (dynamic_cast<const client::common::image::ResTextureImageBase*>(child)) return "picture";
        if (dynamic_cast<const engine::display::TextField*>(child)) return "text";
        if (dynamic_cast<const engine::display::Scale9Image*>(child)) return "badge";
        const auto* image = dynamic_cast<const engine::display::Image*>(child);
        if (!image) return "?";
        // Finds the name by comparing texture pointers, so the image must use the very texture
        // object the atlas hands out. The three atlases must be set, which holds between SetUp and
        // TearDown.
        for (const auto& a : {client::ui::GameUI::atlas_icon(), client::ui::GameUI::atlas_head(),
                              client::ui::GameUI::atlas_equip_jinglian()})
            for (const auto& name : a->getNames())
                if (a->getTexture(name) == image->texture()) return name;
        return "?";
    }
    // The cell's children in drawing order, by region name.
    static std::vector<std::string> layers(const engine::display::DisplayObjectContainer& cell) {
        std::vector<std::string> out;
        for (int i = 0; i < cell.numChildren(); ++i) out.push_back(regionOf(cell.getChildAt(i)));
        return out;
    }
};

}  // namespace cells
