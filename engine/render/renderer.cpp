#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/fonts.h"
#include "engine/render/frame_work.h"
#include "engine/render/image_cache.h"

namespace eng {

SDL_Color toSdl(const Color& c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

struct DrawItem {
  bool ui;
  int order;
  float z;
  std::uint64_t sceneOrder;
  std::size_t index;
  Drawable* d;
};

Renderer::Renderer(SDL_Renderer* r) : ren_(r) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() {
  dropTextures();
  if (softDot_) SDL_DestroyTexture(softDot_);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
}

void Renderer::dropTextures() {
  // Textures the last presented frame used may go and new ones take their
  // addresses in this very frame: the frame must not pass for unchanged.
  ++textureEpoch_;
  for (auto& [k, t] : textures_) SDL_DestroyTexture(t);
  textures_.clear();
  undrawn_.clear();
  scaled_.clear();
  lastDrawn_.clear();
  opaque_.clear();
}

glm::vec2 Renderer::worldToScreen(const glm::vec3& w) const {
  const float nx = (w.x - camPos_.x) / halfW_;
  const float ny = (w.y - camPos_.y) / halfH_;
  return {viewX_ + (nx + 1.0f) * 0.5f * viewW_, viewY_ + (1.0f - ny) * 0.5f * viewH_};
}

// An image not rasterised yet stands in by a placeholder until cull() keeps
// what draws it: images hidden under others or outside the view are not made.
SDL_Texture* Renderer::texture(const Image& img) {
  lastDrawn_[img.serial] = frames_;
  if (!undrawn_.empty()) undrawn_.erase(img.serial);
  auto it = textures_.find(img.serial);
  if (it != textures_.end()) return it->second;
  // Others wait for the cull: a copy that turns out hidden (under a loading
  // cover) or outside the view makes no texture in this frame.
  if (img.baked) return makeTexture(img);
  auto* placeholder = reinterpret_cast<SDL_Texture*>(const_cast<Image*>(&img));
  pending_.emplace(placeholder, Pending{&img, nullptr});
  return placeholder;
}

void Renderer::dropTexture(const Image& img) {
  auto it = textures_.find(img.serial);
  if (it == textures_.end()) return;
  ++textureEpoch_;  // the last frame shown may have drawn it
  if (it->second) opaque_.erase(it->second), std::erase(scaled_, it->second), SDL_DestroyTexture(it->second);
  lastDrawn_.erase(img.serial);
  textures_.erase(it);
}

SDL_Texture* Renderer::makeTexture(const Image& img) {
  // Textures in the target's own format: the software renderer then blends
  // without converting every pixel.
  SDL_Texture* t = nullptr;
  // Pixels another renderer's texture took: a baked image is baked again for
  // this one, a plain image is rasterised again.
  if (!img.surface && (img.baked || !ImageCache::get().restorePixels(img))) return nullptr;
  const auto t0 = std::chrono::steady_clock::now();
  // A worker left its pixels in this format, their opaque area found.
  SDL_Surface* conv = img.areaKnown ? img.surface : SDL_ConvertSurfaceFormat(img.surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (conv) {
    t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, conv->w, conv->h);
    if (t) SDL_UpdateTexture(t, nullptr, conv->pixels, conv->pitch);
    if (t) opaque_[t] = img.areaKnown ? img.area : opaqueArea(conv);
    // The insides of a large see-through image (a dialog's panel), for a
    // window past its first frame: the look would hold up the first one.
    if (t && !img.areaKnown && presented_ && worthInsides(opaque_[t], conv)) findInsides(conv, opaque_[t]);
    if (conv != img.surface) SDL_FreeSurface(conv);
  }
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  textures_[img.serial] = t;
  FrameWork& work = FrameWork::get();
  work.note(work.textures, work.textureSeconds,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
            img.baked ? "texture of a twin of" : "texture of", img.path);
  // The texture holds the image now; its pixels need not stay twice.
  if (t && img.baked) ImageCache::get().dropBakedPixels(img);
  if (t && !img.baked) ImageCache::get().releasePixels(img);
  return t;
}

SDL_Texture* Renderer::softDot() {
  if (softDot_) return softDot_;
  // A white disc whose alpha falls off smoothly to the rim.
  constexpr int n = 64;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* px = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      Uint8* p = px + y * s->pitch + x * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<Uint8>(std::lround(std::min(1.0f, a * 1.6f) * 255));
    }
  softDot_ = SDL_CreateTextureFromSurface(ren_, s);
  SDL_FreeSurface(s);
  if (softDot_) {
    SDL_SetTextureBlendMode(softDot_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(softDot_, SDL_ScaleModeLinear);
  }
  return softDot_;
}

SDL_Texture* Renderer::text(const std::string& s, int pixelSize, int& w, int& h) {
  auto key = std::make_pair(s, pixelSize);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    const auto t0 = std::chrono::steady_clock::now();
    SDL_Surface* surf = Fonts::get().render(s, pixelSize);
    TextTexture t{nullptr, 0, 0, true};
    if (surf) {
      t.tex = SDL_CreateTextureFromSurface(ren_, surf);
      t.w = surf->w;
      t.h = surf->h;
      SDL_FreeSurface(surf);
      if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(key, t).first;
    FrameWork& work = FrameWork::get();
    work.note(work.textures, work.textureSeconds,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), "text", s);
  }
  it->second.used = true;
  w = it->second.w;
  h = it->second.h;
  return it->second.tex;
}

void Renderer::collect(GameObject& obj, std::vector<DrawItem>& out) {
  if (!obj.activeSelf()) return;
  std::size_t i = 0;
  for (auto& c : obj.components()) {
    ++i;
    if (!c->isActiveAndEnabled()) continue;
    if (auto* d = dynamic_cast<Drawable*>(c.get())) {
      const bool ui = d->screenSpace();
      out.push_back({ui, d->drawSortingOrder(), ui ? 0.0f : obj.transform().position().z, obj.sceneOrder(), i, d});
    }
  }
  for (GameObject* ch : obj.children()) collect(*ch, out);
}

bool Renderer::drawFrame(int screenW, int screenH, bool skipUnchanged) {
  DrawList::Frame f;
  SDL_GetRendererOutputSize(ren_, &f.outW, &f.outH);
  scaleX_ = screenW > 0 ? static_cast<float>(f.outW) / screenW : 1.0f;
  scaleY_ = screenH > 0 ? static_cast<float>(f.outH) / screenH : 1.0f;
  list_.reset(f);
  Engine* engine = Engine::currentOrNull();
  cam_ = engine ? Camera::main() : nullptr;
  if (cam_) record(*engine, screenW, screenH);
  list_.frame().textureEpoch = textureEpoch_;
  list_.cull([this](DrawList::Op& op, SDL_FRect& a, SDL_FRect& b) { return resolve(op, a, b); });
  pending_.clear();
  bool draw = true;
  // A texture scaled for the first time may blit differently from now on,
  // where the kept frame shows it unscaled too: all of it is drawn again.
  if (software_ && list_.newlyScaled(scaled_)) lastValid_ = false;
  const bool hold = skipUnchanged && holdSlow_ && lastValid_ && ++sinceShown_ < 2 && list_.slowChangeFrom(last_);
  if (hold) {
    draw = false;
  } else if (skipUnchanged && lastValid_ && kept_) {
    if (list_.changedSince(last_, drawn_)) {
      draw = !drawn_.empty();
      if (draw) batches_ = list_.playIn(ren_, software_, drawn_);
    } else {
      drawn_ = {{0, 0, f.outW, f.outH}};
      batches_ = list_.play(ren_, software_);
    }
  } else {
    draw = !skipUnchanged || !lastValid_ || !list_.sameAs(last_);
    if (draw) batches_ = list_.play(ren_, software_);
    if (skipUnchanged) drawn_ = {{0, 0, f.outW, f.outH}};
  }
  if (skipUnchanged && draw) {
    sinceShown_ = 0;
    last_.swap(list_);
    lastValid_ = true;
    presented_ = true;
  }
  // A whole frame drawn into the kept one between two to present: still
  // the last one's picture only if it is the same frame.
  if (!skipUnchanged && kept_ && !SDL_GetRenderTarget(ren_) && !(lastValid_ && list_.sameAs(last_))) lastValid_ = false;
  if (cam_) endFrame();
  return draw;
}

// Lays the frame out: the view, the background, the drawables' quads.
void Renderer::record(Engine& engine, int screenW, int screenH) {
  const ViewRect v = letterbox(screenW, screenH, cam_->aspect);
  viewX_ = v.x;
  viewY_ = v.y;
  viewW_ = v.w;
  viewH_ = v.h;
  halfH_ = std::max(1e-4f, cam_->orthographicSize);
  halfW_ = std::max(1e-4f, cam_->halfWidth());
  camPos_ = cam_->transform().position();
  ppu_ = v.h / (2.0f * halfH_);

  ImageCache& cache = ImageCache::get();
  const float before = cache.scale();
  cache.setScale(ppu_ * scaleY_ / 100.0f);
  if (cache.scale() != before) dropTextures();

  DrawList::Frame& f = list_.frame();
  f.camera = true;
  f.clip = {static_cast<int>(std::lround(v.x * scaleX_)), static_cast<int>(std::lround(v.y * scaleY_)),
            static_cast<int>(std::lround(v.w * scaleX_)), static_cast<int>(std::lround(v.h * scaleY_))};
  f.background = toSdl(cam_->backgroundColor);

  std::vector<DrawItem> items;
  for (GameObject* root : engine.roots()) collect(*root, items);
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.ui != b.ui) return !a.ui;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    if (a.sceneOrder != b.sceneOrder) return a.sceneOrder < b.sceneOrder;
    return a.index < b.index;
  });
  for (auto& t : texts_) t.second.used = false;
  for (auto& it : items) {
    GameObject* owner = &it.d->gameObject();
    engine.guard(owner, "draw", [&] { it.d->draw(*this); });
  }
}

