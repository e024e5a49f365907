/*
 * Exercises BattleRes, a list of battle files that is filled with addRes, loaded by startLoad and
 * then queried by path. The tests put small files on disk, or set read failures through the
 * fixture, then step the pending reads with turn() or pump() and compare what was read, how often
 * the completion ran and what the getters return. Getters give null for a path that is unlisted,
 * failed, not yet loaded or of another kind. Clearing or destroying the set in mid-load must
 * silence it, and a cleared set can be filled and loaded again.
 */
#include <pugixml.hpp>

#include "SkillsFixture.h"
#include "client/skills/battle/BattleResItem.h"
#include "client/skills/battle/BattleResNeed.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace skills {
namespace {

using client::skills::battle::BattleRes;
using client::skills::battle::BattleResItem;
using client::skills::battle::BattleResNeed;

// GoogleTest builds a new fixture for each test, so the set, the counter and the recorded reads
// start fresh. Only a loop inside one test has to reset them by hand.
class BattleResTest : public SkillsFixture {
protected:
    void SetUp() override {
        SkillsFixture::SetUp();
        writeFile("resources/a.xml", "<a/>");
        writeBytes("resources/b.atf", atf16());
        writeAtlas("Face/icon/icon_1", {"Face_1_icon"});
        res.setOkFunc([this] { ++done; });
    }
    BattleRes res;
    int done = 0;
};

TEST_F(BattleResTest, LoadsOneItemAtATimeInListOrderAndListsAPathOnce) {
    res.addRes(BattleResNeed::TYPE_XML, "resources/a.xml");
    res.addRes(BattleResNeed::TYPE_BITMAP, "resources/b.atf");
    res.addRes(BattleResNeed::TYPE_XML, "resources/b.atf");  // same path, other kind: ignored
    res.addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_1");
    ASSERT_EQ(res.size(), 3u);
    res.startLoad();
    // startLoad issues the first read itself, before any turn. Each turn then finishes the
    // outstanding item and starts the next: one read, then two, then four once the atlas asks for
    // its pair.
    EXPECT_EQ(reads, std::vector<std::string>{"resources/a.xml"});
    turn();
    EXPECT_EQ(reads, (std::vector<std::string>{"resources/a.xml", "resources/b.atf"}));
    EXPECT_EQ(done, 0);
    turn();
    // Both parts of an atlas are asked for at once.
    EXPECT_EQ(reads.size(), 4u);
    turn();
    EXPECT_EQ(done, 1);
    EXPECT_NE(res.getXML("resources/a.xml"), nullptr);
    ASSERT_NE(res.getBitmapOrAtfdata("resources/b.atf"), nullptr);
    EXPECT_EQ(res.getXML("resources/b.atf"), nullptr);  // the item is of kind 3
    auto atlas = res.getAtlas("Face/icon/icon_1");
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(atlas->getTexture("Face_1_icon"), nullptr);
    EXPECT_EQ(res.getAtlas("Face/icon/icon_2"), nullptr);
    // Called again after the end, the completion runs again; an item added later loads then.
    res.addRes(BattleResNeed::TYPE_XML, "resources/late.xml");
    writeFile("resources/late.xml", "<late/>");
    res.startLoad();
    pump();
    EXPECT_EQ(done, 2);
    EXPECT_NE(res.getXML("resources/late.xml"), nullptr);
    // Nothing is left to load, so the completion runs inside startLoad and no pump is needed
    // before the check.
    res.startLoad();
    EXPECT_EQ(done, 3);
}

TEST_F(BattleResTest, AnEmptySetCompletesWithinTheCall) {
    res.startLoad();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(res.getOneTextureTotalDamage(), nullptr);
}

TEST_F(BattleResTest, ARetryReadsTheAddressWithARandomQuery) {
    // Two failures followed by a success give three requests: urls[0] is the plain address,
    // urls[1] and urls[2] are the retries.
    failures["resources/b.atf"] = 2;
    res.addRes(BattleResNeed::TYPE_BITMAP, "resources/b.atf");
    res.startLoad();
    pump();
    ASSERT_EQ(urls.size(), 3u);
    const std::string plain = resource("resources/b.atf").generic_string();
    EXPECT_EQ(urls[0], plain);
    for (int i : {1, 2}) {
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        ASSERT_EQ(urls[i].rfind(plain + "?r=0.", 0), 0u) << urls[i];
        // The 3 skips "?r=", leaving just the number for stod.
        const double r = std::stod(urls[i].substr(plain.size() + 3));
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1);
        // The search starts after the path, whose own letters must not count. It catches a tiny
        // value printed in exponent form, such as 1e-05.
        EXPECT_EQ(urls[i].find('e', plain.size()), std::string::npos) << "ordinary decimal form";
    }
    EXPECT_EQ(done, 1);
    EXPECT_NE(res.getBitmapOrAtfdata("resources/b.atf"), nullptr);

