/*
 * Exercises the effect pool: creation, the update sweep, drawing by layer, reuse of freed objects,
 * the limit, and loading and unloading of patterns. JournalEffect writes an entry for each set-up,
 * update and draw, and a test can attach onUpdate to act in the middle of a sweep; the journal
 * then shows who ran and in what order. The fixture loads a pattern file from the temporary
 * directory, so creation finds actions 1 and 2. Removal happens in Update, so a cleared alive flag
 * alone leaves a running object in the list and in Draw. The last test drives the object manager
 * template without a pattern.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/effect/effect_manager.h"
#include "pattern_builder.h"

using namespace pattern_test;

namespace {

// What the objects of a test pool did, in order: "u<id>" an update, "d<id>" a draw, "c<id>" a
// set-up; id is the object's serial number of creation.
std::vector<std::string> journal;
int serials = 0;

class JournalEffect : public EffectObjectBase {
public:
    void OnCreate() override {
        // Numbers count set-ups, not Create calls: an object with an unknown action gets none,
        // while one dropped by a full pool still uses one up.
        serial = ++serials;
        journal.push_back("c" + std::to_string(serial));
    }
    void Update() override {
        journal.push_back("u" + std::to_string(serial));
        if (onUpdate)
            onUpdate(*this);
    }
    void Draw() override { journal.push_back("d" + std::to_string(serial)); }

    int serial = 0;
    std::function<void(JournalEffect&)> onUpdate;
};

using Pool = CEffectManager<JournalEffect>;

std::string WritePattern(const std::string& name, const EffectPatternFile& file) {
    // Goes through a real file so that LoadPattern reads what WriteEffectPatternFile serialised.
    // Binary mode keeps bytes with the value of a newline as they are on Windows.
    const std::string path = testing::TempDir() + name;
    const std::vector<uint8_t> bytes = WriteEffectPatternFile(file);
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    return path;
}

class EffectPoolTest : public testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        serials = 0;
        // Action 1 is a looping sequence of one frame, action 2 a non-looping one of two frames,
        // so the frame count tells them apart.
        pool.LoadPattern(WritePattern("pool_test.pat", File({Sequence(1, 1, {1}), Sequence(2, 0, {1, 1})})).c_str(),
                         0);
    }

    Pool pool;
};

}  // namespace

TEST_F(EffectPoolTest, CreateStartsTheActionAndRunsTheSetUpLast) {
    AnimationObject* parent = pool.Create(1, 0, 0, 1, 0, nullptr);
    JournalEffect* object = pool.Create(2, 12.5f, -3, -1, 255, parent);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->alive, 1);
    EXPECT_NE(object->handle, 0u);
    EXPECT_EQ(object->action, 2);
    EXPECT_EQ(object->frameCount, 2);
    EXPECT_EQ(object->currentFrame, &pool.Patterns().actions.Find(2)->frames[0]);
    EXPECT_EQ(object->textureList, &pool.Patterns().textures);
    EXPECT_EQ(object->x, 12.5f);
    EXPECT_EQ(object->y, -3.0f);
    EXPECT_EQ(object->direction, -1);
    // The layer is kept as a signed low byte: 255 is 0xFF, which reads as -1.
    EXPECT_EQ(object->layer, -1);
    EXPECT_EQ(object->parent, parent);
    EXPECT_EQ(object->serial, 2) << "OnCreate ran";
}

TEST_F(EffectPoolTest, TheSweepUpdatesInCreationOrderAndRemovesRightAfterTheOwnUpdate) {
    JournalEffect* first = pool.Create(1, 0, 0, 1, 0, nullptr);
    JournalEffect* second = pool.Create(1, 0, 0, 1, 0, nullptr);
    JournalEffect* third = pool.Create(1, 0, 0, 1, 0, nullptr);
    second->onUpdate = [](JournalEffect& self) { self.alive = 0; };
    // The first clears the third's flag: the third still gets its update, then goes.
    first->onUpdate = [&](JournalEffect&) {
        third->alive = 0;
        first->onUpdate = nullptr;
    };
    // The third spawns a fourth during the walk; the fourth is updated in the same walk.
    third->onUpdate = [&](JournalEffect&) { pool.Create(1, 0, 0, 1, 0, nullptr); };
    journal.clear();

    pool.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"u1", "u2", "u3", "c4", "u4"}));
    std::vector<int> live;
    for (const JournalEffect* object : pool.LiveObjects())
        live.push_back(object->serial);
    EXPECT_EQ(live, (std::vector<int>{1, 4}));

    journal.clear();
    pool.Draw(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"d1", "d4"})) << "removed objects are not drawn";
}

TEST_F(EffectPoolTest, AnObjectClearedAfterItsTurnStaysUntilTheNextUpdate) {
    JournalEffect* first = pool.Create(1, 0, 0, 1, 0, nullptr);
    JournalEffect* second = pool.Create(1, 0, 0, 1, 0, nullptr);
    // By the time the second clears the flag, the first has had its turn, so this sweep does not
    // look at it again. It stays listed and is still drawn, and the next sweep removes it.
    second->onUpdate = [&](JournalEffect&) { first->alive = 0; };
    pool.Update();
    EXPECT_EQ(pool.LiveObjects().size(), 2u);
    journal.clear();
    pool.Draw(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"d1", "d2"}));
    pool.Update();
    EXPECT_EQ(pool.LiveObjects().size(), 1u);
}

TEST_F(EffectPoolTest, DrawComparesTheLowByteOfTheLayer) {
    for (int32_t layer : {-1, 1, 0, -1, 2})
        pool.Create(1, 0, 0, 1, layer, nullptr);
    struct Case {
        int32_t layer;
        std::vector<std::string> drawn;
    };
    // Objects 1 to 5 have the layers -1, 1, 0, -1 and 2. 255 has the low byte of -1, and 257 is
    // 0x101 with the low byte 1, so both pick the same objects as -1 and 1.
    for (const Case& c : {Case{-1, {"d1", "d4"}}, Case{255, {"d1", "d4"}}, Case{1, {"d2"}}, Case{257, {"d2"}},
                          Case{3, {}}}) {
        journal.clear();
        pool.Draw(c.layer);
        EXPECT_EQ(journal, c.drawn) << "layer " << c.layer;
    }
}

TEST_F(EffectPoolTest, ReserveMakesObjectsAheadForTheNextCreations) {
    pool.Reserve(256);
    EXPECT_TRUE(pool.LiveObjects().empty());
    std::set<JournalEffect*> made;
    for (int i = 0; i < 256; ++i)
        made.insert(pool.Create(1, 0, 0, 1, 0, nullptr));
    EXPECT_EQ(made.size(), 256u);
    pool.Reserve(256);
    EXPECT_TRUE(pool.LiveObjects().empty()) << "live objects are released too";
    // New addresses would show that the second Reserve had thrown the first objects away; each
    // creation must return one already in the set.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(made.count(pool.Create(1, 0, 0, 1, 0, nullptr)), 1u) << "creation " << i << " reused an object";
}

TEST_F(EffectPoolTest, AFullPoolDropsTheNewEffectAndTakesMoreOnceSomeEnd) {
    pool.SetLimit(3);
    std::vector<JournalEffect*> made;
    for (int i = 0; i < 3; ++i)
        made.push_back(pool.Create(1, 0, 0, 1, 0, nullptr));
    journal.clear();
    // OnCreate runs even when the limit turns the object away, so a set-up must not count on the
    // effect staying: the caller gets null although number 4 was used.
    EXPECT_EQ(pool.Create(1, 0, 0, 1, 0, nullptr), nullptr) << "the fourth is dropped";
    EXPECT_EQ(journal, (std::vector<std::string>{"c4"})) << "a dropped effect still runs its set-up";
    pool.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"c4", "u1", "u2", "u3"})) << "and never updates";
    journal.clear();
    std::vector<int> live;
    for (const JournalEffect* object : pool.LiveObjects())
        live.push_back(object->serial);
    EXPECT_EQ(live, (std::vector<int>{1, 2, 3})) << "the oldest are kept";
    made[0]->onUpdate = [](JournalEffect& self) { self.alive = 0; };
    pool.Update();
    EXPECT_NE(pool.Create(1, 0, 0, 1, 0, nullptr), nullptr) << "room again once one ended";
}

TEST_F(EffectPoolTest, AReusedObjectStartsFromItsDefaults) {
    JournalEffect* object = pool.Create(2, 1, 2, -1, 3, nullptr);
    object->vx = 5;
    object->ay = 6;
    object->colour = 0x10203040u;
    object->filterMode = 3;
    object->filterColour = 7;
    object->scaleY = 4;
    object->rotationX = 8;
    object->pivotOffsetX = 9;
    object->screenSpace = 1;
    object->shadow = 1;
    object->shadowHeight = 11;
    CMaskSprite mask;
    object->maskSprite = &mask;
    // Moves sequenceElapsed off 0, so the check for 0 below proves a reset.
    object->StepAnimation();
    object->alive = 0;
    pool.Update();
    ASSERT_TRUE(pool.LiveObjects().empty());

    // A serial left over from the first life would be 1; 101 can only come from OnCreate running
    // again.
    serials = 100;
    JournalEffect* reused = pool.Create(1, 0, 0, 1, 0, nullptr);
    // The checks below mean something only for the same object: a fresh one would have the
    // defaults anyway.
    ASSERT_EQ(reused, object) << "the freed slot is reused";
    EXPECT_EQ(reused->vx, 0.0f);
    EXPECT_EQ(reused->ay, 0.0f);
    EXPECT_EQ(reused->colour, 0xFFFFFFFFu);
    EXPECT_EQ(reused->filterMode, 0);
    EXPECT_EQ(reused->filterColour, 0u);
    EXPECT_EQ(reused->scaleY, 1.0f);
    EXPECT_EQ(reused->rotationX, 0.0f);
    EXPECT_EQ(reused->pivotOffsetX, 0.0f);
    EXPECT_EQ(reused->screenSpace, 0);
    EXPECT_EQ(reused->shadow, 0);
    EXPECT_EQ(reused->shadowHeight, 0.0f);
    EXPECT_EQ(reused->maskSprite, nullptr);
    EXPECT_EQ(reused->sequenceElapsed, 0);
    EXPECT_EQ(reused->onUpdate, nullptr);
    EXPECT_EQ(reused->serial, 101);
}

TEST_F(EffectPoolTest, AnUnknownPatternIdMakesADeadObjectThatNeverRuns) {
    testing::internal::CaptureStderr();
    JournalEffect* missing = pool.Create(77, 0, 0, 1, 0, nullptr);
    // 65537 cut to 16 bits is 1, a valid action, so a silent narrowing would start action 1
    // instead of failing.
    JournalEffect* outOfRange = pool.Create(65536 + 1, 0, 0, 1, 0, nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("77"), std::string::npos);
    EXPECT_NE(log.find("65537"), std::string::npos) << "not taken as action 1";
    for (JournalEffect* object : {missing, outOfRange}) {
        ASSERT_NE(object, nullptr);
        // An unknown id gives a dead object, not null as a full pool does, so a caller has to look
        // at alive to notice it.
        EXPECT_EQ(object->alive, 0);
        EXPECT_EQ(object->currentFrame, nullptr);
    }
    pool.Draw(0);
    pool.Update();
    EXPECT_TRUE(journal.empty()) << "no set-up, no update, no draw";
    EXPECT_TRUE(pool.LiveObjects().empty());
}

TEST_F(EffectPoolTest, DetachParentForgetsADepartingSpawner) {
    JournalEffect* spawner = pool.Create(1, 0, 0, 1, 0, nullptr);
    JournalEffect* other = pool.Create(1, 0, 0, 1, 0, nullptr);
    JournalEffect* child = pool.Create(1, 0, 0, 1, 0, spawner);
    JournalEffect* sibling = pool.Create(1, 0, 0, 1, 0, other);
    pool.DetachParent(spawner);
    EXPECT_EQ(child->parent, nullptr);
    EXPECT_EQ(sibling->parent, other);
}

TEST_F(EffectPoolTest, UnloadAndReloadShowOnlyTheNewPattern) {
    EffectPatternFile next = File({Sequence(1, 0, {5, 5, 5})}, 3);
    pool.Create(1, 0, 0, 1, 0, nullptr);
    pool.Unload();
    EXPECT_TRUE(pool.LiveObjects().empty());
    EXPECT_TRUE(pool.Patterns().textures.empty());
    pool.LoadPattern(WritePattern("pool_test_next.pat", next).c_str(), 0);

    EXPECT_EQ(pool.Patterns().textures.size(), 3u);
    EXPECT_EQ(pool.Create(1, 0, 0, 1, 0, nullptr)->frameCount, 3);
    testing::internal::CaptureStderr();
    // Id 2 existed only in the earlier file, so finding it here would mean that Unload had left
    // its actions behind. The report on the error stream is captured and dropped.
    EXPECT_EQ(pool.Create(2, 0, 0, 1, 0, nullptr)->alive, 0) << "ids of the earlier file are gone";
    testing::internal::GetCapturedStderr();

    pool.Clear();
    EXPECT_TRUE(pool.LiveObjects().empty());
}

TEST(ObjectManager, ForEachReachesEveryLiveObjectWhateverItsFlag) {
    struct Counter : CObjectBase {
        void Add(int32_t n) { total += n; }
        void Touch(int* count) { ++*count; }
        void Bump() { ++total; }
        int total = 0;
    };
    TObjectManagerBase<Counter, Counter> objects;
    Counter* a = objects.CreateObject();
    Counter* b = objects.CreateObject();
    b->alive = 0;
    // The object b is already cleared but stays listed until UpdateAll, so each walk reaches both:
    // 5 from Add and 1 from Bump make 6, and touched counts 2.
    objects.ForEach(&Counter::Add, 5);
    objects.ForEachNoArg(&Counter::Bump);
    int touched = 0;
    objects.ForEachWithPointer(&Counter::Touch, &touched);
    EXPECT_EQ(a->total, 6);
    EXPECT_EQ(b->total, 6);
    EXPECT_EQ(touched, 2);
    objects.UpdateAll(&Counter::Bump);
    EXPECT_EQ(objects.LiveObjects().size(), 1u);
}
