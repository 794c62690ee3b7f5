/*
 * Exercises message dispatch by operation name and the boundary that turns exceptions from
 * component callbacks into log lines. A component declares operations in describe(), sendMessage
 * hands the call to the object's components that declare the name, and the receivers record what
 * reached them. LogCapture collects the log lines, so the tests can check the exact wording and
 * number of errors as well as the calls. The last test throws from an update, a message and a
 * sequence in turn and checks that the frame loop carries on.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/log_capture.h"

namespace {

class Receiver : public eng::Behaviour<Receiver> {
 public:
  static constexpr std::string_view kTypeName = "Receiver";
  static void describe(eng::ClassBuilder<Receiver>& b) {
    // The three operations differ in parameter: none, an integer and a string. The argument check
    // under test follows from these signatures.
    b.message("ping", &Receiver::ping).message("count", &Receiver::count).message("say", &Receiver::say);
  }
  void ping() { got.push_back("ping"); }
  void count(int n) { got.push_back("count " + std::to_string(n)); }
  void say(const std::string& s) { got.push_back("say " + s); }
  std::vector<std::string> got;
};

class Deaf : public eng::Behaviour<Deaf> {
 public:
  static constexpr std::string_view kTypeName = "Deaf";
};

TEST(Messages, EveryDeclaringComponentReceivesByArity) {
  eng::Engine e;
  auto& obj = e.createObject("o");
  auto& a = obj.addComponent<Receiver>();
  // Deaf declares no operation and sits between the two receivers, so dispatch has to pass over it
  // without an error and still reach the second Receiver.
  obj.addComponent<Deaf>();
  auto& b = obj.addComponent<Receiver>();
  testing_support::LogCapture log;
  e.sendMessage(obj, "ping");
  e.sendMessage(obj, "count", 3);
  e.sendMessage(obj, "say", std::string("hi"));
  e.sendMessage(obj, "ping", 7);  // a parameterless operation ignores the argument
  const std::vector<std::string> want{"ping", "count 3", "say hi", "ping"};
  EXPECT_EQ(a.got, want);
  EXPECT_EQ(b.got, want);
  // One component that declares the name is enough to keep the log quiet, even though Deaf on the
  // same object does not declare it.
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

TEST(Messages, WrongArgumentIsOneErrorLineAndOthersStillReceive) {
  eng::Engine e;
  auto& obj = e.createObject("o");
  auto& a = obj.addComponent<Receiver>();
  testing_support::LogCapture log;
  e.sendMessage(obj, "count", std::string("x"));
  // A missing argument gives the same error as one of the wrong type. Neither call reaches
  // count(), so the line appears twice, once per send.
  e.sendMessage(obj, "count");
  EXPECT_TRUE(a.got.empty());
  EXPECT_EQ(log.count("error: message \"count\" to Receiver needs an integer argument"), 2u) << log.all();
}

// A misspelled binding must show in the log, once per object and name, so a
// button pressed every frame or a tween resent does not flood it.
TEST(Messages, NameNoComponentDeclaresIsOneErrorLinePerObjectAndName) {
  eng::Engine e;
  auto& o = e.createObject("o");
  auto& a = o.addComponent<Receiver>();
  auto& p = e.createObject("p");
  p.addComponent<Deaf>();
  auto& idle = e.createObject("idle");
  idle.addComponent<Receiver>().setEnabled(false);
  testing_support::LogCapture log;
  // Three rounds tell an error per send from an error per object and name: the two bad bindings
  // are sent six times in all and may leave two lines.
  for (int i = 0; i < 3; ++i) {
    e.sendMessage(o, "pnig");
    e.sendMessage(p, "ping");
    e.sendMessage(o, "");  // an empty binding calls nothing and says nothing
    e.sendMessage(o, "ping");
    e.sendMessage(idle, "ping");  // declared by a disabled component: ignored quietly
  }
  // The valid "ping" arrives in each round, so the failed "pnig" before it does not block later
  // messages to the same object.
  EXPECT_EQ(a.got.size(), 3u);
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "error: no component declares the operation \"pnig\" (object \"o\", sendMessage, scene -1)",
                           "error: no component declares the operation \"ping\" (object \"p\", sendMessage, scene -1)",
                       }));
  // The name was already reported for "o", but not for "p", so this adds the third line. The wrong
  // argument on the next line must not raise that count.
  e.sendMessage(p, "pnig");
  e.sendMessage(o, "count");  // declared, with the wrong argument: the existing error, not this one
  EXPECT_EQ(log.count("no component declares"), 3u) << log.all();
  EXPECT_TRUE(log.contains("\"pnig\" (object \"p\"")) << log.all();
}

TEST(Messages, InactiveObjectReceivesNothing) {
  eng::Engine e;
  auto& obj = e.createObject("o");
  auto& a = obj.addComponent<Receiver>();
  obj.setActive(false);
  e.sendMessage(obj, "ping");
  EXPECT_TRUE(a.got.empty());
}

// A component whose callbacks look up an object that is not there.
class Careless : public eng::Behaviour<Careless> {
 public:
  static constexpr std::string_view kTypeName = "Careless";
  static void describe(eng::ClassBuilder<Careless>& b) { b.message("poke", &Careless::poke); }
  void update() override {
    ++updates;
    // No object is called "Ghost", so find() gives an empty reference and the arrow throws
    // MissingObject out of update().
    if (failInUpdate) eng::find("Ghost")->setActive(true);
  }
  void poke() { eng::find("Ghost")->setActive(true); }
  eng::Sequence seq() {
    // Suspending first moves the throw out of startSequence() and into the next frame, where the
    // engine resumes the sequence.
    co_await eng::nextFrame();
    eng::find("Ghost")->setActive(true);
    ++afterThrow;  // never reached
  }
  bool failInUpdate = false;
  int updates = 0;
  int afterThrow = 0;
};

TEST(ErrorBoundary, MissingObjectInUpdateMessageAndSequenceLogsAndTheFrameGoesOn) {
  eng::Engine e;
  auto& bad = e.createObject("bad");
  auto& c = bad.addComponent<Careless>();
  // Only the first of the two components fails. The second stands as witness that the engine goes
  // on to the next callback after an exception.
  c.failInUpdate = true;
  auto& good = e.createObject("good");
  auto& witness = good.addComponent<Careless>();
  testing_support::LogCapture log;
  e.frame(1.0 / 60);
  EXPECT_EQ(witness.updates, 1) << "the next callback still ran";
  EXPECT_TRUE(log.contains("error: missing object \"Ghost\" (object \"bad\", update, scene -1)")) << log.all();

  // The middle field of the logged context names what was running: "update" above, the operation's
  // own name here and "sequence" below.
  e.sendMessage(bad, "poke");
  EXPECT_TRUE(log.contains("error: missing object \"Ghost\" (object \"bad\", poke, scene -1)")) << log.all();

  // Stops the update from throwing, so that the next frame's new error comes from the sequence.
  c.failInUpdate = false;
  c.startSequence(c.seq());
  e.frame(1.0 / 60);
  EXPECT_TRUE(log.contains("(object \"bad\", sequence, scene -1)")) << log.all();
  EXPECT_EQ(c.afterThrow, 0);
  EXPECT_EQ(e.sequenceCount(), 0u) << "a failed sequence ends";
  e.frame(1.0 / 60);
  // Three frames have run, two of them with a failure in "bad", and the witness was updated in
  // each.
  EXPECT_EQ(witness.updates, 3);
}

}  // namespace
