#pragma once
// What the menu controllers share: the one ad manager and the transparent
// lock. The camera, orientation and tap-button switches every scene uses live
// with the scene helpers of the frame.
#include <string_view>

#include "game/frame/scene_helpers.h"

class MobAdsNetwork;

namespace eng {
class GameObject;
}

namespace game {

// The ad manager lives in the menu scene. Started elsewhere (--scene N) the
// game runs without ads, as the loading bar's ad request already does.
MobAdsNetwork* adManager();
// Starts the ads only once the privacy notice has been confirmed ("Privacy"
// 2): until then no banner covers the notice and no request goes out.
void startAdsOnceNoticeConfirmed();

// A lock or hint made fully transparent (white, alpha 0).
void makeTransparent(std::string_view name);

}  // namespace game