    const std::pair<const char*, const char*> forms[] = {
        {"/x/a.xml", "/x/a.xml?r=0.25"},
        {"/x/a.xml?v=2", "/x/a.xml?v=2&r=0.25"},
    };
    // The query opens with "?" on a bare address and joins with "&" where one is already present.
    for (const auto& [url, retry] : forms) EXPECT_EQ(BattleResItem::retryUrl(url, 0.25), retry);
}

TEST_F(BattleResTest, APartThatFailsThreeTimesEndsItsItemOnceAndTheChainGoesOn) {
    struct Case {
        const char* name;
        int xmlFailures, imageFailures;
    };
    for (const Case& c : {Case{"both parts fail", 3, 3}, Case{"only the image fails", 0, 3}}) {
        SCOPED_TRACE(c.name);
        // A path is listed only once, so the second case needs an emptied set to list the same two
        // paths again.
        res.clear();
        done = 0;
        reads.clear();
        res.setOkFunc([this] { ++done; });
        // Assigning the whole map also discards any failure counts left by the previous case.
        failures = {{"texture/Face/icon/icon_1.xml", c.xmlFailures}, {"texture/Face/icon/icon_1.atf", c.imageFailures}};
        res.addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_1");
        res.addRes(BattleResNeed::TYPE_XML, "resources/a.xml");
        res.startLoad();
        pump();
        EXPECT_EQ(done, 1);
        // The item behind the atlas shows whether the chain moved on exactly once. If each failed
        // part advanced it separately, this file could be read twice.
        EXPECT_EQ(std::count(reads.begin(), reads.end(), "resources/a.xml"), 1);
        // One first try plus two retries. The reads list holds the plain path for retries too,
        // while urls keeps the query.
        EXPECT_EQ(std::count(reads.begin(), reads.end(), "texture/Face/icon/icon_1.atf"), 3);
        EXPECT_EQ(res.getAtlas("Face/icon/icon_1"), nullptr);
        EXPECT_NE(res.getXML("resources/a.xml"), nullptr);
    }
}

TEST_F(BattleResTest, MissingFilesNeverStallTheChainHoweverMany) {
    // Files in neither folder give up within the call; a long list of them must not recurse.
    for (int i = 0; i < 20000; ++i) res.addRes(BattleResNeed::TYPE_BITMAP, "resources/none" + std::to_string(i));
    res.addRes(BattleResNeed::TYPE_XML, "resources/a.xml");
    res.startLoad();
    // Checked before any pump: the 20000 missing entries were passed within startLoad and left no
    // trace in reads.
    EXPECT_EQ(reads, std::vector<std::string>{"resources/a.xml"});
    pump();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(res.getBitmapOrAtfdata("resources/none0"), nullptr);
    EXPECT_NE(res.getXML("resources/a.xml"), nullptr);
}

TEST_F(BattleResTest, ClearWhileLoadingEndsThePassSilentlyAndTheSetLoadsAgain) {
    res.addRes(BattleResNeed::TYPE_XML, "resources/a.xml");
    res.startLoad();
    // The read of a.xml is still pending here. Its late result must neither run the completion nor
    // put the document back into the emptied set.
    res.clear();
    pump();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(res.getXML("resources/a.xml"), nullptr);
    res.setOkFunc([this] { ++done; });
    res.addRes(BattleResNeed::TYPE_XML, "resources/a.xml");
    res.startLoad();
    pump();
    EXPECT_EQ(done, 1);
    EXPECT_NE(res.getXML("resources/a.xml"), nullptr);
}

