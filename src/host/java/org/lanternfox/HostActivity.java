package org.lanternfox;

/** The smallest Java host: it runs the app and prints each consent decision that it is told. */
public final class HostActivity {
    private static final HostActivity running = new HostActivity();

    private HostActivity() {}

    /** Called by the core to find the running activity. */
    public static Object rtnActivity() {
        return running;
    }

    /** Called by the core when the player agrees to the privacy policy, refuses it or withdraws. */
    public void isUserAgreeYszc(boolean agreed) {
        System.out.println("consent: " + agreed);
    }

    public static void main(String[] arguments) {
        System.exit(Core.run());
    }
}
