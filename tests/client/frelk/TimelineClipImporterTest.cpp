/*
 * Checks how a clip description in XML and its texture bytes become a ConvertedClip, and how bad
 * input is refused. Most tests build the XML from small helpers, import it into an Imported and
 * read the outcome from its result, whose clip is touched only once ok() has held. Objects refer
 * to each other by their place in the list: 0 is the root animation, and child(1) or group("g1",
 * {2}) name other entries. Adding or moving an object in a description therefore means renumbering
 * the references to it.
 */
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "client/frelk/FrameData.h"
#include "engine/codec/Json.h"
#include "engine/core/Graveyard.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TextureSource.h"

namespace {

using namespace clips;
using client::frelk::ConvertedClip;
using client::frelk::TimelineClipImporter;
using engine::display::DisplayObjectContainer;
using engine::display::Image;
using Json = engine::codec::Json;

// Plain auto drops a reference, so the caller holds its own value. Frames count from 1.
auto entriesOf(const ConvertedClip& clip, int frame) { return clip.frameData()->frame(frame); }

// The list reads root 0, g1 1, p1 2, g2 3, p2 4: the root shows objects 1 and 3, and each group
// holds the picture right behind it. Both pictures use the region "pic".
TEST(TimelineClipImporter, EffectShapeGivesGroupsOfOnePictureShownAtOnce) {
    Imported in;
    importInto(in, description({animation("root", {child(1, "g1") + child(3, "g2")}), group("g1", {2}),
                                image("p1", "pic"), group("g2", {4}), image("p2", "pic")}));
    ASSERT_TRUE(in.result.ok()) << in.result.error;
    ConvertedClip& root = *in.result.clip;
    ASSERT_EQ(root.numChildren(), 2);
    const engine::display::TextureSource* shared = nullptr;
    for (int i = 0; i < 2; ++i) {
        auto* g = dynamic_cast<DisplayObjectContainer*>(root.getChildAt(i));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->name(), i == 0 ? "g1" : "g2");
        ASSERT_EQ(g->numChildren(), 1);
        auto* picture = dynamic_cast<Image*>(g->getChildAt(0));
        ASSERT_NE(picture, nullptr);
        // A 210 x 210 region without frame attributes loses its one-pixel border.
        EXPECT_FLOAT_EQ(picture->width(), 208);
        EXPECT_FLOAT_EQ(picture->height(), 208);
        const auto& region = picture->texture()->region();
        // One pixel goes from each side, which puts the origin at 1 and leaves 210 - 2 = 208.
        EXPECT_FLOAT_EQ(region.x, 1);
        EXPECT_FLOAT_EQ(region.y, 1);
        EXPECT_FLOAT_EQ(region.width, 208);
        // With no empty margin to record, the size comes from the region alone.
        EXPECT_FALSE(picture->texture()->frame());
        // The first picture sets the reference and the second is compared with it by address, so
        // an equal but separate source would fail.
        if (!shared) shared = picture->texture()->source().get();
        EXPECT_EQ(picture->texture()->source().get(), shared);  // one texture for every picture
    }
    EXPECT_EQ(root.textureAtlases().size(), 1u);
    // A fresh clip stands on frame 1 with its children already in place; no time has to pass
    // first.
    EXPECT_EQ(root.currentFrame(), 1);
}

// Frame and region shrink differently. The frame loses a pixel on each side, 30 x 12 to 28 x 10,
// while the region loses only border pixels that hold picture. The picture covers x 3 to 22 and y
// 0 to 9 of the frame, so just its top row lies in the border.
TEST(TimelineClipImporter, TrimmedRegionKeepsItsFrameLessTheBorder) {
    auto texture = engine::display::Texture::solid(0xffffffff, 64, 64);
    // 20 x 10 pixels placed at (3, 0) of a 30 x 12 frame.
    auto trimmed = engine::display::Texture::sub(texture, {10, 10, 20, 10}, engine::display::Rectangle{-3, 0, 30, 12});
    auto padded = TimelineClipImporter::paddedTexture(trimmed);
    // The texture reports the frame's size, 28, and not the 20 pixels its region holds.
    EXPECT_FLOAT_EQ(padded->width(), 28);
    EXPECT_FLOAT_EQ(padded->height(), 10);
    EXPECT_FLOAT_EQ(padded->region().x, 10);  // the pixels start after the border already
    // Cutting the top row moves the start from 10 to 11 and the height from 10 to 9.
    EXPECT_FLOAT_EQ(padded->region().y, 11);
    EXPECT_FLOAT_EQ(padded->region().width, 20);
    EXPECT_FLOAT_EQ(padded->region().height, 9);
    ASSERT_TRUE(padded->frame());
    // Three empty columns stood left of the picture and one went with the border; the remaining
    // two are written as a negative offset.
    EXPECT_FLOAT_EQ(padded->frame()->x, -2);
    EXPECT_FLOAT_EQ(padded->frame()->y, 0);
}

