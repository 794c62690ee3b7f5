/*
 * Simulates a particle effect and draws it. play() starts a fresh cycle with its burst, advance()
 * ages and moves the particles, removes the dead and emits those due for the time passed, and
 * draw() makes a turned quad of each. emitting_ says that more particles are due, while playing_
 * lasts until a one-shot effect's last particle has died.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/image_cache.h"

namespace eng {

void ParticleSystem::awake() {
  // Each effect has its own generator so effects do not shift the game's draws.
  rng_.seed(static_cast<unsigned>(gameObject().sceneOrder() * 7919u + 17u));
  if (!texture.empty()) ImageCache::get().findLater(texture);  // made before the effect first plays
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
  particles_.clear();
  playing_ = emitting_ = false;
}

void ParticleSystem::play() {
  particles_.clear();
  playing_ = emitting_ = true;
  cycleTime_ = 0;
  owed_ = 0;
  emit(burst);
}

void ParticleSystem::stop() { playing_ = emitting_ = false; }

void ParticleSystem::emit(int n) {
  std::uniform_real_distribution<float> u(-0.5f, 0.5f);
  const glm::vec3 at = transform().position();
  const int cap = std::clamp(maxParticles, 0, kMaxParticles);
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < cap; ++i) {
    const float a = glm::radians(direction + u(rng_) * spread);
    Particle p;
    p.pos = glm::vec2(at) + glm::vec2(u(rng_) * area.x, u(rng_) * area.y);
    // u + 0.5 runs from 0 to 1, so the factor runs from 0.75 to 1.25: a speed of 2 gives 1.5 to
    // 2.5.
    p.vel = glm::vec2(std::cos(a), std::sin(a)) * speed * (0.75f + 0.5f * (u(rng_) + 0.5f));
    p.age = 0;
    // Between 0.8 and 1.2 times lifetime, and never 0, because draw() divides by it.
    p.life = std::max(0.01f, lifetime * (0.8f + 0.4f * (u(rng_) + 0.5f)));
    p.angle = u(rng_) * 360.0f;
    p.spin = spin * (u(rng_) < 0 ? -1.0f : 1.0f);
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::advance(double dt) {
  const float t = static_cast<float>(dt);
  for (auto& p : particles_) {
    p.age += t;
    p.vel += gravity * t;
    p.pos += p.vel * t;
    p.angle += p.spin * t;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (emitting_) {
    cycleTime_ += dt;
    double emitFor = dt;
    if (!loop && cycleTime_ >= duration) {
      // Only the part of the step inside duration emits. With duration 1, a step of 0.05 that ends
      // at 1.03 emits for 0.02 s; that last share still goes out below, although emitting_ is
      // already false.
      emitFor = std::max(0.0, dt - (cycleTime_ - duration));
      emitting_ = false;
    } else if (loop && duration > 0) {
      cycleTime_ = std::fmod(cycleTime_, static_cast<double>(duration));
    }
    // In double and capped before the conversion: a huge rate owes more
    // particles than an int holds, and never more than fit anyway.
    owed_ += emitFor * (std::isfinite(rate) ? std::clamp(static_cast<double>(rate), 0.0, kMaxRate) : 0.0);
    const int n = static_cast<int>(std::min(owed_, static_cast<double>(kMaxParticles)));
    // The fraction is carried over, so low rates work: 0.16 particles a step gives the first at
    // the seventh step, with 0.12 left. The cap of 1 drops a backlog too large for one step, which
    // would otherwise burst out later.
    owed_ = std::min(owed_ - n, 1.0);
    emit(n);
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  const Image* img = texture.empty() ? nullptr : ImageCache::get().find(texture);
  SDL_Texture* tex = img ? ctx.texture(*img) : ctx.softDot();
  const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (const auto& p : particles_) {
    const float k = std::clamp(p.age / p.life, 0.0f, 1.0f);
    const float half = 0.5f * (startSize + (endSize - startSize) * k);
    Color c = p.color;
    if (fade) c.a *= 1.0f - k;
    const glm::vec2 centre = ctx.worldToScreen(glm::vec3(p.pos, 0));
    const float r = half * ctx.pixelsPerUnit();
    const float sn = std::sin(glm::radians(p.angle)), cs = std::cos(glm::radians(p.angle));
    auto corner = [&](float x, float y) { return centre + r * glm::vec2(x * cs - y * sn, x * sn + y * cs); };
    // Bottom-left, bottom-right, top-right, top-left (screen y points down).
    const glm::vec2 q[4] = {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)};
    ctx.quad(tex, q, uv, c);
  }
}

}  // namespace eng
