// Every grown-up text of every language in its box: each text the game shows
// through a LocalText is laid out as the text mesh lays it out, at the pixel
// sizes of the game's window and of the headless runner, and must keep within
// the room its box gives it (width, and height for wrapped texts), page by
// page where a text is cut into pages. German and Russian are the long ones;
// a translation that grows fails here by name. A parent must also be able to
// read each of them on a phone: none may be drawn smaller than 14 CSS pixels
// on a landscape phone's page of 844 x 390 CSS pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/platform/ads/overlay.h"
#include "engine/platform/parental_gate/parental_gate.h"
#include "engine/platform/texts.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_mesh.h"
#include "game/menus/parent_panel.h"
#include "game/menus/privacy_text.h"

namespace {

namespace fs = std::filesystem;

// The grown-ups' texts, each of which must be found among the boxes laid out.
constexpr const char* kParentTexts[] = {"consentTitle",
                                        "consentLine1",
                                        "consentAcceptLabel",
                                        "consentDeclineLabel",
                                        "privacyShowLabel",
                                        "noticeTitle",
                                        "noticeLine1",
                                        "privacyOkLabel",
                                        "detailsTitle",
                                        "detailsLine1",
                                        "privacyOkayLabel",
                                        "parentTitle",
                                        "musicLabel",
                                        "effectsLabel",
                                        "startOverLabel",
                                        "startOverAsk",
                                        "startOverConfirmLabel",
                                        "shelfAsk",
                                        "consentQuestion",
                                        "consentNow",
                                        "consentYesLabel",
                                        "consentNoLabel",
                                        "parentPrivacyLabel",
                                        "parentRateLabel",
                                        "languageLabel",
                                        "languageSwitchLabel",
                                        "parentPrivacyTitle",
                                        "parentPrivacyLine1",
                                        "parentPrivacyOkLabel",
                                        "languageTitle",
                                        "language ru label",
                                        "gateTitle",
                                        "gateLine",
                                        "AdTag",
                                        "AdLearnMoreLabel"};

// 960 x 640 (the window's first size) and 1200 x 800 (the headless runner).
constexpr float kPixelsPerUnit[] = {100.0f, 125.0f};

// On an 844 x 390 page the canvas is the largest 3:2 box, 585 x 390 CSS
// pixels, showing the camera's 6.4 units of height.
constexpr float kPhonePageHeight = 390.0f;
constexpr float kSmallestCssPixels = 14.0f;
float cssPixels(float worldUnits) { return worldUnits * kPhonePageHeight / (2.0f * eng::Camera().orthographicSize); }

struct Placed {
  std::string where;  // the object's name
  const eng::TextMesh* mesh;
  float width;   // world units, the object's scale applied
  float height;  // 0: one line
  float scale;
};

void collect(eng::GameObject& o, std::vector<Placed>& out, std::vector<eng::LocalText*>& locals) {
  if (auto* local = o.getComponent<eng::LocalText>()) {
    const float scale = o.transform().lossyScale().x;
    out.push_back({o.name(), o.getComponent<eng::TextMesh>(), local->width * scale, local->height * scale, scale});
    locals.push_back(local);
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) collect(o.child(i), out, locals);
}

// What is wrong with `text` in `box`, or "".
std::string misfit(const Placed& box, const std::string& text, float ppu) {
  const eng::TextMesh& m = *box.mesh;
  const float size = m.fontSize * box.scale;
  const std::vector<std::string> lines = eng::layoutLines(text, size, m.wrapWidth * box.scale, ppu);
  for (const std::string& line : lines) {
    const float w = eng::lineWidth(line, size, ppu);
    if (w > box.width + 1e-4f)
      return "\"" + line + "\" is " + std::to_string(w) + " wide, room " + std::to_string(box.width);
  }
  if (box.height <= 0.0f && lines.size() > 1) return "takes " + std::to_string(lines.size()) + " lines, room for one";
  const float h = eng::textHeight(lines, size, m.lineSpacing);
  if (box.height > 0.0f && h > box.height + 1e-4f)
    return std::to_string(lines.size()) + " lines, " + std::to_string(h) + " tall, room " + std::to_string(box.height);
  return "";
}

// The game as it starts for a new family: the main menu with its consent
// question, the privacy texts and the parent corner built.
class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    prefsDir = fs::temp_directory_path() / ("cw_textfit_" + std::to_string(::getpid()));
    fs::remove_all(prefsDir);
    app::Options o;
    o.headless = true;
    o.prefsDir = prefsDir.string();
    o.assetsDir = CW_SOURCE_DIR "/assets";
    eng::Log::get().setEcho(false);
    session = std::make_unique<app::GameSession>(o);
    ASSERT_TRUE(session->start());
    for (int i = 0; i < 3; ++i) session->engine().frame(1.0 / 60);
  }
  void TearDown() override {
    texts().use("en");
    if (session) session->finish();
    session.reset();
    fs::remove_all(prefsDir);
  }
  static eng::Texts& texts() { return eng::Texts::get(); }

  // Checks every LocalText under the roots in every language; `alsoShown`
  // adds the keys code puts into a box in turn (object name -> keys).
  void checkAll(const std::vector<std::pair<std::string, std::vector<std::string>>>& alsoShown = {}) {
    std::vector<Placed> boxes;
    std::vector<eng::LocalText*> locals;
    for (eng::GameObject* root : session->engine().roots()) collect(*root, boxes, locals);
    // The boxes of every part were found, so none of them passes unseen.
    for (const char* part : kParentTexts)
      EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const Placed& b) { return b.where == part; })) << part;
    for (const Placed& box : boxes) {
      if (!box.mesh) continue;  // failed by name below
      EXPECT_GE(cssPixels(box.mesh->fontSize * box.scale), kSmallestCssPixels)
          << box.where << " is drawn " << box.mesh->fontSize * box.scale << " units tall";
    }
    for (const std::string& code : texts().languages()) {
      texts().use(code);
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Placed& box = boxes[i];
        ASSERT_NE(box.mesh, nullptr) << box.where << ": a LocalText without a text mesh";
        ASSERT_GT(box.width, 0.0f) << box.where << ": says no room";
        eng::LocalText& local = *locals[i];
        const std::string own = local.key;
        std::vector<std::string> keys = {own};
        for (const auto& [name, more] : alsoShown)
          if (name == box.where) keys.insert(keys.end(), more.begin(), more.end());
        for (const std::string& key : keys) {
          local.key = key;
          local.page = 0;
          local.apply();  // the text as shown: the key's, or what code composes
          for (int page = 0; page < local.pages(); ++page) {
            local.page = page;
            local.apply();
            for (float ppu : kPixelsPerUnit) {
              const std::string why = misfit(box, box.mesh->text, ppu);
              EXPECT_EQ(why, "") << code << " " << (key.empty() ? "(composed)" : key) << " page " << page + 1 << " in "
                                 << box.where << " at " << ppu << " px/unit";
            }
          }
        }
        local.key = own;
        local.page = 0;
        local.apply();
      }
    }
  }
  fs::path prefsDir;
  std::unique_ptr<app::GameSession> session;
};

