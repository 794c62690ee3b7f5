#pragma once
// A stateless facade over the common hash-style tweens and a few instant
// settings, addressing the object by name at the moment of the call. The
// tween operations pass easing and loop straight through; everything they do
// not list keeps the hash-style defaults. Rotations only ever touch z, moves
// and scales never touch z.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/hash_tween.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

class TweenHelper : public eng::Behaviour<TweenHelper> {
 public:
  static constexpr std::string_view kTypeName = "TweenHelper";

  using Ease = eng::Ease;
  using Loop = eng::hashed::LoopType;

  void Rotations(const std::string& name, float RotationZ, float time, float delay, Ease EasingEffect,
                 const std::string& completion, eng::ObjectRef Obj);
  void RotationsSpeed(const std::string& name, float RotationZ, float speed, float delay, Ease EasingEffect,
                      const std::string& completion, eng::ObjectRef Obj);
  void RotationsLoop(const std::string& name, float RotationZ, float speed, float delay, Ease EasingEffect,
                     Loop loopEffect, const std::string& completion, eng::ObjectRef Obj);
  void LocalRotation(const std::string& Name, float XRot, float YRot, float ZRot);
  void EulerAngleRotation(const std::string& Name, float XRot, float YRot, float ZRot);

  void Moves(const std::string& name, float PosX, float PosY, float time, float delay, Ease EasingEffect,
             const std::string& completion, eng::ObjectRef Obj);
  void MovesSpeed(const std::string& name, float PosX, float PosY, float speed, float delay, Ease EasingEffect,
                  const std::string& completion, eng::ObjectRef Obj);
  void MovesLoop(const std::string& name, float PosX, float PosY, float time, float delay, Ease EasingEffect,
                 Loop loopEffect, const std::string& completion, eng::ObjectRef Obj);
  void LocalPosition(const std::string& Name, float XPos, float YPos);

  void Scales(const std::string& name, float PosX, float PosY, float time, float delay, Ease EasingEffect,
              const std::string& completion, eng::ObjectRef Obj);
  void ScalesSpeed(const std::string& name, float PosX, float PosY, float speed, float delay, Ease EasingEffect,
                   const std::string& completion, eng::ObjectRef Obj);
  void ScalesLoop(const std::string& name, float PosX, float PosY, float time, float delay, Ease EasingEffect,
                  Loop loopEffect, const std::string& completion, eng::ObjectRef Obj);
  void LocalScale(const std::string& Name, float XScale, float YScale);

  void ChangeSprite(const std::string& Name, const std::string& ChangeName);
  void Clr(const std::string& Name, float Oppacity);
  void ClrIngredients(const std::string& Name, float Clr1, float Clr2, float Clr3, float Oppacity);
  void SortingOrders(const std::string& Name, int OrderLayer);

 private:
  // The named object, or nullptr with an error line naming it and the operation.
  eng::GameObject* target(const std::string& name, std::string_view operation);
  eng::SpriteRenderer* sprite(const std::string& name, std::string_view operation);
};
