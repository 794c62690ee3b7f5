#pragma once
// The screen-space user interface. A Canvas maps its children into the
// camera's view: positions are canvas pixels from the canvas object's origin
// (x right, y up) on a referenceSize canvas scaled to the view, so the UI keeps
// its place at any window size. Disabling the canvas hides its texts and
// buttons and makes the buttons ignore the pointer.
//
// A UIButton sends `message` with the text `argument` to `target` (its own
// object when unset) when a press the pointer router gave it is released on
// it. It offers itself to the router as a ScreenTarget while it is
// interactable and its canvas is shown, so canvas buttons take presses before
// the world.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/input/pointer.h"
#include "engine/render/drawable.h"

namespace eng {

class Canvas : public Behaviour<Canvas> {
 public:
  static constexpr std::string_view kTypeName = "Canvas";
  static void describe(ClassBuilder<Canvas>& b) {
    b.field("referenceSize", &Canvas::referenceSize, Bounds::above(0, 100000))
        .field("sortingOrder", &Canvas::sortingOrder);
  }
  glm::vec2 referenceSize{1200.0f, 800.0f};
  int sortingOrder = 0;
};

// Shared by UI elements: the canvas they belong to and the mapping to screen.
class UIElement : public Drawable {
 public:
  bool screenSpace() const override { return true; }
  int drawSortingOrder() const override;
  // The nearest Canvas up the parents (nullptr: none, a default canvas applies).
  Canvas* canvas() const;
  // False while the canvas is disabled or inactive.
  bool canvasShown() const;
  // Local canvas pixels of this element to screen pixels, given the view.
  glm::vec2 toScreen(glm::vec2 local, const glm::vec4& view) const;
  // Screen pixels to this element's local canvas pixels.
  glm::vec2 fromScreen(glm::vec2 screen, const glm::vec4& view) const;
  // Where the element's centre is on screen now (play scripts aim there).
  glm::vec2 screenCentre() const;

 private:
  glm::mat4 toCanvas() const;
  float canvasScale(const glm::vec4& view) const;
};

class UIText : public Behaviour<UIText, UIElement> {
 public:
  static constexpr std::string_view kTypeName = "UIText";
  static void describe(ClassBuilder<UIText>& b) {
    b.field("text", &UIText::text)
        .field("color", &UIText::color)
        .field("fontSize", &UIText::fontSize, Bounds::above(0, 1000))
        .field("alignment", &UIText::alignment)
        .field("maxWidth", &UIText::maxWidth, Bounds::from(0, 100000))
        .message("SetText", &UIText::setText);
  }
  std::string text;
  Color color = Color::bytes(0x4a, 0x2c, 0x5a);
  float fontSize = 40.0f;  // canvas pixels
  std::string alignment = "center";
  // Canvas pixels the text may take across; a longer text is drawn smaller
  // to fit (0: no limit).
  float maxWidth = 0.0f;

  void setText(const std::string& t) { text = t; }
  void draw(DrawContext& ctx) override;
};

class UIButton : public Behaviour<UIButton, UIElement>, public ScreenTarget {
 public:
  static constexpr std::string_view kTypeName = "UIButton";
  static void describe(ClassBuilder<UIButton>& b) {
    b.field("size", &UIButton::size, Bounds::from(0, 100000))
        .field("sprite", &UIButton::sprite)
        .field("border", &UIButton::border, Bounds::from(0, 10000))
        .field("color", &UIButton::color)
        .field("label", &UIButton::label)
        .field("labelColor", &UIButton::labelColor)
        .field("fontSize", &UIButton::fontSize, Bounds::above(0, 1000))
        .field("target", &UIButton::target)
        .field("message", &UIButton::message)
        .field("argument", &UIButton::argument)
        .field("interactable", &UIButton::interactable);
  }
  glm::vec2 size{200.0f, 100.0f};  // canvas pixels
  std::string sprite;              // resource path; empty: a flat box
  std::vector<float> border;       // sliced borders in image pixels (left, bottom, right, top)
  Color color = Color::white();
  std::string label;
  Color labelColor = Color::bytes(0x4a, 0x2c, 0x5a);
  float fontSize = 40.0f;
  ObjectRef target;
  std::string message;
  std::string argument;
  bool interactable = true;

  bool pressed() const { return pressed_; }
  // True when the screen point lies on the button.
  bool contains(glm::vec2 screen) const;
  // Sends the binding now, as a click does.
  void click();

  bool takesPressAt(glm::vec2 screen) const override;
  int screenOrder() const override { return drawSortingOrder(); }
  void onPointerDown(const PointerEvent& ev) override;
  void onPointerDrag(const PointerEvent& ev) override { pressAt_ = ev.position; }
  void onPointerUp(const PointerEvent& ev) override;
  void update() override;
  void onDisable() override { pressed_ = false; }
  void draw(DrawContext& ctx) override;

 private:
  bool pressed_ = false;
  glm::vec2 pressAt_{0.0f};  // where the finger holding it is
};

}  // namespace eng
