#pragma once
// The plain C++ functions behind the native entry points. The JNI wrappers in this
// folder only convert arguments and call these; the desktop host and the tests call
// them directly. None of them lets an exception escape.
#include <string>
#include <vector>

namespace native {
// The renderer-init native: first call creates the application and runs it; later
// calls are the context-loss case (GL state restored, "event_come_to_foreground").
void onSurfaceCreated(int width, int height);
// One frame of the engine's frame loop (dt in seconds).
void onDrawFrame(float dt);
// Touches in view pixels of the frame.
void onTouchesBegin(int id, float x, float y);
void onTouchesMove(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys);
void onTouchesEnd(int id, float x, float y);
void onTouchesCancel(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys);
// Android back key.
void onBackPressed();
// The app going to the background / coming back.
void onPause();
void onResume();

// The natives of the bridge class AndroidJNI.
void ScaleMyView(const std::string& percent);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

// The engine's asset folder and writable folder, as the Java glue reports them on a
// device; each must be an existing absolute directory. Returns false (paths
// unchanged, one log line) otherwise. Called before the first surface.
bool setPaths(const std::string& assetDir, const std::string& writableDir);

// Drops the application object and every engine and game state (tests only).
void resetForTests();
} // namespace native
