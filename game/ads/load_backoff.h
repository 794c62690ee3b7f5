#pragma once
// How long the ad manager waits before loading again after failed loads, so
// that a device without network or fill does not ask again every frame. Each
// unit that has not failed yet is tried at once (the interstitial rotation
// moves to it); once every unit has failed in a row, each further load waits,
// 1 s doubling up to 60 s. Any success ends the waiting.
namespace game {

class LoadBackoff {
 public:
  static constexpr double kFirstWait = 1.0;
  static constexpr double kLongestWait = 60.0;

  // Counts a failed load among `units` unit ids; the seconds to wait before
  // the next load (0: at once).
  double failed(int units);
  void succeeded() { failsInRow_ = 0; }
  int failsInRow() const { return failsInRow_; }

 private:
  int failsInRow_ = 0;
};

}  // namespace game
