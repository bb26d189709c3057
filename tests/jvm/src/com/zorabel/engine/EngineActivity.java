package com.zorabel.engine;

import com.zorabel.test.Recorder;

/** The engine's activity, extended with the full-screen ad. */
public class EngineActivity {
    public static void showInterstitialAd() {
        Recorder.record("showInterstitialAd", "()V", null);
    }
}
