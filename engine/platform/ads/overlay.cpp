#include "engine/platform/ads/overlay.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/texts.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_mesh.h"

namespace eng::ads {

namespace {
// The art is drawn for the default view (half height 3.2, 9.6 x 6.4 units):
// the banner image is 960 x 50 pixels, the screen 1000 x 700 (a margin past
// the view's edges), the close button 110 x 110, a dot 36 x 36.
constexpr float kDesignHalfHeight = 3.2f;
constexpr float kBannerHalfHeight = 0.25f;
// In front of every scene object: the camera looks along +z and the nearest
// collider gets the press.
constexpr float kBannerDepth = 0.6f;
constexpr float kScreenDepth = 0.5f;
// The ad mark: its plate starts at the screen's top-left corner.
constexpr float kTagLeft = -4.2f;
constexpr float kTagSize = 0.3f;
constexpr float kTagWidth = 2.6f;
constexpr std::string_view kTagSprite = "ads/tag";

SpriteRenderer& addSprite(GameObject& o, std::string_view path, int order) {
  auto& s = o.addComponent<SpriteRenderer>();
  s.sprite = std::string(path);
  s.sortingOrder = order;
  return s;
}
}  // namespace

void AdCloseButton::onPointerDown(const PointerEvent&) { Sdk::get().closeFullScreen(); }

void AdLearnMore::onPointerDown(const PointerEvent&) { Sdk::get().tapLearnMore(); }

ObjectRef createBannerStrip() {
  GameObject& strip = createObject("AdBanner");
  strip.setSurviveLoads(true);
  addSprite(strip, kBannerSprite, kBannerSortingOrder);
  placeOnView(strip, true);
  return strip.ref();
}

ObjectRef createAdScreen(bool rewarded) {
  GameObject& screen = createObject("AdScreen");
  screen.setSurviveLoads(true);
  addSprite(screen, rewarded ? kRewardedSprite : kScreenSprite, kScreenSortingOrder);
  auto& block = screen.addComponent<BoxCollider>();
  block.size = {10.0f, 7.0f, 0.2f};  // takes the presses, reports none

  // Marked as an ad, as app stores ask of ads in children's apps: the word
  // of the texts' language on a plate as wide as it, from the screen's corner.
  GameObject& tag = createObject("AdTag", &screen);
  auto& tagText = tag.addComponent<TextMesh>();
  tagText.fontSize = kTagSize;
  tagText.color = Color::bytes(0xff, 0xff, 0xff);
  tagText.sortingOrder = kScreenSortingOrder + 6;
  auto& tagLocal = tag.addComponent<LocalText>();
  tagLocal.key = "ads.tag";
  tagLocal.width = kTagWidth;
  tagLocal.apply();
  const float plate = std::max(0.9f, lineWidth(tagText.text, kTagSize, 100.0f) + 0.3f);
  tag.transform().setLocalPosition({kTagLeft + plate / 2, 2.68f, -0.1f});
  auto& tagPlate = addSprite(tag, kTagSprite, kScreenSortingOrder + 5);
  tagPlate.drawMode = "sliced";
  tagPlate.border = {8, 8, 8, 8};
  tagPlate.size = {plate, 0.44f};

  if (!rewarded) {
    GameObject& more = createObject("AdLearnMore", &screen);
    more.transform().setLocalPosition({0.0f, -2.35f, -0.1f});
    addSprite(more, kLearnMoreSprite, kScreenSortingOrder + 5);
    more.addComponent<BoxCollider>().size = {4.2f, 0.9f, 0.2f};
    more.addComponent<AdLearnMore>();
    GameObject& label = createObject("AdLearnMoreLabel", &more);
    label.transform().setLocalPosition({-0.39f, 0.02f, -0.05f});
    auto& t = label.addComponent<TextMesh>();
    t.fontSize = 0.3f;
    t.color = Color::bytes(0x5b, 0x67, 0x70);
    t.sortingOrder = kScreenSortingOrder + 6;
    auto& local = label.addComponent<LocalText>();
    local.key = "ads.learnMore";
    local.width = 3.0f;  // the box left of its arrow
    local.apply();
    more.setActive(false);
  }

  GameObject& close = createObject("AdClose", &screen);
  close.transform().setLocalPosition({4.1f, 2.6f, -0.1f});
  addSprite(close, kCloseSprite, kScreenSortingOrder + 10);
  auto& hit = close.addComponent<BoxCollider>();
  hit.size = {1.2f, 1.2f, 0.2f};  // a child's fingertip, larger than the drawn cross
  close.addComponent<AdCloseButton>();
  close.setActive(false);

  if (rewarded) {
    GameObject& countdown = createObject("AdCountdown", &screen);
    countdown.transform().setLocalPosition({0.0f, -2.4f, -0.1f});
    for (int i = 0; i < kCountdownDots; ++i) {
      GameObject& dot = createObject("AdCountdownDot" + std::to_string(i + 1), &countdown);
      dot.transform().setLocalPosition({(i - (kCountdownDots - 1) / 2.0f) * 0.5f, 0.0f, 0.0f});
      addSprite(dot, kDotSprite, kScreenSortingOrder + 5);
    }
  }
  placeOnView(screen, false);
  return screen.ref();
}

void placeOnView(GameObject& obj, bool atTop) {
  glm::vec3 centre{0.0f, 0.0f, -10.0f};
  float halfHeight = kDesignHalfHeight;
  if (Camera* cam = Camera::main()) {
    centre = cam->transform().position();
    halfHeight = cam->orthographicSize;
  }
  const float k = halfHeight / kDesignHalfHeight;
  obj.transform().setLocalScale({k, k, 1.0f});
  if (atTop)
    obj.transform().setPosition({centre.x, centre.y + halfHeight - kBannerHalfHeight * k, centre.z + kBannerDepth});
  else
    obj.transform().setPosition({centre.x, centre.y, centre.z + kScreenDepth});
}

void showCountdown(GameObject& screen, int secondsLeft) {
  GameObject* countdown = screen.findChild("AdCountdown");
  if (!countdown) return;
  for (std::size_t i = 0; i < countdown->childCount(); ++i)
    countdown->child(i).setActive(static_cast<int>(i) < secondsLeft);
}

}  // namespace eng::ads
