/*
 * Maps canvas pixels to screen pixels and back for UI elements, and uses that mapping both to draw
 * texts and buttons and to hit-test presses. An element finds its nearest Canvas up the parents,
 * which supplies scale, sorting order and visibility. A button takes a press only if takesPressAt
 * agrees, remembers it in pressed_, and sends its message on a release that is still inside.
 */
#include "engine/ui/ui.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/text_mesh.h"

namespace eng {

namespace {
const glm::vec2 kDefaultCanvas{1200.0f, 800.0f};

// Pointer tests run outside drawing and have no DrawContext to ask, so the view is worked out
// here, with a letterboxed screen when there is no main camera.
glm::vec4 currentView() {
  Camera* cam = Camera::main();
  const ViewRect v = cam ? cam->viewRect() : letterbox(Screen::width, Screen::height, 1.5f);
  return {v.x, v.y, v.w, v.h};
}

// Text centred vertically on `at` (local canvas pixels), aligned by pivot.
void drawText(DrawContext& ctx, const UIElement& e, const std::string& text, float fontSize, float pivotX, glm::vec2 at,
              const Color& c, float maxWidth = 0) {
  if (text.empty() || c.a <= 0) return;
  const glm::vec4 view = ctx.view();
  // Pixel size on screen: the canvas scale times the canvas font size.
  const glm::vec2 a = e.toScreen(at, view), b = e.toScreen(at + glm::vec2(0, fontSize), view);
  // Rasterising at the on-screen size keeps glyphs sharp. With font size 40 on a canvas shown at
  // half scale, px is 20 and k below is 2, so a 100x24 texture covers 200x48 canvas pixels.
  const int px = static_cast<int>(std::lround(glm::length(b - a)));
  int w = 0, h = 0;
  SDL_Texture* tex = ctx.text(text, px, w, h);
  if (!tex || px <= 0) return;
  const float k = fontSize / static_cast<float>(px);  // canvas pixels per texture pixel
  glm::vec2 size = glm::vec2(w, h) * k;
  if (maxWidth > 0 && size.x > maxWidth) size *= maxWidth / size.x;  // shrunk whole, so it keeps its shape
  const glm::vec2 o = at - glm::vec2(pivotX, 0.5f) * size;
  const glm::vec2 p[4] = {e.toScreen(o, view), e.toScreen(o + glm::vec2(size.x, 0), view), e.toScreen(o + size, view),
                          e.toScreen(o + glm::vec2(0, size.y), view)};
  // The corners start at the bottom left because canvas y points up, while texture v runs down,
  // hence v = 1 first.
  const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  ctx.quad(tex, p, uv, c);
}
}  // namespace

Canvas* UIElement::canvas() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* c = o->getComponent<Canvas>()) return c;
  return nullptr;
}

// An element with no canvas above it counts as shown.
bool UIElement::canvasShown() const {
  Canvas* c = canvas();
  return !c || c->isActiveAndEnabled();
}

int UIElement::drawSortingOrder() const {
  Canvas* c = canvas();
  return c ? c->sortingOrder : 0;
}

// Going through the canvas's inverse cancels its own world position, rotation and scale; without a
// canvas, world coordinates serve as canvas pixels.
glm::mat4 UIElement::toCanvas() const {
  const glm::mat4 m = transform().localToWorld();
  Canvas* c = canvas();
  return c ? c->transform().worldToLocal() * m : m;
}

// Width alone sets the scale, so both axes stretch equally: a 600 wide view of a 1200 wide canvas
// gives 0.5.
float UIElement::canvasScale(const glm::vec4& view) const {
  Canvas* c = canvas();
  const glm::vec2 ref = c ? c->referenceSize : kDefaultCanvas;
  return ref.x > 0 ? view.z / ref.x : 1.0f;
}

