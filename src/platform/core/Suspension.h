// What follows from the app going to the background and coming back, in one place for
// every backend. A backend only says whether it is in the background now (Suspended) and
// how many times it has gone there (TimesSuspended: a page can be hidden and shown again
// between two frames, which no frame then sees). As the app leaves, sound pauses and
// every finger held is cancelled where it was, after the events that came before it
// left (in the very frame whose events took it away, where a backend's events do); while
// it is away a frame runs nothing; the first frame back lasts kNominalFrameTime, so that
// no clock jumps, and is presented whatever it draws. An app gone and back within one
// frame's events has its fingers cancelled and its sounds stopped, and that frame is heard.
#pragma once

namespace hf {

class Audio;
class Input;
class PlatformBackend;

class Suspension {
public:
    Suspension(const PlatformBackend& backend, Input& input, Audio& audio)
        : backend_(backend), input_(input), audio_(audio) {}

    // At the start of each frame: true while the app is away, the frame then running nothing.
    bool Away();
    // After the frame's events, before input is sampled.
    void AfterEvents();
    // The time of this frame, given `dt`: kNominalFrameTime for the first frame back.
    float FrameTime(float dt) const;
    // Whether this frame is the first one back.
    bool FirstFrameBack() const { return back_; }

private:
    // Takes in what the backend says; pauses sound as the app leaves.
    void Notice();
    // Sound again, and the frame presented, once the app that left is shown again.
    void ReturnIfBack();

    const PlatformBackend& backend_;
    Input& input_;
    Audio& audio_;
    bool gone_ = false;       // left, and not yet back
    bool cancelDue_ = false;  // fingers held as the app left, still to be cancelled
    bool back_ = false;       // this frame is the first one back
    long timesSeen_ = 0;      // the backend's TimesSuspended as last seen
};

}  // namespace hf