TEST_F(BattleResTest, AnOwnerGoneWhileItsFilesLoadGetsNoCallback) {
    bool called = false;
    {
        auto owned = std::make_unique<BattleRes>();
        owned->addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_1");
        owned->setOkFunc([&] { called = true; });
        owned->startLoad();
    }
    pump();
    EXPECT_FALSE(called);
    // An owner that drops the set inside the completion itself.
    auto owned = std::make_unique<BattleRes>();
    owned->addRes(BattleResNeed::TYPE_XML, "resources/a.xml");
    owned->setOkFunc([&] {
        // This destroys the set that is running the callback. The next line still uses a capture,
        // so the closure must stay alive until it returns, even though its set is gone.
        owned.reset();
        called = true;
    });
    owned->startLoad();
    pump();
    EXPECT_TRUE(called);
}

TEST_F(BattleResTest, TexturesAreDecodedOnceAndLetGoWithTheSet) {
    writeFile("resources/sheet.xml",
              "<TextureAtlas><SubTexture name='totaldamage' x='0' y='0' width='8' "
              "height='8'/></TextureAtlas>");
    writeBytes("resources/sheet.atf", atf16());
    res.addRes(BattleResNeed::TYPE_BITMAP, "resources/sheet.atf");
    res.addRes(BattleResNeed::TYPE_XML, "resources/sheet.xml");
    // The null answer must not be remembered, because the same call has to succeed once both files
    // are loaded.
    EXPECT_EQ(res.getAtlasByPNGXML("resources/sheet.atf", "resources/sheet.xml"), nullptr);  // not loaded yet
    res.startLoad();
    pump();
    auto texture = res.getTexture("resources/sheet.atf");
    ASSERT_NE(texture, nullptr);
    // The same pointer on a second call shows that the texture was kept and not decoded again.
    EXPECT_EQ(res.getTexture("resources/sheet.atf"), texture);
    auto pair = res.getAtlasByPNGXML("resources/sheet.atf", "resources/sheet.xml");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(res.getAtlasByPNGXML("resources/sheet.atf", "resources/sheet.xml"), pair);
    EXPECT_NE(pair->getTexture("totaldamage"), nullptr);

    std::weak_ptr<const engine::display::Texture> decoded = texture;
    std::weak_ptr<const engine::display::TextureAtlas> cached = pair;
    // The local owners must go first, or the weak pointers could not expire whatever clear does.
    // Expiry is checked only after the graveyard flush, so release need not be complete when clear
    // returns.
    texture.reset();
    pair.reset();
    res.clear();
    engine::core::Graveyard::instance().flush();
    EXPECT_TRUE(decoded.expired());
    EXPECT_TRUE(cached.expired());
    // Reloaded, the pair is built anew.
    res.addRes(BattleResNeed::TYPE_BITMAP, "resources/sheet.atf");
    res.addRes(BattleResNeed::TYPE_XML, "resources/sheet.xml");
    res.startLoad();
    pump();
    EXPECT_NE(res.getAtlasByPNGXML("resources/sheet.atf", "resources/sheet.xml"), nullptr);
}

TEST_F(BattleResTest, TheTotalDamageSheetIsListedAndFound) {
    writeFile(BattleRes::resUrlTotalDamageXml,
              "<TextureAtlas><SubTexture name='totaldamage' x='0' y='0' width='8' "
              "height='8'/></TextureAtlas>");
    res.addTotalDamageTextResNeed();
    res.startLoad();
    pump();
    // The sheet's texture is missing: nothing breaks, the picture is empty.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(res.getOneTextureTotalDamage(), nullptr);
    // The picture now exists, but the finished pass has already given up on it. Clearing and
    // listing the sheet again makes the next pass look for it anew.
    writeBytes(BattleRes::resUrlTotalDamagePng(), atf16());
    res.clear();
    res.setOkFunc([this] { ++done; });
    res.addTotalDamageTextResNeed();
    res.startLoad();
    pump();
    EXPECT_NE(res.getOneTextureTotalDamage(), nullptr);
}

}  // namespace
}  // namespace skills