// The map's key is matched with the group's own name, "rw002", and not with the name "f" that the
// frames give the child.
TEST(TimelineClipImporter, ReplacedGroupIsTheCallersObjectWithTheGroupsTransform) {
    TimelineClipImporter::ReplaceMap replace;
    auto face = std::make_unique<engine::display::Sprite>();
    // One child of its own makes the later count telling: if the import also added the group's
    // picture, there would be two.
    face->addChild(std::make_unique<engine::display::Sprite>());
    // Taken before the move, because the map and then the clip own the object from there on.
    auto* faceRef = face.get();
    replace["rw002"] = std::move(face);
    Imported in;
    importInto(in,
               description({animation("root", {child(1, "f"), child(1, "f", shift(5, 6))}),
                            group("rw002", {2}, shift(40, 50) + "<alpha>0.5</alpha>"), image("p", "pic")}),
               1, &replace);
    ASSERT_TRUE(in.result.ok()) << in.result.error;
    ConvertedClip& root = *in.result.clip;
    EXPECT_EQ(root.getChildAt(0), faceRef);
    EXPECT_EQ(faceRef->numChildren(), 1);  // only what the caller put in
    EXPECT_EQ(faceRef->name(), "rw002");
    EXPECT_FLOAT_EQ(faceRef->alpha(), 1);  // frame 1 shows it with the child's own values
    // The group's own shift would give 40. The first frame's entry has no transform, so the object
    // sits at 0.
    EXPECT_FLOAT_EQ(faceRef->x(), 0);
    // At one frame per second, advancing by 1 steps exactly from frame 1 to frame 2.
    root.setFrameRate(1);
    root.advanceTime(1);
    EXPECT_EQ(root.getChildAt(0), faceRef);
    // Comes from shift(5, 6) in the second frame, applied to the same object.
    EXPECT_FLOAT_EQ(faceRef->x(), 5);
}

// Adjustments and the mirror list pick children by name. The results are read from the frame data
// and not from the display list, so both frames can be checked without playing the clip.
TEST(TimelineClipImporter, AdjustAndMirrorChangeTheNamedChildrenInEveryFrame) {
    // "left" has a shift in frame 1 and none in frame 2, so each row sees its effect both on top
    // of a transform and on a plain matrix.
    const std::string frames = description(
        {animation("root", {child(1, "left", shift(7, 8)) + child(2, "wenzi", shift(3, 0)) + child(3, "other"),
                            child(1, "left") + child(2, "wenzi") + child(3, "other")}),
         image("a", "pic"), image("b", "pic"), image("c", "pic")});
    struct Case {
        const char* what;
        const char* adjust;
        int side;
        // frame 1 and frame 2 of "left": a, d, tx, ty; then "wenzi" frame 1: a
        float left1[4], left2[4], wenziA;
    };
    // Scale and offset change separately. With x 10 and y 20, frame 1 goes from (7, 8) to (17, 28)
    // and frame 2 from (0, 0) to (10, 20). A scaleX of -1 gives a = -1 but leaves tx at 7. Values
    // an entry leaves out change nothing.
    const Case cases[] = {
        {"flip by scaleX -1", R"([{"name":"left","value":{"scaleX":-1}}])", 1, {-1, 1, 7, 8}, {-1, 1, 0, 0}, 1},
        {"shift also without transform",
         R"([{"name":"left","value":{"x":10,"y":20}}])",
         1,
         {1, 1, 17, 28},
         {1, 1, 10, 20},
         1},
        {"scale 0 reads as 1",
         R"([{"name":"left","value":{"scaleX":0,"scaleY":2}}])",
         1,
         {1, 2, 7, 8},
         {1, 2, 0, 0},
         1},
        {"first matching entry counts",
         R"([{"name":"left","value":{"scaleX":3}},{"name":"left","value":{"scaleX":5}}])",
         1,
         {3, 1, 7, 8},
         {3, 1, 0, 0},
         1},
        {"mirror on the mirrored side", "[]", 2, {1, 1, 7, 8}, {1, 1, 0, 0}, -1},
        {"no mirror on the other side", "[]", 1, {1, 1, 7, 8}, {1, 1, 0, 0}, 1},
    };
    // Mirroring needs both a name in this list and side 2; with side 1 the same list has no
    // effect.
    const std::vector<std::string> mirror{"wenzi"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Json adjust = Json::parse(c.adjust);
        Imported in;
        importInto(in, frames, 1, nullptr, &adjust, c.side, &mirror);
        ASSERT_TRUE(in.result.ok()) << in.result.error;
        const auto f1 = entriesOf(*in.result.clip, 1), f2 = entriesOf(*in.result.clip, 2);
        // Entries keep the order of the children in the frame: 0 is "left", 1 is "wenzi", 2 is
        // "other".
        const auto& m1 = f1[0].transformationMatrix;
        const auto& m2 = f2[0].transformationMatrix;
        EXPECT_FLOAT_EQ(m1.a, c.left1[0]);
        EXPECT_FLOAT_EQ(m1.d, c.left1[1]);
        EXPECT_FLOAT_EQ(m1.tx, c.left1[2]);
        EXPECT_FLOAT_EQ(m1.ty, c.left1[3]);
        EXPECT_FLOAT_EQ(m2.a, c.left2[0]);
        EXPECT_FLOAT_EQ(m2.d, c.left2[1]);
        EXPECT_FLOAT_EQ(m2.tx, c.left2[2]);
        EXPECT_FLOAT_EQ(m2.ty, c.left2[3]);
        EXPECT_FLOAT_EQ(f1[1].transformationMatrix.a, c.wenziA);
        EXPECT_FLOAT_EQ(f1[1].transformationMatrix.tx, 3);  // a mirror does not move the origin
        // "other" is named by no adjustment and not by the mirror list, so it shows that neither
        // spills over to its neighbours.
        EXPECT_FLOAT_EQ(f1[2].transformationMatrix.a, 1);
    }
}

