"""The real host, library, window, mouse, mixer and store file, on the release build."""

import shutil
import subprocess
import time

from desktop import MENU_LEFT, ROOT, RUN, DesktopTest

SNARL_DB = -28  # between a zombie's walk and its snarl, straight ahead
SCORE_SENT = "A phone would submit the best score: "


class RealGame(DesktopTest):
    def open_stage(self, x, y):
        self.tap_until("SelectModeScene", 640, 108)
        self.tap_until(MENU_LEFT, 426, 360)
        self.tap_until("### onExit ###", x, y)

    def play_by_ear(self):
        """Swipes ahead at every snarl, until the results."""
        results = self.log().count(SCORE_SENT)
        self.until(self.is_silent)

        def slash_or_finish():
            if min(self.loudness()) > SNARL_DB:
                self.swipe(640, 250, 450)
                time.sleep(0.15)
            return self.log().count(SCORE_SENT) > results

        self.until(slash_or_finish)

    def test_a_new_player_clears_a_stage_by_ear_buys_a_weapon_and_finds_it_all_again(self):
        self.launch()
        self.until(lambda: not self.is_silent())
        self.assertNotIn("video end", self.log(), "the first sound is the prologue's")
        self.until_logged("video end")

        self.tap_until(MENU_LEFT, 640, 108)
        self.tap(640, 72)
        self.until(lambda: self.stored("install_first") == 0)
        self.open_stage(157, 537)
        self.play_by_ear()
        self.assertEqual((self.stored("stage_clear_num"), self.stored("gold")), (2, 2330))

        self.until(lambda: not self.is_silent(), lambda: self.tap(64, 655))
        self.tap_until(MENU_LEFT, 896, 108)
        self.tap_until("i want to buy weapon no 2", 620, 184)
        self.tap(490, 244)
        self.until(lambda: self.stored("weapon2_purchase_count") == 1)
        self.quit_by_back_key()

        # The second launch shows what it has found by what it lets the player do.
        self.prepare_store(intro_movie_value=0)
        self.launch()
        self.tap_until(MENU_LEFT, 896, 108)
        self.until(lambda: self.stored("weapon_num") == 2, lambda: self.tap(620, 324))
        self.back()
        self.open_stage(290, 537)
        self.assertEqual((self.stored("current_stage"), self.stored("gold")), (2, 830))
        self.game.terminate()
        self.assertEqual(self.game.wait(30), 0, "a request to quit ends the game cleanly")

    def test_the_host_answers_every_call_and_silences_the_background(self):
        self.prepare_store(intro_movie_value=0, install_first=0, ad_count=3)
        self.env["JDK_JAVA_OPTIONS"] = "-Duser.language=ja"
        self.launch()
        self.tap_until("A phone would show the leaderboard.", 128, 108)
        self.assertEqual(self.stored("lang_cd"), 2)

        self.window("windowunmap")
        self.until(self.is_silent)
        self.window("windowmap", "--sync", "windowfocus")
        self.until(lambda: not self.is_silent())

        # At half the height the picture is 640 wide, in the middle.
        self.window("windowsize", 1280, 360)
        self.tap_until(MENU_LEFT, 320 + 1152 // 2, 360 + 108 // 2)
        self.window("windowsize", 1280, 720)
        self.tap_until("A phone would open the store page of app 7.", 1024, 238)
        self.back()

        self.tap_until(MENU_LEFT, 896, 108)
        self.tap_until("### onEnter ###", 1055, 528)
        self.tap_until("A phone would play a rewarded video.", 384, 288)
        self.tap_until("A phone would open the offer wall.", 896, 288)
        self.until(lambda: self.stored("gold") == 3000)
        self.back()

        self.open_stage(157, 537)
        self.until_logged(SCORE_SENT + "0.")
        self.quit_by_back_key()
        for line in ("vibrate.", "show a full-screen advert.", "close the game."):
            self.assertEqual(self.log().count("A phone would " + line), 1)

    def test_a_faulty_host_leaves_no_exception_pending_and_may_call_in_at_any_time(self):
        self.prepare_store(intro_movie_value=0)
        subprocess.run(["javac", "-d", self.folder, ROOT / "tests/system/faulty_host/AppActivity.java"], check=True)
        self.launch(["java", "@host/jvm.options", "-Xcheck:jni", f"-Djava.library.path={ROOT}/build/release/bin",
                     "-cp", self.folder, "com.kestrum.nightlanterns.AppActivity", "build/resources"])
        self.tap_until("Ranking", 128, 108)
        self.tap_until(MENU_LEFT, 1152, 108)
        for _ in range(2):
            self.tap_until("the host's goToMarket failed", 256, 475)
        self.quit_by_back_key()
        self.assertEqual(self.store.with_name("settings.db-wal").stat().st_size, 0, "the file alone is the save")

        self.assertIn("started: true", self.log())
        self.assertNotRegex(self.log(), "(?i)exception|WARNING in native")
        self.assertEqual([self.stored(key) for key in ("gold", "random_box_purchase_count", "lang_cd")], [2020, 6, 3])

    def test_it_starts_from_a_folder_in_any_letters_and_speaks_the_locale_s_language(self):
        folder = self.folder / "Nächte-夜"
        (folder / "scripts").mkdir(parents=True)
        shutil.copy(ROOT / "scripts/run", folder / "scripts")
        for name in ("build", "host", "resources"):
            (folder / name).symlink_to(ROOT / name)
        environment = self.env
        # On a system where none of these but C.UTF-8 is installed, the JVM could not read the name.
        for locale, lang_cd in [({}, 1), ({"LANG": "C"}, 1), ({"LANG": "ja_JP.UTF-8"}, 2),
                                ({"LANG": "C.UTF-8", "LC_MESSAGES": "ja_JP.UTF-8"}, 2),
                                ({"LANG": "ja_JP.UTF-8", "LC_ALL": "zh_CN.UTF-8"}, 3)]:
            with self.subTest(**locale):
                self.prepare_store(lang_cd=0)
                self.mixer_output.unlink(missing_ok=True)
                self.env = environment | locale
                self.launch([folder / "scripts/run"])
                self.until(lambda: not self.is_silent())
                self.game.terminate()
                self.assertEqual(self.game.wait(30), 0, self.log())
                self.assertEqual(self.stored("lang_cd"), lang_cd)

    def test_without_a_display_it_says_so_and_fails(self):
        for name in ("DISPLAY", "XDG_DATA_HOME", "NIGHTLANTERNS_DEBUG"):
            del self.env[name]
        for driver in ({}, {"SDL_VIDEODRIVER": ""}):
            with self.subTest(**driver):
                result = subprocess.run(RUN, env=self.env | driver, capture_output=True, text=True, timeout=60)
                self.assertEqual(result.returncode, 1)
                self.assertIn("there is no display", result.stderr)
                self.assertNotIn("main:", result.stderr, "debug lines are off")
        self.assertTrue((self.folder / ".local/share/nightlanterns/settings.db").exists())
