#pragma once
// A particle effect. Particles are emitted at the object's world position
// (within `area`), move in world space with `speed` along `direction` +/-
// `spread`/2 degrees, fall with `gravity`, shrink or grow from startSize to
// endSize and, with `fade`, fade out over their `lifetime`. Emission is `rate`
// per second for `duration` seconds (again and again with `loop`) plus
// `burst` particles at once when played. play() of a playing effect restarts
// it; stop() ends the emission and lets the living particles finish.
#include <glm/glm.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/drawable.h"

namespace eng {

class ParticleSystem : public Behaviour<ParticleSystem, Drawable>, public Advancer {
 public:
  static constexpr std::string_view kTypeName = "ParticleSystem";
  // Live particles and emission per second never exceed these, whatever the
  // fields say (code may set them too).
  static constexpr int kMaxParticles = 10000;
  static constexpr double kMaxRate = 10000;
  static void describe(ClassBuilder<ParticleSystem>& b) {
    b.field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("loop", &ParticleSystem::loop)
        .field("duration", &ParticleSystem::duration, Bounds::from(0, 3600))
        .field("rate", &ParticleSystem::rate, Bounds::from(0, kMaxRate))
        .field("burst", &ParticleSystem::burst, Bounds::from(0, kMaxParticles))
        .field("lifetime", &ParticleSystem::lifetime, Bounds::from(0, 3600))
        .field("speed", &ParticleSystem::speed)
        .field("direction", &ParticleSystem::direction)
        .field("spread", &ParticleSystem::spread)
        .field("gravity", &ParticleSystem::gravity)
        .field("area", &ParticleSystem::area)
        .field("startSize", &ParticleSystem::startSize, Bounds::from(0, 100))
        .field("endSize", &ParticleSystem::endSize, Bounds::from(0, 100))
        .field("startColor", &ParticleSystem::startColor)
        .field("fade", &ParticleSystem::fade)
        .field("spin", &ParticleSystem::spin)
        .field("texture", &ParticleSystem::texture)
        .field("sortingOrder", &ParticleSystem::sortingOrder)
        .field("maxParticles", &ParticleSystem::maxParticles, Bounds::from(0, kMaxParticles))
        .message("Play", &ParticleSystem::play)
        .message("Stop", &ParticleSystem::stop);
  }

  bool playOnAwake = false;
  bool loop = true;
  float duration = 1.0f;    // seconds of emission per cycle
  float rate = 10.0f;       // particles per second
  int burst = 0;            // particles at once on play
  float lifetime = 1.0f;    // seconds
  float speed = 2.0f;       // world units per second
  float direction = 90.0f;  // degrees, 0 = right, 90 = up
  float spread = 30.0f;     // degrees around direction
  glm::vec2 gravity{0.0f};  // world units per second squared
  glm::vec2 area{0.0f};     // emission box around the position
  float startSize = 0.2f;   // world units
  float endSize = 0.2f;
  Color startColor = Color::white();
  bool fade = true;
  float spin = 0.0f;    // degrees per second, random sign
  std::string texture;  // resource path; empty: a soft dot
  int sortingOrder = 0;
  int maxParticles = 300;

  void play();
  void stop();
  // True from play() until stop(), or until a one-shot run has emitted
  // everything and its last particle has died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  void setStartColor(const Color& c) { startColor = c; }
  std::size_t particleCount() const { return particles_.size(); }

  void awake() override;
  void onDisable() override;
  void advance(double dt) override;
  int drawSortingOrder() const override { return sortingOrder; }
  void draw(DrawContext& ctx) override;

 private:
  struct Particle {
    glm::vec2 pos, vel;
    float age, life, angle, spin;
    Color color;
  };
  void emit(int n);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  double cycleTime_ = 0;
  double owed_ = 0;
  std::minstd_rand rng_{1};
};

}  // namespace eng