// Alpha 0 hides a child without dropping it, so child indices still match the description.
TEST(TimelineClipImporter, ChildOpacityDefaultsToOpaqueAndZeroStaysAChild) {
    Imported in;
    importInto(in, description({animation("root", {child(1) + child(2, "", "<alpha>0</alpha>")}), image("a", "pic"),
                                image("b", "pic")}));
    ASSERT_TRUE(in.result.ok()) << in.result.error;
    ASSERT_EQ(in.result.clip->numChildren(), 2);
    EXPECT_FLOAT_EQ(in.result.clip->getChildAt(0)->alpha(), 1);
    EXPECT_FLOAT_EQ(in.result.clip->getChildAt(1)->alpha(), 0);
}

// n includes the root, so the loop adds n - 1 empty groups. The root shows object 1, which exists
// only from n = 2 on.
std::string manyObjects(int n) {
    std::vector<std::string> objects{animation("root", {child(1)})};
    for (int i = 1; i < n; ++i) objects.push_back(group("g", {}));
    return description(objects);
}

// Object i holds object i + 1, down to a picture at index depth. chain(3) gives root 0, groups 1
// and 2 and picture 3, four objects nested in one line.
std::string chain(int depth) {
    std::vector<std::string> objects{animation("root", {child(1)})};
    for (int i = 1; i < depth; ++i) objects.push_back(group("g", {i + 1}));
    objects.push_back(image("p", "pic"));
    return description(objects);
}

