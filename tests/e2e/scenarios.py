"""The end-to-end scenarios: Orvanta.exe driven from outside as a user drives it.

Every scenario starts from a fresh prefix with the settings a user would have
(splash off, a language, the console log on) and the fixed working folder.
"""
from harness.session import SETTINGS_KEY, check

# Scenarios whose program behaviour is not there yet, with what they wait for.
# They still run; a failure is reported as skipped with this reason.
EXPECTED_MISSING = {
}

_SCENARIOS = []


def scenario(language="ENG", timeout=90):
    def register(function):
        _SCENARIOS.append((function.__name__, function, {"language": language, "timeout": timeout}))
        return function
    return register


def all_scenarios():
    return list(_SCENARIOS)


BLACK = b"\0\0\0"


def check_painted(image, rect, what, min_colours=2):
    """A screen area that the program painted: not the black root, not one flat colour."""
    colours = image.colours(*rect, step=1)
    total = sum(colours.values())
    check(total > 0, "%s lies off the screen: %s" % (what, rect))
    black = colours.pop(BLACK, 0)
    check(black < total * 0.5, "%s is blank (black) on the screen at %s" % (what, rect))
    check(len(colours) >= min_colours, "%s shows %d colour(s) besides black at %s: %s"
          % (what, len(colours), rect, sorted(colours, key=colours.get)[-3:]))
    return colours


@scenario()
def program_starts_and_closes(s):
    """Start with settings, main window, idle, a painted screen, close, exit code 0."""
    s.seed_settings()
    s.start()
    main = s.wait_main_window()
    check(main["text"].startswith("Orvanta"), "main window caption %r" % main["text"])
    image = s.screenshot("main-window")
    left, top, right, bottom = main["rect"]
    check(right - left >= 300 and bottom - top >= 200, "main window too small: %s" % main["rect"])
    check_painted(image, main["rect"], "the main window")
    check_painted(image, main["client"], "the main window's client area", min_colours=1)
    check(image.colours(0, 0, image.width, image.height, step=8).get(BLACK, 0) > 0,
          "the screen outside the main window is not the bare root")
    check(s.close() == 0, "exit code is not 0")
    settings = s.registry(SETTINGS_KEY)
    check(settings is not None, "the settings key is gone after exit")
    check(len(settings.values.get("Extra", b"")) == 112, "\"Extra\" changed after exit")
