/*
 * Tests the object pool a fighter owns: creating, stepping, drawing and releasing its objects, and
 * lending them trails. The fixture builds a small pattern, gives its actions to one fighter and
 * aims two fighters at each other; tests then spawn objects through the fighter and call the
 * pool's Update or Draw by hand. Slots are reused after a release, so an object pointer kept
 * across an Update or ReleaseAll may come to name a different object, and handles tell the two
 * apart. An object whose alive flag is cleared stays listed until an Update that is not frozen
 * sweeps it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/util/handle_manager.h"
#include "fighter/character_object_manager.h"
#include "game/match_settings.h"
#include "platform/os/rounding.h"
#include "support/pattern_fixture.h"
#include "support/test_fighter.h"

namespace {

using pattern_fixture::Sequence;

// An object's children, in order.
std::vector<TestFighterObject*> ChildrenOf(const TestFighterObject& object) {
    return {object.children.begin(), object.children.end()};
}

// The objects' actions: a looping shot 800 (a trail can be made from its frames), the thrower
// 810, and 900 that plays once and ends.
PatternManifest ObjectManifest() {
    PatternManifest manifest;
    // Each entry of the list is one frame, so action 800 has frames 0 and 1, and the trail tests
    // use 2 as the first frame out of range. The last argument is 1 for a sequence that loops and
    // 0 for one that ends.
    manifest.actions.push_back({800, {Sequence({3, 3}, 1)}});
    manifest.actions.push_back({810, {Sequence({3}, 1)}});
    manifest.actions.push_back({900, {Sequence({1}, 0)}});
    return manifest;
}

MatchPlayer ObjectBlock(uint8_t side) {
    MatchPlayer block;
    block.side = side;
    return block;
}

// Members are built in the order written and destroyed in reverse, so the rounding mode is in
// force for all the others and the pattern outlives both fighters.
struct PoolFixture : ::testing::Test {
    platform::ScopedRoundingUpward rounding;
    std::unique_ptr<CharacterPattern> pattern = pattern_fixture::Build(ObjectManifest());
    TestFighter fighter{ObjectBlock(0)};
    TestFighter opponent{ObjectBlock(1)};
    std::vector<CharacterObjectExBase*> live;

    PoolFixture() {
        // The actions must be in place before the first spawn, because a new object looks up its
        // sequence in its fighter's action map.
        fighter.actions = pattern->actions;
        fighter.target = &opponent;
        opponent.target = &fighter;
    }

    // Spawns at a fixed place facing right (direction 1), for tests where only the action, layer
    // or parameters matter.
    TestFighterObject* Spawn(int16_t action, uint8_t layer = 1, const float* values = nullptr, int32_t count = 0) {
        return static_cast<TestFighterObject*>(fighter.SpawnObject(action, 100.0f, 50.0f, 1, layer, values, count));
    }
    // Refills the shared list and returns it, so a test can check the size through Live() and then
    // index live directly. The list is a snapshot: after another Update it may name released
    // objects.
    std::vector<CharacterObjectExBase*>& Live() {
        fighter.objects->GetObjects(live);
        return live;
    }
};

TEST_F(PoolFixture, TheFighterMakesTwoHundredFiftySixObjectsAheadAndReusesTheLastReleased) {
    EXPECT_EQ(fighter.objects->ObjectCount(), 0u);
    TestFighterObject* first = Spawn(800);
    // 256 objects were made and released at construction: the first creation gets the last of
    // them, with the 257th serial.
    EXPECT_EQ(handle_detail::IndexOf(first->handle), 255u);
    EXPECT_EQ(handle_detail::SerialOf(first->handle), 257u);
    // Kept as a copy because the slot is about to be reused: again and first are then the same
    // object, and first->handle would already show the new handle.
    const ManagedHandle firstHandle = first->handle;

    fighter.objects->ReleaseAll();
    EXPECT_EQ(fighter.objects->ObjectCount(), 0u);
    TestFighterObject* again = Spawn(800);
    EXPECT_EQ(again, first) << "the most recently released slot";
    EXPECT_NE(again->handle, firstHandle) << "with a new handle";

    // One object is already live, so these 255 bring the total to 256 and use up the slots made
    // ahead. The next spawn therefore gets index 256.
    for (int i = 1; i < 256; ++i)
        ASSERT_LT(handle_detail::IndexOf(Spawn(900)->handle), 256u) << "object " << i << " needed no new slot";
    EXPECT_EQ(handle_detail::IndexOf(Spawn(900)->handle), 256u) << "the 257th grows the table";
}

TEST_F(PoolFixture, ANewObjectTakesItsFightersPatternAndItsSpawnersTarget) {
    TestFighter other{ObjectBlock(1)};
    fighter.target = &opponent;
    opponent.target = &other;  // an object spawned for the opponent's move targets its target
    // The spawner is deliberately not the pool's fighter, which shows where each value comes from:
    // pattern, textures and owner from the pool's fighter, the target from the spawner.
    CharacterObjectExBase* object =
        fighter.objects->CreateObject(nullptr, &opponent, 800, 320.0f, 40.0f, -1, static_cast<uint8_t>(-1), nullptr, 0);
    auto* shot = static_cast<TestFighterObject*>(object);
    EXPECT_EQ(shot->fighter, &fighter);
    EXPECT_EQ(shot->ownerFighter, &fighter);
    EXPECT_EQ(shot->owner, &fighter);
    EXPECT_EQ(shot->spawner, &opponent);
    EXPECT_EQ(shot->target, &other);
    EXPECT_EQ(shot->textureList, &fighter.textures);
    EXPECT_EQ(shot->GetActionMap(), &fighter.actions);
    EXPECT_EQ(shot->layer, 255) << "layer -1";
    EXPECT_EQ(shot->direction, -1);
    EXPECT_EQ(shot->x, 320.0f);
    EXPECT_EQ(shot->vx, TestFighterObject::kShotSpeed) << "its start values ran";
    // Compares addresses, so the object points into the fighter's own frames rather than at a
    // copy.
    EXPECT_EQ(shot->CurrentFrameData(), &FindAction(fighter.actions, 800)->frames[0]);
    EXPECT_EQ(shot->parentObject, nullptr);
}

TEST_F(PoolFixture, CreationParametersAreCopiedOrZeroFilled) {
    EXPECT_TRUE(Spawn(800)->params.empty()) << "count 0";
    TestFighterObject* zeros = Spawn(800, 1, nullptr, 3);
    EXPECT_EQ(zeros->params, (std::vector<float>{0.0f, 0.0f, 0.0f})) << "count 3 without values";
    const float values[] = {1.5f, -2.0f};
    TestFighterObject* copied = Spawn(800, 1, values, 2);
    EXPECT_EQ(copied->params, (std::vector<float>{1.5f, -2.0f}));
    EXPECT_EQ(copied->Param(1), -2.0f);
    // Param checks its index: with two values stored, both 2 and -1 read 0 instead of running
    // outside the vector.
    EXPECT_EQ(copied->Param(2), 0.0f) << "a value never given reads 0";
    EXPECT_EQ(copied->Param(-1), 0.0f);

    // A released slot is made afresh: nothing of the last object's parameters remains.
    fighter.objects->ReleaseAll();
    EXPECT_TRUE(Spawn(800)->params.empty());
}

TEST_F(PoolFixture, TheSweepRemovesEndedObjectsAndStepsNewOnesInTheSamePass) {
    TestFighterObject* a = Spawn(800);
    Spawn(900);
    TestFighterObject* thrower = Spawn(TestFighterObject::kActionThrower);
    // Action 900 is stepped, ends and is removed, while the thrower adds a child to the end of the
    // list being walked. Three objects go in and three come out: a, thrower, child.
    fighter.objects->Update();
    // An assertion that stops the test, since the lines below index the list.
    ASSERT_EQ(Live().size(), 3u);
    EXPECT_EQ(live[0], a);
    EXPECT_EQ(live[1], thrower) << "900 ended after its own step";
    // (The child may take the slot 900 left: a released slot is reused at once.)
    auto* child = static_cast<TestFighterObject*>(live[2]);
    EXPECT_EQ(child->updates, 1) << "an object made during the pass is stepped in it";
    EXPECT_EQ(child->parentObject, thrower);
    EXPECT_EQ(child->parent, thrower);
    EXPECT_EQ(ChildrenOf(*thrower), std::vector<TestFighterObject*>{child});
    EXPECT_EQ(child->target, &opponent);

    // The parent ends; the child runs on with no parent.
    fighter.objects->ReleaseAll();
    // The child is spawned before its parent, so it is stepped first and still linked at that
    // moment. Removing the parent afterwards has to clear both of the child's links, or they would
    // point at a released slot.
    child = Spawn(800);
    TestFighterObject* parent = Spawn(900);  // plays out at its first step
    child->SetParent(parent);
    fighter.objects->Update();
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(live[0], child);
    EXPECT_EQ(child->parentObject, nullptr);
    EXPECT_EQ(child->parent, nullptr);
}

TEST_F(PoolFixture, ReleasingAChildLeavesItsParentsList) {
    TestFighterObject* parent = Spawn(800);
    auto* first = static_cast<TestFighterObject*>(parent->CreateChildObject(800, 0, 0, 1, 1, nullptr, 0));
    auto* second = static_cast<TestFighterObject*>(parent->CreateChildObject(800, 0, 0, 1, 1, nullptr, 0));
    EXPECT_EQ(ChildrenOf(*parent), (std::vector<TestFighterObject*>{first, second}));
    // Clearing the flag only marks the object; the next Update releases it and takes it out of its
    // parent's list.
    first->alive = 0;
    fighter.objects->Update();
    EXPECT_EQ(ChildrenOf(*parent), std::vector<TestFighterObject*>{second});
    CharacterObjectExBase* unlinked = parent->CreateObject(800, 0, 0, 1, 1, nullptr, 0);
    EXPECT_EQ(unlinked->parentObject, nullptr) << "CreateObject makes no link";
    // Still only the second child: neither side of the link is made.
    EXPECT_EQ(parent->children.size(), 1u);
}

TEST_F(PoolFixture, HitStopAndFreezesHoldObjectsStill) {
    TestFighterObject* stopped = Spawn(800);
    stopped->AttachTrail(800, 8.0f, 10, 4, 1);
    ASSERT_NE(stopped->trail, nullptr);
    // A hit-stop of 2 costs two passes: the first leaves 1, the second leaves 0, and only the
    // third steps the object. Its trail starts with one position and gains the next in that third
    // pass.
    stopped->hitStop = 2;
    fighter.objects->Update();
    EXPECT_EQ(stopped->updates, 0);
    EXPECT_EQ(stopped->trail->positions.size(), 1u) << "its trail records no position";
    EXPECT_EQ(stopped->hitStop, 1);
    fighter.objects->Update();
    fighter.objects->Update();
    EXPECT_EQ(stopped->updates, 1);
    EXPECT_EQ(stopped->trail->positions.size(), 2u);

    // The owner's opponent freezes the pool: nothing moves, an ended object stays listed.
    TestFighterObject* ended = Spawn(800);
    ended->alive = 0;
    // This freeze stops the sweep along with the steps, so the ended object is still counted until
    // the freeze is lifted.
    opponent.opponentFreeze = 5;
    fighter.objects->Update();
    EXPECT_EQ(stopped->updates, 1);
    EXPECT_EQ(Live().size(), 2u);
    opponent.opponentFreeze = 0;
    fighter.objects->Update();
    EXPECT_EQ(Live().size(), 1u);

    // The spawner's own freeze holds its objects, even their hit-stop, unless they are exempt.
    TestFighterObject* exempt = Spawn(800);
    exempt->freezeExempt = 1;
    // Set together with the freeze to show that a held object does not count down: it stays at 3,
    // while the exempt object in the same pass is stepped.
    stopped->hitStop = 3;
    fighter.opponentFreeze = 10;
    fighter.objects->Update();
    EXPECT_EQ(stopped->hitStop, 3);
    EXPECT_EQ(exempt->updates, 1);
}

TEST_F(PoolFixture, EachObjectIsDrawnOnlyInTheLayerPassItBelongsTo) {
    TestFighterObject* back = Spawn(800, static_cast<uint8_t>(-1));
    TestFighterObject* front = Spawn(800, 3);
    TestFighterObject* nowhere = Spawn(800, 7);
    // Layers are bytes, so -2 and -1 arrive as 254 and 255 and match an object spawned with layer
    // -1. No pass is made for 7.
    for (int layer : {-2, -1, 1, 2, 3})
        fighter.objects->Draw(static_cast<uint8_t>(layer));
    EXPECT_EQ(back->draws, 1);
    EXPECT_EQ(front->draws, 1);
    EXPECT_EQ(nowhere->draws, 0) << "stepped and hittable, but never drawn";
}

TEST_F(PoolFixture, ANewOpponentRetargetsOnlyTheObjectsAimedAtTheOldOne) {
    TestFighter other{ObjectBlock(1)};
    TestFighterObject* aimed = Spawn(800);
    TestFighterObject* elsewhere = Spawn(800);
    // Aimed by hand at something other than the current opponent, so it must be left alone when
    // the opponent changes.
    elsewhere->target = &fighter;
    fighter.SetOpponent(&other);
    EXPECT_EQ(aimed->target, &other);
    EXPECT_EQ(elsewhere->target, &fighter);
    EXPECT_EQ(fighter.target, &other);
}

TEST_F(PoolFixture, TheRoundResetEmptiesThePool) {
    Spawn(800);
    Spawn(810);
    fighter.Reset();
    EXPECT_EQ(fighter.objects->ObjectCount(), 0u);
}

// The fighter's trails are made with its pool: every object of a full pool (256) drags one, past
// the trails made ahead too, and a trail given back is lent to the next.
TEST_F(PoolFixture, EveryObjectDragsATrailFromThePoolEvenPastTheTrailsMadeAhead) {
    std::vector<TestFighterObject*> dragging;
    for (int i = 0; i < 256; ++i) {
        TestFighterObject* object = Spawn(800);
        // A refused spawn ends the loop quietly; the assertion after it decides whether enough
        // objects were made.
        if (object == nullptr)
            break;
        object->AttachTrailFrame(800, 1, 6.0f, 12, 3, 2);
        ASSERT_NE(object->trail, nullptr) << "object " << i;
        dragging.push_back(object);
    }
    ASSERT_GT(dragging.size(), 128u) << "more objects than trails made ahead";
    // A high-water mark of trails out at the same time, not the number lent in total. Giving one
    // back and borrowing it again lowers the current number by one and restores it, so the mark
    // stays put.
    EXPECT_EQ(fighter.objects->MostTrailsLent(), dragging.size());
    // Kept for its address only: it is compared after the trail has been given back, never
    // followed.
    CRibbonTrail* given = dragging.front()->trail.get();
    dragging.front()->DeleteTrail();
    EXPECT_EQ(dragging.front()->trail, nullptr);
    dragging.front()->AttachTrailFrame(800, 1, 6.0f, 12, 3, 2);
    EXPECT_EQ(dragging.front()->trail.get(), given) << "the given-back trail is lent again";
    EXPECT_EQ(fighter.objects->MostTrailsLent(), dragging.size()) << "no more out at once than before";
}

TEST_F(PoolFixture, ObjectServices) {
    TestFighterObject* object = Spawn(800);
    // The two corners may come in either order, as the box is sorted into its edges. Here (30, 10)
    // and (-20, -40) give left -20 and right 30; the later call passes (0, 0) before (1, 1) and
    // still gets right 1.
    object->SetExtraHitBox(30, 10, -20, -40, 45, 3, 4);
    ASSERT_TRUE(object->extraAttackBox.has_value());
    EXPECT_EQ(object->extraAttackBox->box.left, -20);
    EXPECT_EQ(object->extraAttackBox->box.top, -40);
    EXPECT_EQ(object->extraAttackBox->box.right, 30);
    EXPECT_EQ(object->extraAttackBox->box.bottom, 10);
    EXPECT_EQ(object->extraAttackBox->angle, 45);
    object->SetExtraHitBox(0, 0, 1, 1, 0, 0, 0);
    EXPECT_EQ(object->extraAttackBox->box.right, 1) << "a second box replaces the first";

    object->AttachTrailFrame(800, 1, 6.0f, 12, 3, 2);
    ASSERT_NE(object->trail, nullptr);
    EXPECT_EQ(object->trail->maxPoints, 12);
    // The alpha goes into the top byte of each vertex colour and the rest stays white. The first
    // and last vertex are read to show that the whole strip changed.
    object->SetTrailAlpha(0x40);
    EXPECT_EQ(object->trail->vertices.front().color, 0x40FFFFFFu);
    EXPECT_EQ(object->trail->vertices.back().color, 0x40FFFFFFu);
    // A failed attach also drops the trail the object already had, rather than leaving the old one
    // in place.
    object->AttachTrailFrame(800, 2, 6.0f, 12, 3, 2);
    EXPECT_EQ(object->trail, nullptr) << "a frame beyond the sequence makes no trail";
    object->AttachTrail(777, 6.0f, 12, 3, 2);
    EXPECT_EQ(object->trail, nullptr) << "nor does an action the pattern lacks";
    object->AttachTrail(800, 6.0f, 12, 3, 2);
    object->DeleteTrail();
    EXPECT_EQ(object->trail, nullptr);
}

}  // namespace
