#pragma once
// The drop target of every scene that has one. Scene files name it
// "CollisionScript" whatever it is for; what it does is the scene's: each
// scene folder registers its use (which host it serves and what an entry,
// stay or exit there does), and use() picks the one for this host, the single
// place that tells the uses apart. Hosts are told by name or tag, tested at
// each entry (numbers in names are read then); where two scenes give their
// target the same name ("boxCol", "col"), the scene's controller object
// decides.
//
// Retiring (destroying this component, the rigid body and the collider)
// takes effect at the end of the frame, so a handler runs on to its end.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace eng {
class GameObject;
}

class DropTarget : public eng::Behaviour<DropTarget> {
 public:
  static constexpr std::string_view kTypeName = "CollisionScript";
  static void describe(eng::ClassBuilder<DropTarget>& b) {
    b.field("check", &DropTarget::check).field("check2", &DropTarget::check2);
  }

  // Once-flag of the feedback; some uses set it again at every entry.
  bool check = true;
  bool check2 = true;

  using Handler = void (*)(DropTarget& self, eng::GameObject& other);
  struct Use {
    std::string name;        // one use per name: registering again replaces it
    std::string controller;  // the scene's controller object, when two uses share a host
    bool (*host)(const eng::GameObject& own) = nullptr;
    Handler enter = nullptr, stay = nullptr, exit = nullptr;
  };
  static void addUse(Use use);
  static void removeUse(std::string_view name);

  // The use serving this host now, or nullptr.
  const Use* use() const;
  // Destroys this target, its rigid body and collider (see above).
  static void retire(eng::GameObject& host);

  void onTriggerEnter(eng::BoxCollider& other) override;
  void onTriggerStay(eng::BoxCollider& other) override;
  void onTriggerExit(eng::BoxCollider& other) override;
};
