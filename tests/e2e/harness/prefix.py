"""Wine prefixes for the end-to-end runs: one template per run, one copy per scenario.

The template is a fresh 32-bit prefix with the program folder C:\\e2e\\bin (links to
the build's programs and libraries) and the working folder C:\\e2e\\work. A copy
hard-links the large program files of Wine itself and copies everything else, so
that a scenario writes only into files of its own.
"""
import os
import shutil
import subprocess

from .display import Display

PROGRAM_FOLDER = "C:\\e2e\\bin"
WORK_FOLDER = "C:\\e2e\\work"
FONTS_REG = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts", "wine-fonts.reg"))

# Wine's own binaries: never written after the prefix is made, so they are shared.
SHARED_SUFFIXES = (".dll", ".exe", ".drv", ".sys", ".acm", ".ocx", ".cpl", ".tlb", ".ax",
                   ".ds", ".msstyles", ".vxd", ".dll16", ".exe16", ".drv16", ".mod", ".com")


def wine_environment(prefix, display, home, language_env):
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("LC_", "WINE")) and key not in ("LANG", "LANGUAGE", "TZ", "DISPLAY")}
    env.update({
        "WINEPREFIX": prefix,
        "WINEARCH": "win32",
        "WINEDEBUG": "-all",
        # No Mono or Gecko prompts, no menu entries or file associations on the host.
        "WINEDLLOVERRIDES": "mscoree=;mshtml=;winemenubuilder.exe=d",
        "DISPLAY": display,
        "HOME": home,
        "TZ": "UTC",
    })
    env.update(language_env)
    return env


def unix_path(prefix, windows_path):
    """The host path of a C: path inside the prefix."""
    assert windows_path[:3].upper() == "C:\\"
    return os.path.join(prefix, "drive_c", *windows_path[3:].split("\\"))


def make_template(root, bin_dir, log):
    """Builds the template prefix under root/template; returns its path."""
    template = os.path.join(root, "template")
    home = os.path.join(root, "home")
    shutil.rmtree(template, ignore_errors=True)
    os.makedirs(home, exist_ok=True)
    with Display() as display:
        env = wine_environment(template, display.name, home, {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        steps = [
            ["wineboot", "--init"],
            # A faulting program ends at once instead of waiting in the debugger.
            ["wine", "reg", "add", "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug",
             "/v", "Debugger", "/d", "orvanta-no-debugger", "/f"],
            # No window manager on the private displays: Wine draws captions and borders itself.
            ["wine", "reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v", "Decorated", "/d", "N", "/f"],
            # The fonts the program asks for, pinned to installed ones.
            ["wine", "regedit", "/S", "Z:" + FONTS_REG.replace("/", "\\")],
        ]
        for step in steps:
            subprocess.run(step, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log, timeout=300)
        subprocess.run(["wineserver", "-w"], env=env, stdout=log, stderr=log, timeout=120)
    # Folders that Wine links to the host's home become folders of the prefix.
    users = os.path.join(template, "drive_c", "users")
    for folder, dirs, files in os.walk(users):
        for name in dirs + files:
            path = os.path.join(folder, name)
            if os.path.islink(path):
                os.unlink(path)
                os.makedirs(path)
    # The copies must never update themselves from Wine's files.
    with open(os.path.join(template, ".update-timestamp"), "w") as stamp:
        stamp.write("disable\n")
    programs = unix_path(template, PROGRAM_FOLDER)
    os.makedirs(programs)
    for name in sorted(os.listdir(bin_dir)):
        if name.lower().endswith((".exe", ".dll")):
            os.symlink(os.path.join(os.path.abspath(bin_dir), name), os.path.join(programs, name))
    os.makedirs(unix_path(template, WORK_FOLDER))
    return template


def copy_prefix(template, target):
    """Copies a prefix that may be in use: a file that another program removes while the
    copy walks (a test's temporary file) is left out."""
    shutil.rmtree(target, ignore_errors=True)
    for folder, dirs, files in os.walk(template):
        relative = os.path.relpath(folder, template)
        destination = os.path.normpath(os.path.join(target, relative))
        os.makedirs(destination, exist_ok=True)
        for name in dirs + files:
            source = os.path.join(folder, name)
            copy = os.path.join(destination, name)
            if os.path.islink(source):
                os.symlink(os.readlink(source), copy)
                if name in dirs:
                    dirs.remove(name)
            elif name in files:
                try:
                    if name.lower().endswith(SHARED_SUFFIXES) and os.path.getsize(source) > 0:
                        os.link(source, copy)
                    else:
                        shutil.copy2(source, copy)
                except FileNotFoundError:
                    if os.path.lexists(source):
                        raise
    return target
