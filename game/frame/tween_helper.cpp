/*
 * Finds an object by name on each call, then either starts a hash-style tween on it or sets a
 * transform or sprite property at once. The tween operations pack their arguments into Args, pass
 * them through completing to attach the completion, and hand them to rotateTo, moveTo or scaleTo.
 * Lookups go through target or sprite, which report a miss and return nullptr, so a wrong name
 * costs that one operation and the caller carries on.
 */
#include "game/frame/tween_helper.h"

#include "engine/core/engine.h"
#include "engine/render/sprite.h"

namespace {

// Takes the Args by value, so each operation can build them in place and name just the fields it
// needs. The completion is an operation name plus the object that receives it, which need not be
// the object being tweened.
eng::hashed::Args completing(eng::hashed::Args a, const std::string& completion, eng::ObjectRef obj) {
  a.onComplete = completion;
  a.onCompleteTarget = obj;
  return a;
}

}  // namespace

// Nothing is cached: the name is searched again on each call, so no reference is held between
// calls. The operation text serves only the error line; keep it equal to the calling method's name
// when renaming.
eng::GameObject* TweenHelper::target(const std::string& name, std::string_view operation) {
  eng::GameObject* o = eng::findObject(name);
  // Callers pass names of objects that exist; a miss is scene data to fix, and
  // the rest of the caller's step still runs.
  if (!o) eng::Engine::current().reportError("missing object \"" + name + "\"", &gameObject(), operation);
  return o;
}

// Tells two misses apart: no such object, which target has already reported, and an object without
// a sprite renderer, reported here. Either way the caller gets nullptr and there is one error
// line.
eng::SpriteRenderer* TweenHelper::sprite(const std::string& name, std::string_view operation) {
  eng::GameObject* o = target(name, operation);
  if (!o) return nullptr;
  auto* s = o->getComponent<eng::SpriteRenderer>();
  if (!s)
    eng::Engine::current().reportError("object \"" + name + "\" has no " + std::string(eng::SpriteRenderer::kTypeName),
                                       &gameObject(), operation);
  return s;
}

// ---- rotations -------------------------------------------------------------

void TweenHelper::Rotations(const std::string& name, float RotationZ, float time, float delay, Ease EasingEffect,
                            const std::string& completion, eng::ObjectRef Obj) {
  // Leaves .local at its default, while RotationsSpeed and RotationsLoop set it to true.
  if (auto* o = target(name, "Rotations"))
    eng::hashed::rotateTo(
        *o, completing({.z = RotationZ, .time = time, .delay = delay, .easing = EasingEffect}, completion, Obj));
}

void TweenHelper::RotationsSpeed(const std::string& name, float RotationZ, float speed, float delay, Ease EasingEffect,
                                 const std::string& completion, eng::ObjectRef Obj) {
  if (auto* o = target(name, "RotationsSpeed"))
    eng::hashed::rotateTo(
        *o, completing({.z = RotationZ, .speed = speed, .delay = delay, .easing = EasingEffect, .local = true},
                       completion, Obj));
}

void TweenHelper::RotationsLoop(const std::string& name, float RotationZ, float speed, float delay, Ease EasingEffect,
                                Loop loopEffect, const std::string& completion, eng::ObjectRef Obj) {
  // This loop is driven by speed, unlike MovesLoop and ScalesLoop, which take a time.
  if (auto* o = target(name, "RotationsLoop"))
    eng::hashed::rotateTo(
        *o,
        completing(
            {.z = RotationZ, .speed = speed, .delay = delay, .easing = EasingEffect, .loop = loopEffect, .local = true},
            completion, Obj));
}

// Replaces all three angles, so an axis that should stay as it is must be passed with its present
// value.
void TweenHelper::LocalRotation(const std::string& Name, float XRot, float YRot, float ZRot) {
  if (auto* o = target(Name, "LocalRotation")) o->transform().setLocalEulerAngles({XRot, YRot, ZRot});
}

void TweenHelper::EulerAngleRotation(const std::string& Name, float XRot, float YRot, float ZRot) {
  if (auto* o = target(Name, "EulerAngleRotation")) o->transform().setEulerAngles({XRot, YRot, ZRot});
}

// ---- moves -----------------------------------------------------------------

void TweenHelper::Moves(const std::string& name, float PosX, float PosY, float time, float delay, Ease EasingEffect,
                        const std::string& completion, eng::ObjectRef Obj) {
  // Sets local = true, so x and y count from the parent; MovesSpeed and MovesLoop leave .local at
  // its default. Exchanging one for another on a child object can therefore change where it ends
  // up.
  if (auto* o = target(name, "Moves"))
    eng::hashed::moveTo(
        *o, completing({.x = PosX, .y = PosY, .time = time, .delay = delay, .easing = EasingEffect, .local = true},
                       completion, Obj));
}

