#pragma once
// The drop target of several scenes, and the cracks of the welding game.
//
// On every trigger enter it walks a fixed list of seven blocks in order; none
// is an alternative to another. Each block first tests its host (name or tag,
// names with numbers built at the moment of the test), runs its preamble (log
// line, check reset), then hands over to its case, which tests the entering
// object itself and accepts it. The hosts' keys and preambles live here; the
// cases are functions set per block, so each scene's case lives with its
// scene and this file needs no scene header. Block 1, the belt of the mixing
// lab, is built in; blocks 2 to 7 start empty.
//
// Stay welds a crack under the "Flame"; exit stops the sparks "flare" except
// with nail polish. Retiring (destroying this component, the rigid body and
// the collider) takes effect at the end of the frame, so a case runs on to its
// end and the later blocks of the same entry still run.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/frame/order.h"

namespace eng {
class GameObject;
}

class CollisionScript : public eng::Behaviour<CollisionScript> {
 public:
  static constexpr std::string_view kTypeName = "CollisionScript";
  static void describe(eng::ClassBuilder<CollisionScript>& b) {
    b.field("check", &CollisionScript::check).field("check2", &CollisionScript::check2);
  }

  // Once-flag of several cases' feedback; some blocks set it again first.
  bool check = true;
  bool check2 = true;

  // A block's case: called when the host matched the block's own key, after
  // its preamble; it tests the entering object and does nothing on no match.
  using EntryCase = std::function<void(CollisionScript& self, eng::GameObject& entering)>;
  static constexpr int kBlockCount = 7;
  // Sets the case of block 1..kBlockCount (an empty function clears it).
  static void setEntryCase(int block, EntryCase fn);
  static void resetEntryCases();  // block 1 the belt, the others empty

  // Where the belt appends the number of each accepted mold; the mixing lab's
  // owner binds game::Order::instance().molds here.
  static inline std::vector<int>* moldNumber = nullptr;

  // Block 1: a mold (tag "molds") dropped on the belt "beltCol".
  static void beltCase(CollisionScript& self, eng::GameObject& entering);

  void onTriggerEnter(eng::BoxCollider& other) override;
  void onTriggerStay(eng::BoxCollider& other) override;
  void onTriggerExit(eng::BoxCollider& other) override;

 private:
  static std::array<EntryCase, kBlockCount>& cases();
  void weld();
};
