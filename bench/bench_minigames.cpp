// The mini-games' frame cost: the music game's per-frame scan looks up every note
// spawned so far by its tag (notes are never removed, one comes every 2 s), and the
// pairs game's fullest board (18 cards, covers and frames, the twinkling stars).
#include <benchmark/benchmark.h>

#include "HostSession.h"
#include "core/GameState.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "minigames/Find_the_objects.h"
#include "minigames/Music_view.h"

namespace {

Music_view* runningMusic() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Music_view*>(scene->getChildren().front()) : nullptr;
}

host::SessionOptions options() {
    host::SessionOptions o;
    o.assetDir = GAME_DEFAULT_ASSET_DIR;
    return o;
}

// Frames of a music game left running until `range(0)` notes have been spawned, the
// microphone held far to the side so that nothing is caught.
void BM_MusicFrameAfterNotes(benchmark::State& state) {
    host::HostSession s(options());
    s.surface();
    s.tick();
    eng::Director::getInstance()->replaceScene(Music_view::scene());
    s.tick();
    if (Music_view* game = runningMusic()) {
        const eng::Vec2 mic = game->convertToWorldSpace(game->microphone->getPosition());
        const eng::Vec2 aside = game->convertToWorldSpace(eng::Vec2(-400, 500));
        s.down(0, mic.x, mic.y);
        s.tick();
        s.move(0, aside.x, aside.y);
    }
    s.wait(0.5f + 2.0f * float(state.range(0) - 1));
    Music_view* game = runningMusic();
    if (!game || game->noteCount < state.range(0)) {
        state.SkipWithError("the music game is not running");
        return;
    }
    state.counters["notes"] = double(game->noteCount);
    for (auto _ : state)
        s.tick();
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetLabel("items/s = frames/s");
}
// 600 frames: 10 s of play, five more notes, so the count stays near its mark.
BENCHMARK(BM_MusicFrameAfterNotes)->Arg(2)->Arg(60)->Arg(300)->Iterations(600);

// Frames of pairs level 6 once its board stands.
void BM_PairsFrameLevel6(benchmark::State& state) {
    host::HostSession s(options());
    s.surface();
    s.tick();
    fnd_obj_level = 6;
    eng::Director::getInstance()->replaceScene(Find_the_objects::scene());
    s.wait(2.0f);
    for (auto _ : state)
        s.tick();
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetLabel("items/s = frames/s");
}
BENCHMARK(BM_PairsFrameLevel6);

} // namespace
BENCHMARK_MAIN();