void TweenHelper::MovesSpeed(const std::string& name, float PosX, float PosY, float speed, float delay,
                             Ease EasingEffect, const std::string& completion, eng::ObjectRef Obj) {
  if (auto* o = target(name, "MovesSpeed"))
    eng::hashed::moveTo(*o, completing({.x = PosX, .y = PosY, .speed = speed, .delay = delay, .easing = EasingEffect},
                                       completion, Obj));
}

void TweenHelper::MovesLoop(const std::string& name, float PosX, float PosY, float time, float delay, Ease EasingEffect,
                            Loop loopEffect, const std::string& completion, eng::ObjectRef Obj) {
  if (auto* o = target(name, "MovesLoop"))
    eng::hashed::moveTo(
        *o, completing({.x = PosX, .y = PosY, .time = time, .delay = delay, .easing = EasingEffect, .loop = loopEffect},
                       completion, Obj));
}

void TweenHelper::LocalPosition(const std::string& Name, float XPos, float YPos) {
  // Writes all three coordinates: z becomes 0 whatever it was, unlike the tweened moves, which
  // name only x and y.
  if (auto* o = target(Name, "LocalPosition")) o->transform().setLocalPosition({XPos, YPos, 0.0f});
}

// ---- scales ----------------------------------------------------------------

void TweenHelper::Scales(const std::string& name, float PosX, float PosY, float time, float delay, Ease EasingEffect,
                         const std::string& completion, eng::ObjectRef Obj) {
  // Despite their names, PosX and PosY are scale factors here, not a position.
  if (auto* o = target(name, "Scales"))
    eng::hashed::scaleTo(
        *o, completing({.x = PosX, .y = PosY, .time = time, .delay = delay, .easing = EasingEffect}, completion, Obj));
}

void TweenHelper::ScalesSpeed(const std::string& name, float PosX, float PosY, float speed, float delay,
                              Ease EasingEffect, const std::string& completion, eng::ObjectRef Obj) {
  if (auto* o = target(name, "ScalesSpeed"))
    eng::hashed::scaleTo(*o, completing({.x = PosX, .y = PosY, .speed = speed, .delay = delay, .easing = EasingEffect},
                                        completion, Obj));
}

void TweenHelper::ScalesLoop(const std::string& name, float PosX, float PosY, float time, float delay,
                             Ease EasingEffect, Loop loopEffect, const std::string& completion, eng::ObjectRef Obj) {
  if (auto* o = target(name, "ScalesLoop"))
    eng::hashed::scaleTo(
        *o, completing({.x = PosX, .y = PosY, .time = time, .delay = delay, .easing = EasingEffect, .loop = loopEffect},
                       completion, Obj));
}

void TweenHelper::LocalScale(const std::string& Name, float XScale, float YScale) {
  if (auto* o = target(Name, "LocalScale")) o->transform().setLocalScale({XScale, YScale, 0.0f});
}

// ---- sprite ----------------------------------------------------------------

void TweenHelper::ChangeSprite(const std::string& Name, const std::string& ChangeName) {
  auto* s = sprite(Name, "ChangeSprite");
  // The null test comes first: a sprite that was not found has been reported already and must not
  // be dereferenced. Only a refused ChangeName adds an error line here.
  if (s && !s->changeSprite(ChangeName))
    eng::Engine::current().reportError("no sprite \"" + ChangeName + "\" in the collection of \"" + Name + "\"",
                                       &gameObject(), "ChangeSprite");
}

void TweenHelper::Clr(const std::string& Name, float Oppacity) {
  // Oppacity is used as it comes, on a 0 to 1 scale. Red, green and blue go back to 1, which drops
  // a tint set through ClrIngredients.
  if (auto* s = sprite(Name, "Clr")) s->color = {1.0f, 1.0f, 1.0f, Oppacity};
}

void TweenHelper::ClrIngredients(const std::string& Name, float Clr1, float Clr2, float Clr3, float Oppacity) {
  // Here all four arguments run from 0 to 255: 255, 51, 0, 127.5 becomes 1.0, 0.2, 0.0, 0.5. An
  // opacity of 1, full in Clr, would give about 0.004 here, almost invisible.
  if (auto* s = sprite(Name, "ClrIngredients"))
    s->color = {Clr1 / 255.0f, Clr2 / 255.0f, Clr3 / 255.0f, Oppacity / 255.0f};
}

void TweenHelper::SortingOrders(const std::string& Name, int OrderLayer) {
  if (auto* s = sprite(Name, "SortingOrders")) s->sortingOrder = OrderLayer;
}
