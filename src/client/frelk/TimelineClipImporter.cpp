/*
 * Builds a playable clip from an XML description in stages. The object list is read into a Plan
 * that checks indexes, parents, limits and nesting; then the atlases are loaded and the pictures
 * checked against them. A failure up to that point returns a reason and leaves the caller's
 * replacement objects alone. After it, a first pass creates one display object per described
 * object, and a second moves them into groups and frame tables, relying on the checked rule that
 * an object has one parent. Object 0 becomes the root, which also keeps what nobody shows.
 */
#include "client/frelk/TimelineClipImporter.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "client/common/KLUtil.h"
#include "client/frelk/FrameData.h"
#include "engine/codec/Json.h"
#include "engine/codec/Xml.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::frelk {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::display::Matrix;
using engine::display::Rectangle;
using engine::display::Texture;
using engine::display::TextureAtlas;
using Json = engine::codec::Json;

namespace {

// The object types a description may use; buildClip refuses others.
constexpr std::string_view MOVIE_CLIP = "movie clip";
constexpr std::string_view SPRITE = "sprite";
constexpr std::string_view IMAGE = "image";

// A real from an element's text; the fallback for an empty, non-numeric or non-finite text.
float textNumber(const pugi::xml_node& node, float fallback) {
    const char* text = node.text().get();
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\n' || *end == '\r' || *end == '\t')) ++end;
    // Trailing blanks were skipped above, so "0.5 " reads as 0.5, while "0.5x" gives the fallback.
    if (end == text || (end && *end) || !std::isfinite(value)) return fallback;
    return float(value);
}

// Reads an attribute as a real; a value that is infinite or no number gives way to the fallback.
float attr(const pugi::xml_node& node, const char* name, double fallback) {
    const double v = engine::codec::xmlNumber(node, name, fallback);
    return std::isfinite(v) ? float(v) : float(fallback);
}

// The object's or frame child's transform: `transform` first, else a shift by `position`.
Matrix matrixOf(const pugi::xml_node& node, bool& given) {
    // Tells a described identity apart from no transform at all, so buildClip can leave an
    // object's own matrix alone when neither element is there.
    given = true;
    if (const auto t = node.child("transform")) {
        return {attr(t, "a", 1), attr(t, "b", 0), attr(t, "c", 0), attr(t, "d", 1), attr(t, "tx", 0), attr(t, "ty", 0)};
    }
    if (const auto p = node.child("position")) return {1, 0, 0, 1, attr(p, "x", 0), attr(p, "y", 0)};
    given = false;
    return {};
}

float alphaOf(const pugi::xml_node& node) {
    const auto a = node.child("alpha");
    return a ? std::clamp(textNumber(a, 1), 0.0f, 1.0f) : 1.0f;
}

// One object of the description while it is being checked. The type is a view, so the text it
// refers to must outlive the Spec. The parent is the index of the group or animation that claimed
// the object, -1 while none has. A replaced sprite takes its content from the caller, and its
// described children are then neither checked nor claimed.
struct Spec {
    pugi::xml_node node;
    std::string_view type;
    std::string name;
    int parent = -1;
    bool replaced = false;
};

// Checks every index of a description and gives each object at most one parent.
class Plan {
public:
    std::vector<Spec> objects;
    std::string error;

    // Makes parent the owner of the object. A repeated claim by the same parent passes, because an
    // animation names a child again in frame after frame; a second parent is refused, since the
    // object can be moved to one place only. Index 0 is refused as well, because it is the root:
    // with 5 objects, 1 to 4 can be claimed.
    bool claim(int index, int parent, const char* where) {
        if (index <= 0 || index >= int(objects.size())) {
            error =
                "Object index " + std::to_string(index) + " out of range in " + where + " " + std::to_string(parent);
            return false;
        }
        int& owner = objects[std::size_t(index)].parent;
        if (owner != -1 && owner != parent) {
            error = "Object " + std::to_string(index) + " has more than one parent";
            return false;
        }
        owner = parent;
        return true;
    }

