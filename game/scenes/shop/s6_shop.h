#pragma once
// The shop controller. The item numbers dropped into the cart outlive the
// scene; the checkout reads them.
#include <vector>

class s6_Shop {
 public:
  static inline std::vector<int> itemNmbr;
};
