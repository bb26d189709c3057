package com.zorabel.engine;

import com.zorabel.test.Recorder;

/** The engine's GL surface view, extended with the multi-touch switch. */
public class EngineGLSurfaceView {
    public static void multitouchon() {
        Recorder.record("multitouchon", "()V", null);
    }

    public static void multitouchoff() {
        Recorder.record("multitouchoff", "()V", null);
    }
}
