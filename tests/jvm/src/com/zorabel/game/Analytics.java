package com.zorabel.game;

import com.zorabel.test.Recorder;

/** The analytics class: tracker identifier and screen reports. */
public class Analytics {
    public static void setTrackerWithTrackingId(String id) {
        Recorder.record("setTrackerWithTrackingId", "(Ljava/lang/String;)V", id);
    }

    public static void sendScreen(String name) {
        Recorder.record("sendScreen", "(Ljava/lang/String;)V", name);
    }
}
