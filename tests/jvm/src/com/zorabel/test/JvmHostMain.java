package com.zorabel.test;

import com.zorabel.engine.EngineRenderer;
import com.zorabel.game.AndroidJNI;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;
import java.util.Locale;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Plays the Android host against the built library: loads it, creates the surface,
 * runs frames, calls the bridge natives and checks what reached Java and the store.
 * Usage: JvmHostMain (with-activity|without-activity) libgame.so writableDir assetDir
 */
public final class JvmHostMain {
    private static final String ACTIVITY_SIG = "()Lcom/zorabel/game/GameActivity;";
    private static final String STRING_SIG = "(Ljava/lang/String;)V";
    private static final String TRACKER = "UA-JVM-TEST-7";

    private static int checks = 0;
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        ++checks;
        if (!ok) {
            ++failures;
            System.out.println("FAILED: " + what);
        }
    }

    private static void frames(int n) {
        for (int i = 0; i < n; ++i) EngineRenderer.nativeRender();
    }

    private static int count(List<Recorder.Call> calls, String method) {
        int n = 0;
        for (Recorder.Call c : calls)
            if (c.method.equals(method)) ++n;
        return n;
    }

    private static int indexOf(List<Recorder.Call> calls, String method, int from) {
        for (int i = from; i < calls.size(); ++i)
            if (calls.get(i).method.equals(method)) return i;
        return -1;
    }

    /** The stored bool for a key, or null when the store file or the key is absent. */
    private static Boolean storedBool(Path writable, String key) throws IOException {
        Path store = writable.resolve("UserDefault.xml");
        if (!Files.exists(store)) return null;
        String xml = new String(Files.readAllBytes(store), StandardCharsets.UTF_8);
        Matcher m = Pattern.compile("key=\"" + Pattern.quote(key) + "\"[^>]*>\\s*(true|false)\\s*<").matcher(xml);
        return m.find() ? Boolean.valueOf(m.group(1)) : null;
    }

    private static boolean activityPresent() {
        try {
            Class.forName("com.zorabel.game.GameActivity");
            return true;
        } catch (ClassNotFoundException e) {
            return false;
        }
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 4) {
            System.out.println("usage: JvmHostMain (with-activity|without-activity) libgame.so writableDir assetDir");
            System.exit(2);
        }
        final boolean withActivity = args[0].equals("with-activity");
        final Path writable = Paths.get(args[2]).toAbsolutePath();
        final String assets = Paths.get(args[3]).toAbsolutePath().toString();
        Files.createDirectories(writable);
        check(activityPresent() == withActivity, "the activity class is " + (withActivity ? "present" : "absent"));

        // A German device; the tracker identifier comes from the settings file.
        Locale.setDefault(Locale.GERMAN);
        Files.write(writable.resolve("settings.ini"),
                ("# test settings\nanalytics_tracker_id=" + TRACKER + "\n").getBytes(StandardCharsets.UTF_8));

        System.load(Paths.get(args[1]).toAbsolutePath().toString());

        check(!EngineRenderer.nativeSetPaths("relative/assets", writable.toString()), "a relative asset path is refused");
        check(!EngineRenderer.nativeSetPaths(assets, writable.resolve("no-such-dir").toString()),
              "a missing writable folder is refused");
        check(!EngineRenderer.nativeSetPaths(null, null), "null paths are refused");
        check(EngineRenderer.nativeSetPaths(assets, writable.toString()), "the real folders are taken");

        // Nothing runs before the first surface.
        frames(3);
        check(!EngineRenderer.nativeKeyDown(24), "keys other than back are not taken");
        EngineRenderer.nativeKeyDown(EngineRenderer.KEYCODE_BACK);
        EngineRenderer.nativeOnPause();
        EngineRenderer.nativeOnResume();
        check(Recorder.calls().isEmpty(), "no Java call before the surface exists");

        EngineRenderer.nativeInit(768, 1024);
        List<Recorder.Call> launch = Recorder.calls();
        check(count(launch, "setTrackerWithTrackingId") == 1, "launch sets the tracker once");
        int tracker = indexOf(launch, "setTrackerWithTrackingId", 0);
        if (tracker >= 0) {
            check(launch.get(tracker).arg.equals(TRACKER), "the tracker identifier comes from settings.ini");
            check(launch.get(tracker).signature.equals(STRING_SIG), "setTrackerWithTrackingId signature");
        }
        if (withActivity) {
            int lang = indexOf(launch, "call_multilang", 0);
            check(lang > tracker, "launch sends the language after setting the tracker");
            if (lang >= 0) {
                check("10".equals(launch.get(lang).arg), "launch sends the raw device index of \"de\" as \"10\", got "
                                                            + launch.get(lang).arg);
                check(launch.get(lang).signature.equals(STRING_SIG), "call_multilang signature");
                int hide = indexOf(launch, "hideMore", lang);
                check(hide > lang, "the splash screen hides the cross-promotion button after the language is sent");
                if (hide >= 0) check(launch.get(hide).signature.equals(ACTIVITY_SIG), "hideMore signature");
            }
        } else {
            check(count(launch, "call_multilang") == 0 && count(launch, "hideMore") == 0,
                  "no activity call reaches Java without the activity class");
        }

        frames(30);
        AndroidJNI bridge = new AndroidJNI();
        bridge.ScaleMyView("85");
        bridge.ScaleMyView("abc");
        bridge.ScaleMyView("");
        bridge.ScaleMyView(null);
        bridge.ScaleMyView("99999999999999999999999");
        bridge.isAdColonyAdAvailable();
        bridge.isAdColonyAdAvailable();
        check(Boolean.TRUE.equals(storedBool(writable, "isAdColonyAdAvailable")),
              "two isAdColonyAdAvailable calls leave the stored key true");
        bridge.AdColonyVideoShown();
        check(Boolean.FALSE.equals(storedBool(writable, "isAdColonyAdAvailable")),
              "AdColonyVideoShown stores the key false");
        bridge.saveShareCallback();

        // Touches in view pixels, including events the library must refuse calmly.
        EngineRenderer.nativeTouchesBegin(0, 20f, 20f);
        EngineRenderer.nativeTouchesMove(new int[] {0}, new float[] {25f}, new float[] {25f});
        EngineRenderer.nativeTouchesMove(new int[] {0, 1}, new float[] {25f}, new float[] {25f});
        EngineRenderer.nativeTouchesMove(null, null, null);
        EngineRenderer.nativeTouchesEnd(0, 25f, 25f);
        EngineRenderer.nativeTouchesBegin(3, Float.NaN, 10f);
        EngineRenderer.nativeTouchesCancel(new int[] {3}, new float[] {1f}, new float[] {1f});
        EngineRenderer.nativeTouchesCancel(new int[0], new float[0], new float[0]);

        // Past the splash screen's 2.0 s: the home screen takes over.
        frames(150);
        List<Recorder.Call> afterHome = Recorder.calls();
        for (Recorder.Call c : afterHome) {
            if (c.method.equals("call_multilang"))
                check(c.arg != null && c.arg.matches("[0-9]+"), "the language number is decimal text: " + c);
        }
        if (withActivity) {
            int first = indexOf(afterHome, "call_multilang", 0);
            int next = first >= 0 ? indexOf(afterHome, "call_multilang", first + 1) : -1;
            // The home screen maps the device language; German is 2.
            check(next >= 0 && "2".equals(afterHome.get(next).arg), "the home screen sends the mapped German 2");
        }
        boolean home = false;
        for (Recorder.Call c : afterHome)
            home |= c.method.equals("sendScreen")
                    && "ZorabelQuenlitVistraBrundo_Quenlit_Vistra_Brundo_Main_Screen".equals(c.arg);
        check(home, "the frames ran on past the splash screen to the home screen");

        // The GL context is lost and the surface made again: nothing is relaunched.
        int before = Recorder.calls().size();
        EngineRenderer.nativeInit(768, 1024);
        List<Recorder.Call> again = Recorder.calls();
        check(again.size() == before, "a second surface makes no Java call (no second launch)");
        frames(10);

        EngineRenderer.nativeOnPause();
        frames(10);
        EngineRenderer.nativeOnResume();
        frames(10);
        check(EngineRenderer.nativeKeyDown(EngineRenderer.KEYCODE_BACK), "the back key is taken");
        frames(10);

        System.out.println("calls reaching Java: " + Recorder.calls().size());
        for (Recorder.Call c : Recorder.calls()) System.out.println("  " + c);
        System.out.println((failures == 0 ? "PASSED " : "FAILED ") + args[0] + ": " + (checks - failures) + " of "
                           + checks + " checks");
        System.exit(failures == 0 ? 0 : 1);
    }
}
