#pragma once
// The packing line: the product's kit box slides in, three packs come along
// the line one after the other and each is dragged into the box, whose drop
// target (packing_box_target) accepts the current pack Order::kitInBox (1..3
// while offered, 4 once the third is in) and calls kitPackIn. The full box is
// tapped shut, which counts one finished product and empties the mold list;
// "next" writes the unlock key the count earns and returns to the selection.
//
// What the scene file gives it: the component sits on the object
// "s3_Packing"; box1..box4 are the kit boxes of products 1..4, each a sprite
// with a TapButton targeting "s3_Packing" with TouchUp "tapBox", placed off to
// the side (box p slides to local (2.76, -0.65)). Only box p stays active,
// so objects under the boxes may share names. "next": a TapButton with
// TouchUp "next", start scale 0. "pack1".."pack3": sprites with a box collider,
// not tagged "packs" (the nail polish box case would take them), off the line
// to the left (they slide to local (-4.28, -1.37)). "boxCol": a trigger box
// collider, a rigid body and a DropTarget. Hints (sprites, alpha 0)
// "pointer_1", "pointer_2"; "boxfront" (sprite); "boxPack1".."boxPack3"
// (sprites, alpha 0); "child1".."child3" (empty containers: exactly three
// children would open the box at once); "kits"; particle effects "task",
// "hit1".."hit3", "endtask" (with an AudioSource); "Lines" with an Animator;
// "gears" with the gear sprites as children; a SoundManager with whistle,
// otherSound and arrayOfCheerUps.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class PackingLine : public eng::Behaviour<PackingLine> {
 public:
  static constexpr std::string_view kTypeName = "s3_Packing";
  static void describe(eng::ClassBuilder<PackingLine>& b);

  eng::ObjectRef box1, box2, box3, box4;  // the kit box of each product
  bool check = false;                     // the per-frame box check has fired

  // The product being packed; 1..3 once the scene has started.
  static int product();

  void start() override;
  void update() override;

  void kitPackIn();
  void showBtn();
  void tapBox();
  void nextbtn();
  void next();

 private:
  eng::GameObject& box(int p) const;
  eng::GameObject& currentPack() const;
  void boxFull();
  void openBox();

  bool boxClosed_ = false;  // counted once per visit, however it was opened
};
