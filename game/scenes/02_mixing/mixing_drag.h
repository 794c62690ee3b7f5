#pragma once
// The mixing lab's drag variant. The controller adds it to the one object
// whose turn it is; what it does depends on that object, tested one kind
// after the other (an object should match one only):
//   tag "items"        an ingredient container: arrives inside the bowl zone
//                      while held, is placed for pouring and tilted
//   name "item3front"  the nail polish dropper: arrives the same way, drips
//   tag "molds"        a mold: the belt's drop target accepts it
//   name "weldmachine" the welder: its flame "Flame" welds the cracks
//   tag "parts"        a pipe part: fits when it lies within 0.5 of its
//                      outline (its name followed by "a")
// Arrivals are tested in every drag step, so an object arrives while the
// finger is still down; the component removes itself and no release follows.
// A release before arriving puts the object back home at once.
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/drag.h"

class MixingDrag : public eng::Behaviour<MixingDrag, game::SceneDrag> {
 public:
  static constexpr std::string_view kTypeName = "s1_drag";
  static void describe(eng::ClassBuilder<MixingDrag>& b) {
    describeSceneDrag(b);
    b.field("childOrder", &MixingDrag::childOrder);
  }

  // Sorting orders of the first two children, taken at start (left at 0 for
  // blush-on, whose children therefore go to 61 while held and 16 after).
  std::vector<int> childOrder = std::vector<int>(2, 0);

  // Fits the object named `first` into the one named `second` when it lies
  // strictly within 0.5 of it in x and y; otherwise nothing happens.
  void place_sprites(const std::string& first, const std::string& second);

  // Between a press and its release.
  bool held() const { return held_; }
  // The put-back of a release, for a controller that takes the component
  // away while the object is held (it gets no release then).
  void putBack();

 protected:
  void recordHome() override;
  void pickUpSteps() override;
  void dragSteps() override;
  void putBackSteps() override;

 private:
  bool isItem() const;
  bool isDropper() const;
  bool isMold() const;
  bool isWelder() const;
  bool isPart() const;

  void pickUpItem();
  void arriveItem();
  void arriveDropper();
  void putBackItem();
  // childOrder has room for two children; later children keep their order.
  std::size_t recordedChildren() const;
  void setChildOrder(std::size_t i, int order);
  void putBackDropped(std::string_view hint);
  void removeSelfAndCollider(bool collider);

  bool held_ = false;
};