// After the frame: what the image cache evicted and texts no longer drawn go.
// This frame drew none of them, so neither did the last presented one (equal
// to it or this frame itself): a later frame whose texture reuses one of their
// addresses differs from it anyway.
void Renderer::endFrame() {
  ImageCache& cache = ImageCache::get();
  cache.endFrame();
  makeTexturesAhead();
  // Textures not drawn for 2 s of frames go: an image made again at its
  // screen size leaves its first texture unused, a scene's first images are
  // seldom drawn again. Made again from the image if it comes back.
  constexpr std::uint64_t kKeepFrames = 120;
  if (++frames_ % 60 == 0)
    for (auto it = textures_.begin(); it != textures_.end();) {
      const auto drawn = lastDrawn_.find(it->first);
      const auto ahead = undrawn_.find(it->first);
      const bool waits = ahead != undrawn_.end() && cache.held(ahead->second, it->first);
      if ((drawn != lastDrawn_.end() && drawn->second + kKeepFrames >= frames_) || waits) {
        ++it;
        continue;
      }
      if (it->second) opaque_.erase(it->second), std::erase(scaled_, it->second), SDL_DestroyTexture(it->second);
      lastDrawn_.erase(it->first);
      undrawn_.erase(it->first);
      it = textures_.erase(it);
    }
  for (std::uint64_t serial : cache.takeEvicted()) {
    auto t = textures_.find(serial);
    if (t == textures_.end()) continue;
    ++textureEpoch_;  // an image of a scene left may have been on screen
    undrawn_.erase(serial);
    opaque_.erase(t->second);
    std::erase(scaled_, t->second);
    SDL_DestroyTexture(t->second);
    lastDrawn_.erase(serial);
    textures_.erase(t);
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (!it->second.used) {
      if (it->second.tex) std::erase(scaled_, it->second.tex), SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
