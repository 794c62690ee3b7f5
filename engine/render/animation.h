#pragma once
// Frame animations: a clip is a list of sprite frames (resource paths) shown
// at `fps`, once or looping. Clips are AnimationClip components on the
// animated object; the players below show their frames on that object's Sprite.
//
//   Animator        runs while enabled (disabling it holds the frame shown):
//                   the conveyor lines, the stirring pictures. Boolean
//                   parameters pick the clip: the first `transitions` entry
//                   "Param:clip" whose parameter is true wins, else `clip`.
//   AnimatedSprite  plays a clip when told and calls its completion handler
//                   when a one-shot clip has shown its last frame.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/drawable.h"

namespace eng {

class SpriteRenderer;

class AnimationClip : public Behaviour<AnimationClip> {
 public:
  static constexpr std::string_view kTypeName = "AnimationClip";
  static void describe(ClassBuilder<AnimationClip>& b) {
    b.field("name", &AnimationClip::name)
        .field("frames", &AnimationClip::frames)
        .field("fps", &AnimationClip::fps, Bounds::above(0, 240))
        .field("loop", &AnimationClip::loop);
  }
  std::string name;
  std::vector<std::string> frames;
  float fps = 12.0f;
  bool loop = true;

  double length() const { return fps > 0 ? frames.size() / static_cast<double>(fps) : 0.0; }
};

// Steps one clip at a time and shows its frames on the object's sprite.
class ClipPlayer : public Component, public Advancer {
 public:
  const AnimationClip* currentClip() const;
  const std::string& currentClipName() const { return clipName_; }
  int currentFrame() const { return frame_; }
  bool clipPlaying() const { return running_; }
  AnimationClip* findClip(const std::string& name) const;

 protected:
  // Starts the named clip from its first frame; false when there is none.
  bool startClip(const std::string& name);
  void stopClip() { running_ = false; }
  // Advances; returns true in the step a one-shot clip ends.
  bool step(double dt);

 private:
  void show();
  std::string clipName_;
  double t_ = 0;
  int frame_ = 0;
  bool running_ = false;
};

class Animator : public Behaviour<Animator, ClipPlayer> {
 public:
  static constexpr std::string_view kTypeName = "Animator";
  static void describe(ClassBuilder<Animator>& b) {
    b.field("clip", &Animator::clip).field("transitions", &Animator::transitions);
  }
  std::string clip;                      // default clip (the first AnimationClip when empty)
  std::vector<std::string> transitions;  // "Param:clip", first true parameter wins

  void setBool(const std::string& param, bool value);
  bool getBool(const std::string& param) const;

  void onEnable() override;
  void advance(double dt) override;

 private:
  std::string wantedClip() const;
  std::map<std::string, bool> params_;
};

class AnimatedSprite : public Behaviour<AnimatedSprite, ClipPlayer> {
 public:
  static constexpr std::string_view kTypeName = "AnimatedSprite";
  static void describe(ClassBuilder<AnimatedSprite>& b) {
    b.field("defaultClip", &AnimatedSprite::defaultClip)
        .field("playAutomatically", &AnimatedSprite::playAutomatically)
        .message("Play", &AnimatedSprite::playDefault)
        .message("PlayClip", &AnimatedSprite::play);
  }
  using Completed = std::function<void(AnimatedSprite&, const AnimationClip&)>;

  std::string defaultClip;  // the first AnimationClip when empty
  bool playAutomatically = false;

  void playDefault() { play(defaultClip); }
  void play(const std::string& clip);
  void stop() { stopClip(); }
  bool isPlaying() const { return clipPlaying(); }
  // Replaces any handler set before; called once per completed one-shot play.
  void setCompleted(Completed fn) { completed_ = std::move(fn); }

  void start() override;
  void advance(double dt) override;

 private:
  Completed completed_;
};

}  // namespace eng
