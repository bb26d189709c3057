#pragma once
// The catch-the-notes music game: a note falls from one of the two loudspeakers every
// 2 s; the child drags the microphone sideways and the invisible catcher above it
// catches every note it meets. Each catch bursts, sometimes praises, and raises the
// progress bar by 8 percent; the catch that finds the bar at 95 percent or more ends
// the game, stores "level6_view" and returns to the activity picker by itself.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/StateSection.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
class ProgressTimer;
} // namespace eng

class Music_view : public eng::Layer, public StateSection {
public:
    static eng::Scene* scene();
    static Music_view* create();
    // The per-frame scan of every note spawned so far against the catcher.
    void update(float dt) override;
    bool init() override;
    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    // A cancelled touch lets go of the microphone as a lift does.
    void touchesCancelled(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    // The dump's "music": the counters and which notes are caught (by note number).
    const char* stateSectionName() const override { return "music"; }
    StateValue describeState() const override;

    // One-shot 0.5 s after creation: the opening line, note 1, then a note every 2 s.
    void Start_up_Vocal(float dt = 0);
    // Spawns one note.
    void continuous_move(float dt = 0);
    // End of a caught note's flight: the bar rises 8 percent; at 95 or more the game ends.
    void show_progess();
    void Apprication();
    void Game_Complete(float dt = 0);
    void changeScene(float dt = 0);
    void method_level(eng::Ref* sender);

    // Whether note `number` (1 and up) has been caught.
    bool isCaught(int number) const;

    // Note positions of the game, in design units.
    static constexpr float kMicY = 500, kCatcherY = 570, kSpeakerY = 1016, kParked = 50000;

    eng::MenuItemImage* menuButton;
    eng::Menu* menuButtonMenu;
    eng::Sprite* background;
    eng::Sprite* mixer;
    eng::Sprite* microphone;
    eng::Sprite* speaker1;
    eng::Sprite* speaker2;
    // The current touch began on the microphone.
    bool micHeld;
    eng::Sprite* currentNote;
    // Notes spawned so far; the tag of the last one.
    int noteCount;
    // By note number (0 is no note): 1 once caught. It grows with every note spawned, so
    // a game that runs past 60 notes still marks each catch once.
    std::vector<int> caughtFlags;
    int scanIndex;
    eng::Sprite* catcher;
    eng::Sprite* progressBack;
    eng::ProgressTimer* progressBar;
    eng::Vec2 touchPoint;

private:
    void recordTouch(const eng::TouchSet& touches);
    void catchNote(eng::Node* note, int number);
};
