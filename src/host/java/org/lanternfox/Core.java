package org.lanternfox;

/** The native core, for a Java host to load and run. */
public final class Core {
    static {
        System.loadLibrary("lanternfox_core");
    }

    private Core() {}

    /** Runs the app on the calling thread until it ends, and returns the exit code. */
    public static native int run();
}