    bool checkGroup(int i) {
        std::vector<bool> listed(objects.size());
        for (const auto& child : objects[std::size_t(i)].node.child("children").children("child")) {
            const int index = engine::codec::xmlInt(child, "object", -1);
            if (!claim(index, i, "group")) return false;
            // claim lets the same parent name a child again, so repeats within one group are
            // caught here. buildClip moves the child out of its array for each listing, and a
            // second one would find nothing left to move.
            if (listed[std::size_t(index)]) {
                error = "Object " + std::to_string(index) + " is listed twice in group " + std::to_string(i);
                return false;
            }
            listed[std::size_t(index)] = true;
        }
        return true;
    }

    // Checks one animation's frames and scenes and claims the objects its frames show. The entries
    // counter runs on across all animations of the description, while the other limits count
    // within one animation, frame or scene.
    bool checkAnimation(int i, int& entries) {
        const auto node = objects[std::size_t(i)].node;
        const auto frames = node.child("frames");
        const auto scenes = node.child("scenes");
        const std::string which = "Animation " + std::to_string(i);
        if (!frames) return fail(which + " has no frames");
        if (!scenes) return fail(which + " has no scenes");
        int count = 0;
        // Holds for each object the last frame that showed it, so nothing is cleared between
        // frames. An object in frames 1 and 2 passes, as frame 2 finds a 1; named twice in frame
        // 2, it finds its own 2 and is refused.
        std::vector<int> seenIn(objects.size(), 0);
        for (const auto& frame : frames.children("frame")) {
            if (++count > TimelineClipImporter::MAX_FRAMES) return fail(which + " has too many frames");
            int children = 0;
            for (const auto& child : frame.children("child")) {
                if (++children > TimelineClipImporter::MAX_FRAME_CHILDREN)
                    return fail(which + " shows too many children in one frame");
                if (++entries > TimelineClipImporter::MAX_FRAME_ENTRIES) return fail("Too many frame children");
                const int index = engine::codec::xmlInt(child, "object", -1);
                if (!claim(index, i, "animation")) return false;
                if (seenIn[std::size_t(index)] == count)
                    return fail("Object " + std::to_string(index) + " is shown twice in frame " +
                                std::to_string(count) + " of " + which);
                seenIn[std::size_t(index)] = count;
            }
        }
        if (count == 0) return fail(which + " has no frame");
        int sceneCount = 0;
        // Wider than int, because many scene lengths are added up.
        long long covered = 0;
        for (const auto& scene : scenes.children("scene")) {
            if (++sceneCount > TimelineClipImporter::MAX_SCENES) return fail(which + " has too many scenes");
            const int length = engine::codec::xmlInt(scene, "numFrames", 0);
            if (length < 0) return fail(which + " has a scene of negative length");
            covered += length;
            if (std::distance(scene.children("label").begin(), scene.children("label").end()) >
                TimelineClipImporter::MAX_LABELS)
                return fail(which + " has too many labels");
        }
        // No scene covers its first frame, so it cannot be shown.
        if (covered < 1) return fail("This shouldn't happen");
        return true;
    }

    // Every picture names an atlas and a region that exist.
    bool checkPictures(const std::vector<std::shared_ptr<const TextureAtlas>>& atlases) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].type != IMAGE) continue;
            const auto texture = objects[i].node.child("texture");
            // A picture without an atlas number reads as -1 and is refused like one out of range.
            const int at = engine::codec::xmlInt(texture, "atlas", -1);
            const std::string_view region = engine::codec::xmlText(texture, "region");
            if (at < 0 || at >= int(atlases.size()))
                return fail("Atlas index " + std::to_string(at) + " out of range in object " + std::to_string(i));
            // createImage returns null for a region the atlas lacks, and buildClip uses its result
            // directly, so the name has to be settled here.
            if (!atlases[std::size_t(at)]->getTexture(region))
                return fail("No region '" + std::string(region) + "' in atlas " + std::to_string(at) + " for object " +
                            std::to_string(i));
        }
        return true;
    }

    // Every chain of parents ends within the depth limit and never meets itself.
    bool checkNesting() {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            int depth = 0;
            // Climbs from the object through its parents. Meeting the object again is a circle; a
            // circle further up that does not contain it is ended by the depth count, so the climb
            // finishes either way. For an object in group 1, itself in root 0, the depth counted
            // is 2.
            for (int p = objects[i].parent; p != -1; p = objects[std::size_t(p)].parent)
                if (std::size_t(p) == i || ++depth > TimelineClipImporter::MAX_DEPTH)
                    return fail("Objects nest too deeply or in a circle at object " + std::to_string(i));
        }
        return true;
    }