TEST(TimelineClipImporter, DamagedOrHostileDescriptionsFailWithAMessage) {
    const std::string pic = image("p", "pic");
    struct Case {
        const char* what;
        std::string xml;
        int textures;
        const char* error;
    };
    // In "circle" groups 1 and 2 hold each other: each has a single parent and the root shows
    // neither, so counting parents or walking down from the root would not find it. In "two
    // parents" object 2 is claimed by the root and by g. Index 0 counts as out of range for a
    // child because it is the root.
    const Case cases[] = {
        {"unknown type", description({animation("r", {child(1)}), object("shape", "s")}), 1,
         "Unhandled object type: shape"},
        {"root not an animation", description({group("g", {}), pic}), 1, "Object 0 is not an animation"},
        {"no objects", description({}), 1, "Object 0 is not an animation"},
        {"not a clip description", "<other/>", 1, "Not a clip description"},
        {"atlas index", description({animation("r", {child(1)}), image("p", "pic", 3)}), 1, "Atlas index 3"},
        {"object index", description({animation("r", {child(9)}), pic}), 1, "Object index 9 out of range"},
        {"group child index", description({animation("r", {child(1)}), group("g", {-4})}), 1,
         "Object index -4 out of range"},
        {"root as a child", description({animation("r", {child(1)}), group("g", {0})}), 1,
         "Object index 0 out of range"},
        {"region", description({animation("r", {child(1)}), image("p", "nope")}), 1, "No region 'nope'"},
        {"too few textures", description({animation("r", {child(1)}), pic}, atlas() + atlas()), 1,
         "No texture for atlas 1"},
        {"damaged texture", description({animation("r", {child(1)}), pic}), 0, "No texture for atlas 0"},
        {"no frames", description({object("movie clip", "r", "<scenes/>")}), 1, "has no frames"},
        {"no scenes", description({object("movie clip", "r", "<frames><frame/></frames>")}), 1, "has no scenes"},
        {"no frame", description({object("movie clip", "r", "<frames/><scenes/>")}), 1, "has no frame"},
        {"no scene", description({object("movie clip", "r", "<frames><frame/></frames><scenes/>")}), 1,
         "This shouldn't happen"},
        {"two parents", description({animation("r", {child(1) + child(2)}), group("g", {2}), pic}), 1,
         "more than one parent"},
        {"circle", description({animation("r", {""}), group("a", {2}), group("b", {1})}), 1, "in a circle"},
        {"shown twice in a frame", description({animation("r", {child(1) + child(1)}), pic}), 1, "shown twice"},
        {"listed twice in a group", description({animation("r", {child(1)}), group("g", {2, 2}), pic}), 1,
         "listed twice"},
        {"negative scene",
         description({object("movie clip", "r", "<frames><frame/></frames><scenes><scene numFrames='-5'/></scenes>")}),
         1, "negative length"},
        {"too many objects", manyObjects(TimelineClipImporter::MAX_OBJECTS + 1), 1, "Too many objects"},
        {"too deep", chain(TimelineClipImporter::MAX_DEPTH + 2), 1, "too deeply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Imported in;
        importInto(in, c.xml, c.textures);
        EXPECT_FALSE(in.result.ok());
        // Only a part of the message is pinned, so its wording around that part may change.
        EXPECT_NE(in.result.error.find(c.error), std::string::npos) << in.result.error;
    }
    // A failed import leaves the caller's replacement objects with the caller.
    TimelineClipImporter::ReplaceMap replace;
    replace["face"] = std::make_unique<engine::display::Sprite>();
    Imported refused;
    // The replaced group itself is fine; the missing region belongs to the picture inside it, so
    // the import fails for a reason unrelated to the map.
    importInto(refused, description({animation("r", {child(1)}), group("face", {2}), image("p", "nope")}), 1, &replace);
    EXPECT_FALSE(refused.result.ok());
    // operator[] adds an empty entry for a missing key, so this fails both when the object was
    // moved out and when its entry was erased.
    EXPECT_NE(replace["face"], nullptr);

    // Set up by hand because the case needs its own texture bytes. Atlas 0 has data here, but the
    // data is refused and the message names the atlas by index.
    Imported damaged;
    damaged.doc.load_string(description({animation("r", {child(1)}), pic}).c_str());
    damaged.textures.push_back({'A', 'T', 'F', 0, 0});
    auto result = TimelineClipImporter::importFromXML(damaged.doc, damaged.textures);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("Atlas 0"), std::string::npos) << result.error;
}

TEST(TimelineClipImporter, DisposingTheRootFreesItsAtlasesAndReplacementsButNotTheBytes) {
    // Later counts are compared with this one, so sources still alive from elsewhere do not
    // matter.
    const auto before = engine::display::TextureSource::liveCount();
    TimelineClipImporter::ReplaceMap replace;
    replace["face"] = std::make_unique<engine::display::Sprite>();
    // Watches the object without owning it, and turns false once the object is gone.
    engine::core::NodeRef<engine::display::DisplayObject> face(replace["face"].get());
    Imported in;
    importInto(
        in,
        description({animation("r", {child(1) + child(2)}), group("face", {3}), image("p", "pic"), image("q", "pic")}),
        1, &replace);
    ASSERT_TRUE(in.result.ok()) << in.result.error;
    EXPECT_EQ(engine::display::TextureSource::liveCount(), before + 1);
    const auto bytes = in.textures[0];
    in.result.clip->dispose();
    in.result.clip->dispose();  // twice is harmless
    // The object is disposed but still exists, so it can be asked here and no longer after the
    // flush.
    EXPECT_TRUE(face->disposed());
    // Destroys what disposal left waiting, so the reference can be expected to be empty only from
    // here on.
    engine::core::Graveyard::instance().flush();
    EXPECT_FALSE(face);
    EXPECT_EQ(engine::display::TextureSource::liveCount(), before);
    EXPECT_EQ(in.textures[0], bytes);
}

}  // namespace
