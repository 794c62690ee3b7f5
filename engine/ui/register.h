#pragma once
namespace eng {
// Registers the canvas components (Canvas, UIText, UIButton).
void registerUiComponents();
}  // namespace eng
