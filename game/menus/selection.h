#pragma once
// The product selection screen: opens with the loading bar, shows which
// products the saved level keys make available, records the tapped product
// and starts the mixing lab; a picture button opens the child's shelf. The back key returns to the main menu once the
// loading bar has finished.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class ProductSelection : public eng::Behaviour<ProductSelection> {
 public:
  static constexpr std::string_view kTypeName = "Sel";
  static void describe(eng::ClassBuilder<ProductSelection>& b);

  std::int32_t F1Counter = 0;  // reset at start; nothing reads them
  std::int32_t F2Counter = 0;
  bool isOk = false;       // loading bar overlay running
  eng::ObjectRef Obj;      // the overlay's cover
  bool backCheck = false;  // the back key is allowed
  bool adCalled = false;

  void start() override;
  void update() override;

  void tapSel(int num);
  // The shelf button: the child's own products (scene 9).
  void openShelf();
};