private:
    // Keeps the reason and returns false, so that a check can store its error and end in one
    // statement.
    bool fail(std::string text) {
        error = std::move(text);
        return false;
    }
};

// The null clip is what makes ok() answer false.
ClipImport failed(std::string error) { return {nullptr, std::move(error)}; }

// The change applied to one frame child's matrix: factors for a and d, shifts for tx and ty. The
// defaults leave a matrix as it is.
struct Extra {
    bool given = false;
    float sx = 1, sy = 1, x = 0, y = 0;
};

// What the second pass needs to adjust frame children. The pointers are borrowed from the caller
// and may be null; mirror already holds the outcome of comparing the two sides.
struct Options {
    const Json* adjust;
    bool mirror;
    const std::vector<std::string>* mirrorNames;
};

// Reads one number of an adjustment entry. Scales are read with zeroIsFallback, since a factor of
// 0 would flatten the child: a scaleX of 0 counts as 1. For x and y a 0 is taken as it stands.
float adjustValue(const Json& entry, const char* path, float fallback, bool zeroIsFallback) {
    const Json* v = common::KLUtil::getFromObject(&entry, Json(path));
    if (!v || !v->is_number()) return fallback;
    const double d = v->get<double>();
    if (!std::isfinite(d) || (zeroIsFallback && d == 0)) return fallback;
    return float(d);
}

// Looks up the adjustment for a frame child's name and then applies mirroring on top of it.
Extra extraFor(const std::string& name, const Options& options) {
    Extra extra;
    if (options.adjust && options.adjust->is_array()) {
        for (const auto& entry : *options.adjust) {
            const Json* n = common::KLUtil::getFromObject(&entry, Json("name"));
            if (!n || !n->is_string() || n->get_ref<const std::string&>() != name) continue;
            extra = {true, adjustValue(entry, "value.scaleX", 1, true), adjustValue(entry, "value.scaleY", 1, true),
                     adjustValue(entry, "value.x", 0, false), adjustValue(entry, "value.y", 0, false)};
            // The first entry with this name decides; later ones are not looked at.
            break;
        }
    }
    if (options.mirror && options.mirrorNames &&
        std::find(options.mirrorNames->begin(), options.mirrorNames->end(), name) != options.mirrorNames->end()) {
        extra.given = true;
        // Flips whatever scale the adjustment gave: 1.5 becomes -1.5, and a child without an entry
        // gets -1.
        extra.sx = -extra.sx;
    }
    return extra;
}

// The texture of atlas i, or null with the reason.
using TextureSource = std::function<std::shared_ptr<const Texture>(std::size_t i, std::string& why)>;

// Loads the atlases in document order, so element i pairs with texture i and pictures refer to it
// by that index. The first failure ends the loading with an empty list and a reason. An empty list
// alone is no failure, as a description may have no atlases, so the caller tests the reason.
std::vector<std::shared_ptr<const TextureAtlas>> loadAtlases(const pugi::xml_node& root, std::size_t textureCount,
                                                             const TextureSource& textureAt, std::string& error) {
    std::vector<std::shared_ptr<const TextureAtlas>> atlases;
    for (const auto& element : root.child("atlases").children("TextureAtlas")) {
        const std::size_t i = atlases.size();
        if (int(i) >= TimelineClipImporter::MAX_ATLASES) {
            error = "Too many atlases";
            return {};
        }
        if (i >= textureCount) {
            error = "No texture for atlas " + std::to_string(i);
            return {};
        }
        std::string why;
        auto texture = textureAt(i, why);
        if (!texture) {
            error = "Atlas " + std::to_string(i) + ": " + why;
            return {};
        }
        // The element is written back to text, because the atlas is built from XML text rather
        // than from a node.
        std::ostringstream xml;
        element.print(xml, "", pugi::format_raw);
        auto atlas = TextureAtlas::fromXml(std::move(texture), xml.str(), &why);
        if (!atlas) {
            error = "Atlas " + std::to_string(i) + ": " + why;
            return {};
        }
        atlases.push_back(std::move(atlas));
    }
    return atlases;
}

