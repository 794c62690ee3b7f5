// What the checkout's scene file may name, and what it may not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/register_game.h"

namespace {

// The check is by name alone: no object is created and no world is started. registerGame runs
// first, since the lookups below expect its types to be in the registry.
TEST(CheckoutRegistration, SceneFilesCanCreateTheControllerAndDragWithTheirFieldsAndOperations) {
  game::registerGame();
  struct Case {
    std::string type;
    std::vector<std::string> fields, messages;
  };
  // These are the registered spellings, which the lookup takes as plain strings, and they can
  // differ from the C++ member: the field the scene builder sets as totalAreaText is looked up
  // here as TotelAreaText.
  const Case cases[] = {
      {"s7_Final",
       {"arrayIndexCount",
        "priceTag",
        "rand",
        "typedDataValues",
        "UserAreaText",
        "typedPrice",
        "stop",
        "TotelAreaText",
        "totalCash",
        "valuematch",
        "CashRegistrShow",
        "PriceAlert",
        "CashRegister",
        "sumCash",
        "arrayOfNotesTextures",
        "arrayOfGeneratedNotes",
        "productPrice",
        "btnsCheck",
        "isOk",
        "Obj",
        "mask",
        "adCalled"},
       {"Start1", "showPrice", "typeCharacterOnCalculator", "removeAllTypedTextOnCalculator", "EqualButtonOnCalculator",
        "nextItem", "generateNotes", "addBtns", "tapNotes", "shwInBox", "generateSip", "showAllBtns", "Btns", "home",
        "replay"}},
      {"s7_drag", {"screenPoint", "offset", "pos", "sort_ord"}, {}},
  };
  auto& r = eng::ComponentRegistry::get();
  for (const Case& c : cases) {
    const auto* entry = r.find(c.type);
    // A missing type ends the test here because entry is dereferenced below, while a missing field
    // or message is only recorded, so one run can list several absent names.
    ASSERT_NE(entry, nullptr) << c.type;
    for (auto& f : c.fields) EXPECT_NE(entry->info->findField(f), nullptr) << c.type << "." << f;
    for (auto& m : c.messages) EXPECT_NE(entry->info->findMessage(m), nullptr) << c.type << "." << m;
  }
  // The store page waits for a parental gate: no scene button may reach it.
  EXPECT_EQ(r.find("s7_Final")->info->findMessage("rate"), nullptr);
}

}  // namespace
