/** Activity classes that a host might get wrong. */
public final class FaultyHosts {
    public static final class WithoutGetter {}

    public static final class WithoutMethod {
        public static Object rtnActivity() {
            return new WithoutMethod();
        }
    }

    public static final class WithoutActivity {
        public static Object rtnActivity() {
            return null;
        }

        public void isUserAgreeYszc(boolean agreed) {}
    }

    public static final class Throwing {
        public static Object rtnActivity() {
            return new Throwing();
        }

        public void isUserAgreeYszc(boolean agreed) {
            throw new IllegalStateException();
        }
    }
}