// Declared ahead because the importer's methods below call it before its definition.
ClipImport buildClip(const pugi::xml_node& description, std::size_t textureCount, const TextureSource& textureAt,
                     TimelineClipImporter::ReplaceMap* replace, const Json* adjust, int side,
                     const std::vector<std::string>* mirrorNames, int mirrorSide);

// Copies the scenes in order, which also fixes the global frames they cover. checkAnimation has
// already refused negative lengths. Label frames are taken as written; a label leading outside the
// table is refused when a clip is asked to go to it.
std::vector<SceneData> scenesOf(const pugi::xml_node& scenes) {
    std::vector<SceneData> list;
    for (const auto& scene : scenes.children("scene")) {
        SceneData data{
            std::string(engine::codec::xmlText(scene, "name")), engine::codec::xmlInt(scene, "numFrames", 0), {}};
        for (const auto& label : scene.children("label"))
            data.labels.push_back(
                {std::string(engine::codec::xmlText(label, "name")), engine::codec::xmlInt(label, "frame", 0)});
        list.push_back(std::move(data));
    }
    return list;
}

}  // namespace

// Cuts a border of PADDING pixels off a region's picture. An untrimmed region of w by h with
// padding p becomes w - 2p by h - 2p, cut p pixels in from each side, and needs no frame. For a
// trimmed region the border is measured on the full frame, so less or nothing may be cut from the
// pixels themselves.
std::shared_ptr<const Texture> TimelineClipImporter::paddedTexture(const std::shared_ptr<const Texture>& region) {
    if (!region) return nullptr;
    const Rectangle& r = region->region();
    const Rectangle f = region->frame().value_or(Rectangle{0, 0, r.width, r.height});
    const float p = float(PADDING);
    // The region's pixels lie at (ox, oy) inside its frame; the picture keeps the frame
    // without its border, and the pixels that fall inside that.
    const float ox = -f.x, oy = -f.y;
    // All four edges are in frame coordinates: the cut starts at the later of the pixels' edge and
    // the border's inner edge, and ends at the earlier one.
    const float left = std::max(ox, p), top = std::max(oy, p);
    const float right = std::min(ox + r.width, f.width - p), bottom = std::min(oy + r.height, f.height - p);
    const float outW = std::max(0.0f, f.width - 2 * p), outH = std::max(0.0f, f.height - 2 * p);
    // Subtracting ox and oy leads from frame coordinates back to the source texture. Pixels lying
    // wholly in the border would give a negative size, which is held at 0.
    const Rectangle cut{r.x + (left - ox), r.y + (top - oy), std::max(0.0f, right - left),
                        std::max(0.0f, bottom - top)};
    std::optional<Rectangle> frame;
    // A frame is needed when the cut does not fill the new picture. Its offset is negative, as in
    // the source: with pixels starting at 5 and a padding of 2, the frame's x is -3, which puts
    // them 3 in from the edge.
    if (left != p || top != p || cut.width != outW || cut.height != outH)
        frame = Rectangle{-(left - p), -(top - p), outW, outH};
    return std::make_shared<const Texture>(region->source(), cut, frame);
}

std::unique_ptr<engine::display::Image> TimelineClipImporter::createImage(const TextureAtlas& atlas,
                                                                          std::string_view region) {
    auto texture = atlas.getTexture(region);
    // The null result tells the caller that the atlas has no such region.
    if (!texture) return nullptr;
    return std::make_unique<engine::display::Image>(paddedTexture(texture));
}

// Forwards to the replacing import, with that method's defaults for everything after the flag.
ClipImport TimelineClipImporter::importFromXML(const pugi::xml_node& description, Textures textures, bool flag) {
    return importFromXMLReplace(description, textures, flag);
}

ClipImport TimelineClipImporter::importFromXMLReplace(const pugi::xml_node& description, Textures textures, bool,
                                                      ReplaceMap* replace, const Json* adjust, int side,
                                                      const std::vector<std::string>* mirrorNames, int mirrorSide) {
    // A texture is decoded when loadAtlases reaches its atlas, so a description refused by the
    // earlier checks costs no decoding.
    return buildClip(
        description, textures.size(),
        [textures](std::size_t i, std::string& why) { return Texture::fromAtf(textures[i], &why); }, replace, adjust,
        side, mirrorNames, mirrorSide);
}

