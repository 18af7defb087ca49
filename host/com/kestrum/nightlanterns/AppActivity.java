package com.kestrum.nightlanterns;

import java.util.Locale;

/**
 * The desktop host. It loads the game and answers its calls; where a phone would show an advert,
 * a leaderboard or a store page, it says so in one line.
 */
public final class AppActivity {
    private static final int REWARD_COINS = 500;

    private AppActivity() {}

    /** Takes the resource folders, of which the first to have a file wins. */
    public static void main(String[] resourceFolders) {
        System.loadLibrary("nightlanterns");
        setLangcd(Locale.getDefault().getLanguage());
        if (!runGame(resourceFolders)) {
            System.exit(1);
        }
    }

    // The game's entry points, safe from any thread.

    static native void addMoney(int amount);

    static native void addLottery();

    static native void setLangcd(String code);

    static native void bgmPause();

    static native void bgmResume();

    static native void menuClose();

    /** Opens the window and returns when the game is over; false if it could not start. */
    private static native boolean runGame(String[] resourceFolders);

    // Called by the window, around the background.

    static void onPause() {
        bgmPause();
    }

    static void onResume() {
        bgmResume();
    }

    // Called by the game, on its main thread.

    static void startRank() {
        System.out.println("A phone would show the leaderboard.");
    }

    static void appFinish() {
        System.out.println("A phone would close the game.");
        menuClose();
    }

    static void goToMarket(String entry) {
        System.out.println("A phone would open the store page of app " + entry + ".");
    }

    static void showUnity() {
        System.out.println("A phone would play a rewarded video.");
        reward();
    }

    static void startAdPop() {
        System.out.println("A phone would open the offer wall.");
        reward();
    }

    static void showFullAD() {
        System.out.println("A phone would show a full-screen advert.");
    }

    static void saveScore(String bestKills) {
        System.out.println("A phone would submit the best score: " + bestKills + ".");
    }

    static void setVibration() {
        System.out.println("A phone would vibrate.");
    }

    /** From another thread, as an advert service would. */
    private static void reward() {
        new Thread(() -> addMoney(REWARD_COINS), "reward").start();
    }
}
