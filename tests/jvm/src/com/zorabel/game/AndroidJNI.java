package com.zorabel.game;

import com.zorabel.test.Recorder;

/** The bridge class: the share sheet outward, four natives inward. */
public class AndroidJNI {
    public static void SaveImageAndroidJNI(String fileName) {
        Recorder.record("SaveImageAndroidJNI", "(Ljava/lang/String;)V", fileName);
    }

    public native void ScaleMyView(String percent);

    public native void isAdColonyAdAvailable();

    public native void AdColonyVideoShown();

    public native void saveShareCallback();
}
