// What the scene files of the fridge and the packing line may name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/register_game.h"

namespace {

// Looks each type up by its string name, as registration made it known, and then its fields and
// messages through the type's info. registerGame has to run before the first lookup.
TEST(LineRegistration, SceneFilesCanCreateTheControllersAndDragsWithTheirFieldsAndOperations) {
  game::registerGame();
  struct Case {
    std::string type;
    std::vector<std::string> fields, messages;
  };
  // The names are matched as text, so renaming one in the registration means renaming it here. An
  // empty message list checks nothing for that type.
  const Case cases[] = {
      {"s4_Fridge",
       {"arrayIndexCount", "actualMold1", "actualMold2", "molds1", "molds2"},
       {"tapLid", "showMold", "dragMold", "nextMold", "tapClose", "startFreezing", "nextbtn", "next"}},
      {"s4_drag", {"screenPoint", "offset", "pos", "sort_ord", "childOrder"}, {}},
      {"s3_Packing", {"box1", "box2", "box3", "box4", "check"}, {"kitPackIn", "showBtn", "tapBox", "nextbtn", "next"}},
      {"s3_drag", {"screenPoint", "offset", "pos", "sort_ord"}, {}},
  };
  auto& r = eng::ComponentRegistry::get();
  for (const Case& c : cases) {
    const auto* entry = r.find(c.type);
    // Fatal, because the loops below dereference the entry.
    ASSERT_NE(entry, nullptr) << c.type;
    for (auto& f : c.fields) EXPECT_NE(entry->info->findField(f), nullptr) << c.type << "." << f;
    for (auto& m : c.messages) EXPECT_NE(entry->info->findMessage(m), nullptr) << c.type << "." << m;
  }
}

}  // namespace
