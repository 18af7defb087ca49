package com.kestrum.nightlanterns;

/** A host that lacks startRank, throws from goToMarket, and calls in at the worst moments. */
public final class AppActivity {
    public static void main(String[] resourceFolders) throws InterruptedException {
        System.loadLibrary("nightlanterns");
        setLangcd("zh");
        setLangcd(null);
        callEverything();

        Thread pest = new Thread(() -> {
            while (!Thread.interrupted()) {
                bgmPause();
                bgmResume();
                addMoney(0);
                java.util.concurrent.locks.LockSupport.parkNanos(5_000_000);
            }
        });
        pest.start();
        boolean started = runGame(resourceFolders);
        pest.interrupt();
        pest.join();

        callEverything();
        menuClose();
        System.out.println("started: " + started);
    }

    private static void callEverything() throws InterruptedException {
        Thread other = new Thread(() -> {
            addMoney(10);
            addLottery();
            bgmPause();
            bgmResume();
        });
        other.start();
        other.join();
    }

    static void goToMarket(String entry) {
        throw new IllegalStateException(entry);
    }

    static void appFinish() {
        new Thread(AppActivity::menuClose).start();
    }

    static native void addMoney(int amount);

    static native void addLottery();

    static native void setLangcd(String code);

    static native void bgmPause();

    static native void bgmResume();

    static native void menuClose();

    private static native boolean runGame(String[] resourceFolders);
}
