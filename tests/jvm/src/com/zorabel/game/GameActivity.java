package com.zorabel.game;

import com.zorabel.test.Recorder;

/** The host activity: cross-promotion, home popup and the language number. */
public class GameActivity {
    private static final GameActivity instance = new GameActivity();
    private static final String SIG = "()Lcom/zorabel/game/GameActivity;";

    public static GameActivity getInstance() {
        Recorder.record("getInstance", SIG, null);
        return instance;
    }

    public static GameActivity showMore() {
        Recorder.record("showMore", SIG, null);
        return instance;
    }

    public static GameActivity hideMore() {
        Recorder.record("hideMore", SIG, null);
        return instance;
    }

    public static GameActivity mainScreenTrue() {
        Recorder.record("mainScreenTrue", SIG, null);
        return instance;
    }

    public static GameActivity mainScreenFalse() {
        Recorder.record("mainScreenFalse", SIG, null);
        return instance;
    }

    public static void call_multilang(String language) {
        Recorder.record("call_multilang", "(Ljava/lang/String;)V", language);
    }
}
