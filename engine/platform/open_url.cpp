/*
 * Puts a URL behind the parental gate and, once the gate is passed, records it and hands it to the
 * app services.
 */
#include "engine/platform/open_url.h"

#include "engine/platform/app_services.h"
#include "engine/platform/parental_gate/parental_gate.h"

namespace eng {

UrlOpener& UrlOpener::get() {
  static UrlOpener u;
  return u;
}

bool UrlOpener::open(const std::string& url) {
  const bool store = url.rfind("market:", 0) == 0;
  // The callback copies the URL because it runs after this call has returned.
  return ParentalGate::get().ask(store ? "store page" : "web page", [url] { UrlOpener::get().openPassed(url); });
}

void UrlOpener::openPassed(const std::string& url) {
  opened_.push_back(url);
  AppServices::get().openUrl(url);
}

}  // namespace eng