// The canvas origin sits at the view's centre and y flips. In a 600x400 view at (0, 0) with scale
// 0.5, canvas point (100, 50) lands on (350, 175).
glm::vec2 UIElement::toScreen(glm::vec2 local, const glm::vec4& view) const {
  const glm::vec4 q = toCanvas() * glm::vec4(local, 0, 1);
  const float k = canvasScale(view);
  return {view.x + view.z * 0.5f + q.x * k, view.y + view.w * 0.5f - q.y * k};
}

glm::vec2 UIElement::screenCentre() const { return toScreen({0, 0}, currentView()); }

// Must stay the exact inverse of toScreen, or presses would miss what is drawn.
glm::vec2 UIElement::fromScreen(glm::vec2 s, const glm::vec4& view) const {
  const float k = canvasScale(view);
  const glm::vec2 q{(s.x - view.x - view.z * 0.5f) / k, -(s.y - view.y - view.w * 0.5f) / k};
  const glm::vec4 l = glm::inverse(toCanvas()) * glm::vec4(q, 0, 1);
  return {l.x, l.y};
}

void UIText::draw(DrawContext& ctx) {
  if (!canvasShown()) return;
  drawText(ctx, *this, text, fontSize, alignmentPivot(alignment), {0, 0}, color, maxWidth);
}

// Testing in local space makes rotated or scaled buttons work; edges count as inside.
bool UIButton::contains(glm::vec2 screen) const {
  const glm::vec2 l = fromScreen(screen, currentView());
  return std::abs(l.x) <= size.x * 0.5f && std::abs(l.y) <= size.y * 0.5f;
}

void UIButton::click() {
  if (message.empty()) return;
  GameObject* to = target ? target.get() : &gameObject();
  Engine::current().sendMessage(*to, message, argument);
}

bool UIButton::takesPressAt(glm::vec2 screen) const { return interactable && canvasShown() && contains(screen); }

void UIButton::onPointerDown(const PointerEvent& ev) {
  pressed_ = true;
  pressAt_ = ev.position;
}

void UIButton::onPointerUp(const PointerEvent& ev) {
  const bool hit = pressed_ && contains(ev.position);
  // Cleared before click() so that the message's receiver already sees the button as released.
  pressed_ = false;
  if (hit) click();
}

void UIButton::update() {
  // Hidden or made inert while held: the press in hand no longer clicks.
  if (!interactable || !canvasShown()) pressed_ = false;
}

void UIButton::draw(DrawContext& ctx) {
  if (!canvasShown()) return;
  const glm::vec4 view = ctx.view();
  // A held button sinks a little so a child sees the press.
  const bool down = pressed_ && contains(pressAt_);
  // Only the drawing shrinks, 200x100 to 188x94; contains() keeps the full size, so a finger near
  // the edge doesn't make the button flicker.
  const float k = down ? 0.94f : 1.0f;
  Color c = color;
  if (!interactable) c.a *= 0.5f;
  if (down) c = {c.r * 0.9f, c.g * 0.9f, c.b * 0.9f, c.a};
  ImageLayout l;
  l.size = size * k;
  const Image* img = sprite.empty() ? nullptr : ImageCache::get().find(sprite);
  auto map = [&](glm::vec2 p) { return toScreen(p, view); };
  if (img) {
    // Borders are in image pixels; drawn in canvas pixels at the image's own scale.
    l.tile = {img->width, img->height};
    // Any other number of border values leaves the layout's default mode.
    if (border.size() == 4) {
      l.mode = ImageLayout::Mode::Sliced;
      l.border = glm::vec4(border[0], border[1], border[2], border[3]);
    }
    ctx.image(img, l, c, map);
  } else if (sprite.empty()) {
    const glm::vec2 o = -0.5f * l.size;
    const glm::vec2 p[4] = {map(o), map(o + glm::vec2(l.size.x, 0)), map(o + l.size), map(o + glm::vec2(0, l.size.y))};
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ctx.quad(nullptr, p, uv, c);
  } else {
    ctx.image(nullptr, l, c, map);
  }
  drawText(ctx, *this, label, fontSize * k, 0.5f, {0, 0}, labelColor);
}

}  // namespace eng
