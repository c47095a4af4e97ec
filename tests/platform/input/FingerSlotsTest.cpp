// Device pointers reported to an Input, read back as the touches a frame sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/FingerSlots.h"

namespace hf {
namespace {

using Kind = InputEvent::Kind;

// One report to the Input. Play sends it with y fixed at 0, so x alone tells positions apart in
// the expected strings.
struct Step {
    Kind kind;
    Pointer pointer;
    float x = 0;
};

const Pointer kMouse = Pointer::Mouse();
Pointer TouchOf(int64_t id) { return Pointer::Touch(id); }

// By TouchPhase, in its order.
constexpr const char* kPhaseNames[] = {"began", "moved", "held", "ended", "cancelled"};

// The touches of a frame: "finger phase x" each, comma separated.
std::string Touches(const Input& input) {
    std::string out;
    for (int i = 0; i < input.TouchCount(); ++i) {
        // The phase is used as an index into kPhaseNames, so a reordered TouchPhase would give
        // wrong names here. The x is cut to a whole number, so steps use whole values.
        const Touch& t = input.GetTouch(i);
        out += (i ? ", " : "") + std::to_string(t.finger) + " " +
               kPhaseNames[static_cast<size_t>(t.phase)] + " " +
               std::to_string(static_cast<int>(t.position.x));
    }
    return out;
}

// Each step in a frame of its own; the touches of the last frame.
std::string Play(Input& input, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        // With one report to a frame, a press followed by any other step has aged by the time it
        // is read: a mouse press at 1, then a touch press at 2, gives "0 held 1, 1 began 2".
        input.Pointers().Report(step.kind, step.pointer, {step.x, 0});
        input.Sample();
    }
    return Touches(input);
}

TEST(FingerSlotsTest, EachPointerDrivesAFingerOfItsOwn) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string touches;
    };
    const std::vector<Step> tenTouches = [] {
        std::vector<Step> steps;
        for (int id = 100; id < 110; ++id) steps.push_back({Kind::FingerDown, TouchOf(id), 1});
        return steps;
    }();
    // Ids 100 to 109 fill fingers 1 to 10, finger 0 being kept for the mouse. Id 999 finds none
    // free, so neither its press nor its move leaves a trace.
    std::vector<Step> eleventh = tenTouches;
    eleventh.push_back({Kind::FingerDown, TouchOf(999), 5});
    eleventh.push_back({Kind::FingerMove, TouchOf(999), 6});
    const Case cases[] = {
        {"the mouse is finger 0, from its press",
         {{Kind::FingerMove, kMouse, 3}, {Kind::FingerDown, kMouse, 4}},
         "0 began 4"},
        {"a touch takes finger 1 and keeps it",
         {{Kind::FingerDown, TouchOf(7001), 10}, {Kind::FingerMove, TouchOf(7001), 12}},
         "1 moved 12"},
        {"the mouse and a touch of the same id are apart",
         {{Kind::FingerDown, kMouse, 1}, {Kind::FingerDown, TouchOf(0), 2}},
         "0 held 1, 1 began 2"},
        {"a freed finger is taken again, the lowest free first",
         {{Kind::FingerDown, TouchOf(5), 1},
          {Kind::FingerDown, TouchOf(6), 2},
          {Kind::FingerUp, TouchOf(5), 1},
          {Kind::FingerDown, TouchOf(7), 3}},
         "2 held 2, 1 began 3"},
        {"a pointer never pressed drives nothing",
         {{Kind::FingerMove, TouchOf(3), 1},
          {Kind::FingerUp, TouchOf(3), 1},
          {Kind::FingerUp, kMouse, 1}},
         ""},
        {"a second press of a pointer held is no new touch",
         {{Kind::FingerDown, kMouse, 1}, {Kind::FingerDown, kMouse, 2}},
         "0 held 1"},
        {"a cancelled touch is let go like a lifted one",
         {{Kind::FingerDown, TouchOf(4), 1},
          {Kind::FingerCancel, TouchOf(4), 2},
          {Kind::FingerMove, TouchOf(4), 3}},
         ""},
        {"a touch past the tenth drives nothing", eleventh,
         "1 held 1, 2 held 1, 3 held 1, 4 held 1, 5 held 1, 6 held 1, 7 held 1, 8 held 1, 9 held "
         "1, "
         "10 held 1"},
    };
    for (const Case& c : cases) {
        // A new Input for each case, or fingers still held from the case before would shift the
        // numbers.
        Input input;
        EXPECT_EQ(Play(input, c.steps), c.touches) << c.name;
    }
}

TEST(FingerSlotsTest, CancellingLetsGoOfEveryFingerHeldWhereItWas) {
    Input input;
    // Touch 9 is lifted in the last of these frames and so is reported as ended there. The next
    // Sample drops it, which leaves only fingers 0 and 1 to be cancelled.
    Play(input, {{Kind::FingerDown, kMouse, 10},
                 {Kind::FingerDown, TouchOf(8), 20},
                 {Kind::FingerMove, TouchOf(8), 25},
                 {Kind::FingerDown, TouchOf(9), 30},
                 {Kind::FingerUp, TouchOf(9), 30}});
    // The cancelled touches show up in the next sampled frame and carry their last positions: 25
    // for touch 8, where it moved to, not the 20 of its press.
    input.Pointers().CancelAll();
    input.Sample();
    EXPECT_EQ(Touches(input), "0 cancelled 10, 1 cancelled 25");
    // The lift that follows is no new touch; the next press takes its finger again.
    EXPECT_EQ(Play(input, {{Kind::FingerUp, kMouse, 10}, {Kind::FingerDown, TouchOf(8), 40}}),
              "1 began 40");
}

}  // namespace
}  // namespace hf