ClipImport TimelineClipImporter::importFromXMLReplace(const pugi::xml_node& description, DecodedTextures textures, bool,
                                                      ReplaceMap* replace, const Json* adjust, int side,
                                                      const std::vector<std::string>* mirrorNames, int mirrorSide) {
    return buildClip(
        description, textures.size(),
        [textures](std::size_t i, std::string& why) {
            // loadAtlases puts this reason into its error when the texture is null.
            if (!textures[i]) why = "no texture";
            return textures[i];
        },
        replace, adjust, side, mirrorNames, mirrorSide);
}

namespace {

ClipImport buildClip(const pugi::xml_node& description, std::size_t textureCount, const TextureSource& textureAt,
                     TimelineClipImporter::ReplaceMap* replace, const Json* adjust, int side,
                     const std::vector<std::string>* mirrorNames, int mirrorSide) {
    constexpr int MAX_OBJECTS = TimelineClipImporter::MAX_OBJECTS;
    // The caller may pass the clipData element itself or a node that holds it, such as the
    // document.
    const pugi::xml_node root =
        std::string_view(description.name()) == "clipData" ? description : description.child("clipData");
    if (!root) return failed("Not a clip description");

    Plan plan;
    for (const auto& node : root.child("objects").children("object")) {
        if (int(plan.objects.size()) >= MAX_OBJECTS) return failed("Too many objects");
        Spec spec{node, engine::codec::xmlText(node, "type"), std::string(engine::codec::xmlText(node, "name"))};
        if (spec.type != MOVIE_CLIP && spec.type != SPRITE && spec.type != IMAGE)
            return failed("Unhandled object type: " + std::string(spec.type));
        // Only the name is looked up here; the replacement itself stays in the caller's map until
        // the checks are over.
        spec.replaced = spec.type == SPRITE && replace && replace->count(spec.name) != 0;
        plan.objects.push_back(std::move(spec));
    }
    // Object 0 is returned as the root and cast to a ConvertedClip at the end, so no other type
    // will do.
    if (plan.objects.empty() || plan.objects[0].type != MOVIE_CLIP) return failed("Object 0 is not an animation");
    int entries = 0;
    for (int i = 0; i < int(plan.objects.size()); ++i) {
        const Spec& spec = plan.objects[std::size_t(i)];
        // A replaced sprite is passed over, which leaves its described children free to be claimed
        // elsewhere.
        const bool ok = spec.type == MOVIE_CLIP                 ? plan.checkAnimation(i, entries)
                        : spec.type == SPRITE && !spec.replaced ? plan.checkGroup(i)
                                                                : true;
        if (!ok) return failed(plan.error);
    }
    // Waits for the loop above, because the parent links are complete only after every group and
    // animation has made its claims.
    if (!plan.checkNesting()) return failed(plan.error);

    std::string error;
    auto atlases = loadAtlases(root, textureCount, textureAt, error);
    if (!error.empty()) return failed(error);
    if (!plan.checkPictures(atlases)) return failed(plan.error);
    double frameRate = engine::codec::xmlNumber(root, "frameRate", 0);
    // A rate of 0 makes the clips stand still. An infinite rate is turned into 0 here, since
    // setFrameRate would hold it at MAX_FRAME_RATE.
    if (!std::isfinite(frameRate) || frameRate < 0) frameRate = 0;

    // Nothing fails from here on, so the caller's replacement objects are taken only now.
    // First pass: one display object per object.
    const std::size_t n = plan.objects.size();
    // This array owns the objects and is emptied as they find their place. The three plain-pointer
    // arrays below stay usable after those moves; clips and groups are null at objects of another
    // kind.
    std::vector<std::unique_ptr<DisplayObject>> made(n);
    std::vector<DisplayObject*> object(n);
    std::vector<ConvertedClip*> clips(n);
    std::vector<DisplayObjectContainer*> groups(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Spec& spec = plan.objects[i];
        if (spec.type == MOVIE_CLIP) {
            auto clip = std::make_unique<ConvertedClip>();
            clips[i] = clip.get();
            made[i] = std::move(clip);
        } else if (spec.type == SPRITE) {
            if (spec.replaced) made[i] = std::move(replace->find(spec.name)->second);
            // The map entry may be empty, for instance when an earlier object of the same name has
            // taken it. An empty sprite then stands in its place. It is kept out of groups,
            // because its described children were not checked and may belong to another parent.
            if (!made[i]) {
                auto group = std::make_unique<engine::display::Sprite>();
                groups[i] = spec.replaced ? nullptr : group.get();
                made[i] = std::move(group);
            }
        } else {
            const auto texture = spec.node.child("texture");
            made[i] =
                TimelineClipImporter::createImage(*atlases[std::size_t(engine::codec::xmlInt(texture, "atlas", -1))],
                                                  engine::codec::xmlText(texture, "region"));
        }
        object[i] = made[i].get();
        object[i]->setName(spec.name);
        bool given = false;
        const Matrix m = matrixOf(spec.node, given);
        // Applied only when described, so a replacement object otherwise keeps the transform and
        // opacity it came with.
        if (given) object[i]->setTransformationMatrix(m);
        if (spec.node.child("alpha")) object[i]->setAlpha(alphaOf(spec.node));
    }

    // Second pass: groups take their children, animations their frame tables.
    const Options options{adjust, mirrorNames != nullptr && side == mirrorSide, mirrorNames};
    // The slot of each object in its animation's table, -1 until a frame names it. One list serves
    // all animations, because an object has at most one parent.
    std::vector<int> slotOf(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        const Spec& spec = plan.objects[i];
        if (groups[i]) {
            // Each child is moved exactly once: checkGroup refused repeats, and claim refused a
            // second parent.
            for (const auto& child : spec.node.child("children").children("child"))
                groups[i]->addChild(std::move(made[std::size_t(engine::codec::xmlInt(child, "object", -1))]));
            continue;
        }
        if (!clips[i]) continue;
        const auto framesNode = spec.node.child("frames");
        // The table is given its size up front, and beginFrame starts no frame beyond it, so the
        // count must match the loop below.
        const auto frameCount = std::distance(framesNode.children("frame").begin(), framesNode.children("frame").end());
        auto frames = std::make_unique<FrameData>(int(frameCount));
        for (const auto& frame : framesNode.children("frame")) {
            frames->beginFrame();
            for (const auto& child : frame.children("child")) {
                const auto index = std::size_t(engine::codec::xmlInt(child, "object", -1));
                // The first frame that names an object hands it to the table. An object in frames
                // 1, 2 and 5 is adopted in frame 1, and all three entries carry the same slot.
                if (slotOf[index] < 0) slotOf[index] = frames->adopt(std::move(made[index]));
                ObjectFrameData entry;
                entry.name = std::string(engine::codec::xmlText(child, "name"));
                bool given = false;
                entry.transformationMatrix = matrixOf(child, given);
                // Goes by the child's name in the frame, not by the object's own name, and leaves
                // b and c as described. With a = 2 and tx = 10, a factor of -1 and a shift of 5
                // give a = -2 and tx = 15.
                if (const Extra extra = extraFor(entry.name, options); extra.given) {
                    entry.transformationMatrix.a *= extra.sx;
                    entry.transformationMatrix.d *= extra.sy;
                    entry.transformationMatrix.tx += extra.x;
                    entry.transformationMatrix.ty += extra.y;
                }
                entry.alpha = alphaOf(child);
                entry.childObject = object[index];
                entry.clip = clips[index];
                entry.slot = slotOf[index];
                frames->addChild(std::move(entry));
            }
        }
        // All animations share the description's one rate. The table and scenes must be set before
        // initFrame, which reads both. A nested clip may already have moved into its parent by
        // now; the plain pointer still reaches it.
        clips[i]->setFrameRate(frameRate);
        clips[i]->setFrameData(std::move(frames));
        clips[i]->setSceneData(scenesOf(spec.node.child("scenes")));
        // A scene covers frame 1 (checked with the plan), so this cannot fail.
        (void)clips[i]->initFrame();
    }

    // claim refuses index 0, so no group or table has taken the root out of the array, and its
    // type was checked at the start.
    auto rootClip = std::unique_ptr<ConvertedClip>(static_cast<ConvertedClip*>(made[0].release()));
    // What no frame or group shows (the children of a replaced group, say) goes with the root.
    for (std::size_t i = 1; i < n; ++i) rootClip->keepUnshown(std::move(made[i]));
    rootClip->setTextureAtlases(std::move(atlases));
    return {std::move(rootClip), {}};
}

}  // namespace

}  // namespace client::frelk
