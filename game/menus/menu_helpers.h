#pragma once
// What the menu controllers share: the camera and orientation every scene
// start sets, switching a named tap button, and the one ad manager.
#include <string_view>

class MobAdsNetwork;

namespace eng {
class GameObject;
}

namespace game {

// The main camera's aspect ratio every controller sets when its scene starts.
void setMainCameraAspect();
// The menus run in landscape-left; the device is asked every frame.
void forceLandscapeLeft();

// Enables or disables the tap button on the active object of that name.
// Throws MissingObject when there is no such object or it has no tap button.
void setTapButtonEnabled(std::string_view name, bool on);
void setTapButtonEnabled(eng::GameObject& obj, bool on);

// The ad manager lives in the menu scene. Started elsewhere (--scene N) the
// game runs without ads, as the loading bar's ad request already does.
MobAdsNetwork* adManager();
// Starts the ads only once the privacy notice has been confirmed ("Privacy"
// 2): until then no banner covers the notice and no request goes out.
void startAdsOnceNoticeConfirmed();

// A lock or hint made fully transparent (white, alpha 0).
void makeTransparent(std::string_view name);

}  // namespace game
