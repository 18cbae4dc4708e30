#pragma once

#include <cstdint>
#include <vector>

#include "engine/effect/object_manager.h"
#include "fighter/character.h"
#include "fighter/character_object.h"

// A fighter's object pool as the fighter, the character manager and the battle manager see it.
// Game thread only, except construction (with the fighter, on a loader thread).
class ICharacterObjectManager {
public:
    virtual ~ICharacterObjectManager() = default;

    // A new object playing the action, linked to parent (when given), with a copy of count
    // parameters (zeros when values is null); its target is its spawner's target. Null only when
    // the pool cannot hold another object.
    virtual CharacterObjectExBase* CreateObject(CharacterObjectExBase* parent, Character* spawner, int16_t action,
                                                float x, float y, int8_t direction, uint8_t layer, const float* values,
                                                int32_t count) = 0;
    virtual void ReleaseAll() = 0;
    virtual void PreUpdate() = 0;
    // Steps every object and removes those that ended; nothing at all while the fighter's
    // opponent holds an opponent freeze.
    virtual void Update() = 0;
    virtual void Draw(uint8_t layer) = 0;
    virtual void DrawShadows() = 0;
    virtual void DrawCollisionBoxes() = 0;
    // Objects targeting old target now instead.
    virtual void ReplaceOpponent(Character* old, Character* now) = 0;
    // The live objects in creation order (ended ones stay until the next Update).
    virtual void GetObjects(std::vector<CharacterObjectExBase*>& out) const = 0;
    virtual size_t ObjectCount() const = 0;
    // A trail for one of the pool's objects, a new one while every trail made with the pool is out.
    virtual RibbonTrailPtr TakeTrail() = 0;
    // The most trails this pool's objects held at once.
    virtual size_t MostTrailsLent() const { return 0; }
};

// The pool of fighter class F: 256 FObjects and the trails they drag made ahead and reused. The
// fighter's constructor makes it right after the Character part:
//     objects = std::make_unique<CharacterObjectManager<F, FObject>>(this);
template <typename F, typename FObject>
class CharacterObjectManager : public ICharacterObjectManager, public TObjectManagerBase<FObject, CharacterObject> {
    using Base = TObjectManagerBase<FObject, CharacterObject>;

public:
    static constexpr uint32_t kObjectsMadeAhead = 256;

    explicit CharacterObjectManager(F* owningFighter) : fighter_(owningFighter) { Base::Reserve(kObjectsMadeAhead); }
    ~CharacterObjectManager() override { Base::ReleaseAll(); }

    CharacterObjectExBase* CreateObject(CharacterObjectExBase* parent, Character* spawner, int16_t action, float x,
                                        float y, int8_t direction, uint8_t layer, const float* values,
                                        int32_t count) override {
        // 1.
        FObject* object = Base::CreateObject();
        if (object == nullptr)
            return nullptr;
        // 2.
        object->fighter = fighter_;
        object->ownerFighter = fighter_;
        object->owner = fighter_;
        // 3.
        object->textureList = &fighter_->textures;
        object->SetActionMap(&fighter_->actions);
        // 4.
        if (parent != nullptr)
            object->SetParent(parent);
        // 5.
        if (count > 0) {
            if (values != nullptr)
                object->params.assign(values, values + count);
            else
                object->params.assign(static_cast<size_t>(count), 0.0f);
        }
        // 6.
        object->spawner = spawner;
        object->target = spawner != nullptr ? spawner->target : nullptr;
        // 7.
        object->x = x;
        object->y = y;
        object->direction = direction;
        object->layer = layer;
        // 8.
        object->SetAction(action);
        return object;
    }

    void ReleaseAll() override { Base::ReleaseAll(); }
    void PreUpdate() override { Base::ForEachNoArg(&CharacterObject::PreUpdate); }
    void Update() override {
        if (fighter_->target != nullptr && fighter_->target->opponentFreeze != 0)
            return;
        Base::UpdateAll(&CharacterObject::UpdateStep);
    }
    void Draw(uint8_t layer) override { Base::ForEach(&CharacterObject::DrawOnLayer, layer); }
    void DrawShadows() override { Base::ForEachNoArg(&CharacterObject::DrawShadow); }
    void DrawCollisionBoxes() override { Base::ForEachNoArg(&CharacterObject::DrawCollisionBoxes); }
    void ReplaceOpponent(Character* old, Character* now) override {
        for (FObject* object : Base::LiveObjects())
            object->ReplaceTarget(old, now);
    }
    void GetObjects(std::vector<CharacterObjectExBase*>& out) const override {
        out.clear();
        for (FObject* object : Base::LiveObjects())
            out.push_back(object);
    }
    size_t ObjectCount() const override { return Base::LiveObjects().size(); }
    RibbonTrailPtr TakeTrail() override { return trails_.Take(); }
    size_t MostTrailsLent() const override { return trails_.MostLent(); }

private:
    F* fighter_;
    // Outlives the objects: the destructor releases them before its members go.
    RibbonTrailPool trails_;
};
