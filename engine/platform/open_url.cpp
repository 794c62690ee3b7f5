#include "engine/platform/open_url.h"

#include "engine/platform/app_services.h"

namespace eng {

UrlOpener& UrlOpener::get() {
  static UrlOpener u;
  return u;
}

void UrlOpener::open(const std::string& url) {
  opened_.push_back(url);
  AppServices::get().openUrl(url);
}

}  // namespace eng
