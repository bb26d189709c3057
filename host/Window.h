#pragma once
// The optional SDL2 window: shows each frame the session runs, feeds the mouse in as
// touch 0 and Escape as the back key. Only the window's own pacing reads a clock;
// the game still sees fixed 1/60 s frames.
namespace host {
class HostSession;

// True when a window could be opened (SDL2 built in and a display present).
bool windowAvailable();
// Opens the window, installs the session's frame hook (so scripted frames show),
// and returns false when no window could be made.
bool openWindow(HostSession& session);
// Runs frames interactively until the window is closed.
void runWindow(HostSession& session);
void closeWindow(HostSession& session);
} // namespace host