TEST_F(TextFit, TheMenusTextsTheParentCornerTheGateAndTheAdsMarksFitInEveryLanguage) {
  ParentPanel::build();
  ASSERT_TRUE(eng::ParentalGate::get().ask("test", [] {}));
  eng::ads::createAdScreen(false);
  eng::ads::createAdScreen(true);
  checkAll({{"consentNow", {"parent.answerYes", "parent.answerNo"}}});
}

// In a browser the privacy text names the site's storage instead of a
// folder: that text too keeps within each box that shows it.
TEST_F(TextFit, ThePrivacyTextOfTheBrowserFitsInEveryLanguage) {
  ParentPanel::build();
  std::vector<Placed> boxes;
  std::vector<eng::LocalText*> locals;
  for (eng::GameObject* root : session->engine().roots()) collect(*root, boxes, locals);
  int bodies = 0;
  for (const Placed& box : boxes) {
    if (box.where != "noticeLine1" && box.where != "detailsLine1" && box.where != "parentPrivacyLine1") continue;
    ++bodies;
    for (const std::string& code : texts().languages()) {
      texts().use(code);
      const std::vector<std::string> pages = eng::pagesOf(game::privacyText(true));
      for (std::size_t page = 0; page < pages.size(); ++page)
        for (float ppu : kPixelsPerUnit)
          EXPECT_EQ(misfit(box, pages[page], ppu), "")
              << code << " page " << page + 1 << " in " << box.where << " at " << ppu;
    }
  }
  EXPECT_EQ(bodies, 3);
}

// The gate's words are three of nine: the three longest of each language
// must fit on the card together.
TEST_F(TextFit, TheGatesLongestThreeWordsFitTheCard) {
  ASSERT_TRUE(eng::ParentalGate::get().ask("test", [] {}));
  eng::GameObject* words = eng::findObject("gateWords");
  ASSERT_NE(words, nullptr);
  const Placed box{"gateWords", words->getComponent<eng::TextMesh>(), eng::kWordsWidth, 0.0f, 1.0f};
  EXPECT_GE(cssPixels(eng::kWordsSize), kSmallestCssPixels);
  for (const std::string& code : texts().languages()) {
    texts().use(code);
    std::vector<int> digits = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::sort(digits.begin(), digits.end(), [](int a, int b) {
      return eng::lineWidth(eng::shownDigitWord(a), eng::kWordsSize, 100) >
             eng::lineWidth(eng::shownDigitWord(b), eng::kWordsSize, 100);
    });
    const std::string longest = eng::gateWords({digits[0], digits[1], digits[2]});
    for (float ppu : kPixelsPerUnit) EXPECT_EQ(misfit(box, longest, ppu), "") << code << " at " << ppu;
  }
}

}  // namespace
