/*
 * Tests the lookups that must yield a component or say precisely what is missing. require() throws
 * MissingObject both for an absent object and for an object without the component, with different
 * texts; requireIfPresent() forgives only the first case and returns null. The fixture's three
 * boxes give one object for each outcome, and the last test sends the exception through the
 * engine's guard to see it logged.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/log_capture.h"

namespace {

class Lid : public eng::Behaviour<Lid> {
 public:
  static constexpr std::string_view kTypeName = "Lid";
};

class Hinge : public eng::Behaviour<Hinge> {
 public:
  static constexpr std::string_view kTypeName = "Hinge";
};

// A box with a lid, a box without one, and a hidden box that has one.
class Require : public ::testing::Test {
 protected:
  void SetUp() override {
    lid = &e.createObject("box").addComponent<Lid>();
    e.createObject("tray").addComponent<Hinge>();
    // Has a Lid all the same, so a failed lookup of "hidden" can only come from the object being
    // inactive.
    e.createObject("hidden").addComponent<Lid>().gameObject().setActive(false);
  }
  eng::Engine e;
  Lid* lid = nullptr;
};

TEST_F(Require, FindsTheComponentOrNamesWhatIsMissing) {
  EXPECT_EQ(&eng::require<Lid>("box"), lid);
  EXPECT_EQ(&eng::require<Lid>(lid->gameObject()), lid);
  EXPECT_EQ(eng::requireIfPresent<Lid>("box"), lid);

  struct Case {
    std::string name, message;
  };
  const Case cases[] = {
      {"nobody", "missing object \"nobody\""},
      {"tray", "object \"tray\" has no Lid"},
      {"hidden", "missing object \"hidden\""},  // only active objects are found
  };
  for (const Case& c : cases) {
    try {
      eng::require<Lid>(c.name);
      // Reached only when require() returned. A non-fatal failure lets the remaining cases run.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const eng::MissingObject& ex) {
      EXPECT_EQ(ex.what(), c.message);
    }
  }
}

TEST_F(Require, IfPresentIsQuietOnlyAboutAnAbsentObject) {
  EXPECT_EQ(eng::requireIfPresent<Lid>("nobody"), nullptr);
  EXPECT_EQ(eng::requireIfPresent<Lid>("hidden"), nullptr);
  // An object that exists without the component counts as a mistake in the scene, not as an
  // optional part left out, so null would hide it.
  EXPECT_THROW(eng::requireIfPresent<Lid>("tray"), eng::MissingObject);  // there, but without it
}

TEST_F(Require, TheErrorBoundaryLogsTheMissingComponent) {
  testing_support::LogCapture log;
  eng::GameObject& caller = e.createObject("caller");
  // guard() swallows the exception and reports it by returning false. The log line joins the
  // exception's text with the calling object and the action name given here.
  EXPECT_FALSE(e.guard(&caller, "open", [] { eng::require<Lid>("tray"); }));
  EXPECT_TRUE(log.contains("error: object \"tray\" has no Lid (object \"caller\", open, scene -1)")) << log.all();
}

}  // namespace
