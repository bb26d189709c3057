package com.zorabel.test;

import java.util.ArrayList;
import java.util.List;

/** Every call the native library makes into our stand-in Java classes, in order. */
public final class Recorder {
    public static final class Call {
        public final String method;
        public final String signature;
        public final String arg;

        Call(String method, String signature, String arg) {
            this.method = method;
            this.signature = signature;
            this.arg = arg;
        }

        @Override
        public String toString() {
            return method + signature + (arg == null ? "" : " \"" + arg + "\"");
        }
    }

    private static final List<Call> calls = new ArrayList<>();

    private Recorder() {}

    public static synchronized void record(String method, String signature, String arg) {
        calls.add(new Call(method, signature, arg));
    }

    public static synchronized List<Call> calls() {
        return new ArrayList<>(calls);
    }

    public static synchronized void clear() {
        calls.clear();
    }
}
