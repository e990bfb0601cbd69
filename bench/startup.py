#!/usr/bin/env python3
"""Start-up and idle costs of the windowed game, measured from outside.

Runs on a virtual screen of its own (Xvfb, 1280x720) and, in interleaved
rounds, starts:
  - the platform floor (build/bench/first_swap: an SDL2 + OpenGL window, one
    clear, one swap), for the time from exec to its first swap;
  - the game on a fresh data directory (the profile screen) and on one with a
    profile past the tutorial (the hub), each with --frame-times.

For each game run it reports the time from exec to the first frame, the time
until the menu is fully drawn (the last frame of the opening burst, after
which nothing is drawn for 0.4 s), the resident memory in the menu split by
where it lives, and the CPU share of a core while the screen sits idle: the
profile screen, the hub (its JOBS marker blinks) and the hub's Settings card.
With --baseline another build of the game is measured in the same rounds.
Figures are medians over the rounds.

  bench/startup.py --game build/longhaul [--baseline OTHER/longhaul]
                   [--floor build/bench/first_swap] [--rounds 5] [--idle 10]

Needs Xvfb and xdotool (tools/install-deps installs both).
"""

import argparse
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

SETTINGS_BUTTON = (940, 653)  # the hub's SETTINGS button on a 1280x720 window
PROFILE_SCRIPT = """wait 1.2
type Canvas/SelectInfo/CompanyName "north freight"
type Canvas/SelectInfo/UserName ada
type Canvas/SelectInfo/Plate "ab 12"
click Canvas/SelectInfo/UserSprite/Select
click Canvas/SelectInfo/UserSprite/Chooser/Next
click Canvas/SelectInfo/UserSprite/Chooser/Ok
click Canvas/SelectInfo/CompanySprite/Select
click Canvas/SelectInfo/CompanySprite/Chooser/Next
click Canvas/SelectInfo/CompanySprite/Chooser/Ok
click text:SAVE
wait 0.5
"""
TUTORIAL_FLAGS = ["LearingMain", "LearingStart", "LearingMid", "LearingFinish"]
# The GL driver's files, and what it maps besides: the GL dispatch and GLX
# client libraries, the X extensions it talks through, the shared-memory
# image it shows frames with (/SYSV...) and its shader cache's index.
GL_DRIVER = ("libgallium", "swrast_dri", "libLLVM", "libdrm", "libglapi", "libGLX_mesa", "libEGL_mesa", "/dri/",
             "libelf", "libsensors", "libz3", "libedit", "libxml2", "libicu", "libGL.so", "libGLX.so", "libGLdispatch",
             "libxcb-glx", "libxcb-dri", "libxcb-present", "libxcb-sync", "libxshmfence", "libX11-xcb", "/SYSV",
             "mesa_shader_cache")
CURL_TLS = ("libcurl", "libssl", "libcrypto", "libnghttp", "libssh", "librtmp", "libpsl", "libldap", "liblber",
            "libgssapi", "libkrb5", "libk5crypto", "libidn2", "libbrotli", "libsasl2", "libgnutls", "libnettle",
            "libhogweed", "libtasn1", "libp11-kit", "libunistring", "libkeyutils", "libcom_err", "libzstd")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def memory(pid):
    """Resident kB: total, heap (malloc's and anonymous maps), GL driver, curl and TLS, own binary, other libraries."""
    parts = {"total": 0, "heap": 0, "gl": 0, "curl": 0, "game": 0, "libs": 0}
    exe = os.path.realpath(f"/proc/{pid}/exe")
    name = ""
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            first = line.split(None, 1)[0]
            if "-" in first and not first.endswith(":"):
                cols = line.split()
                name = cols[5] if len(cols) > 5 else ""
            elif first == "Rss:":
                kb = int(line.split()[1])
                parts["total"] += kb
                if name == "" or name.startswith("[heap]") or name.startswith("[anon"):
                    parts["heap"] += kb
                elif any(k in name for k in GL_DRIVER):
                    parts["gl"] += kb
                elif any(k in name for k in CURL_TLS):
                    parts["curl"] += kb
                elif os.path.realpath(name) == exe:
                    parts["game"] += kb
                else:
                    parts["libs"] += kb
    return parts


def shared_objects(pid):
    with open(f"/proc/{pid}/maps") as f:
        return len({l.split()[-1] for l in f if ".so" in l})


class Screen:
    def __init__(self):
        n = 90
        while os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            n += 1
        self.display = f":{n}"
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        self.env = dict(os.environ, DISPLAY=self.display, SDL_AUDIODRIVER="dummy")

    def click(self, x, y):
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ".", "windowactivate", "--sync"],
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env)

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def floor_run(screen, floor):
    start = time.monotonic_ns()
    p = subprocess.Popen([floor], env=screen.env, stderr=subprocess.PIPE, text=True)
    line = p.stderr.readline()
    took = (time.monotonic_ns() - start) / 1e6
    p.terminate()
    p.wait()
    return took if "first swap" in line else None


def frame_times(path):
    """When each frame went up; none when the game wrote no file (a build without --frame-times)."""
    try:
        with open(path) as f:
            return [int(l) for l in f if l.strip()]
    except FileNotFoundError:
        return []


def settled(times, start, quiet_ns=400_000_000):
    """The first frame after which none is drawn for `quiet_ns`, in ms after start."""
    for a, b in zip(times, times[1:]):
        if b - a >= quiet_ns:
            return (a - start) / 1e6
    return (times[-1] - start) / 1e6 if times else None


def game_run(screen, game, data, idle, hub, shot=None):
    out = {}
    times_file = os.path.join(data, "frames.txt")
    start = time.monotonic_ns()
    p = subprocess.Popen([game, "--data-dir", data, "--frame-times", times_file], env=screen.env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(4)
        times = frame_times(times_file)
        out["first"] = (times[0] - start) / 1e6 if times else None
        out["drawn"] = settled(times, start)
        out["mem"] = memory(p.pid)
        out["objects"] = shared_objects(p.pid)
        a = cpu_ticks(p.pid)
        time.sleep(idle)
        out["idle"] = (cpu_ticks(p.pid) - a) / os.sysconf("SC_CLK_TCK") / idle * 100
        if shot:
            subprocess.run(["import", "-window", "root", shot], env=screen.env)
        if hub:
            screen.click(*SETTINGS_BUTTON)
            time.sleep(2)
            a = cpu_ticks(p.pid)
            time.sleep(idle)
            out["settings"] = (cpu_ticks(p.pid) - a) / os.sysconf("SC_CLK_TCK") / idle * 100
    finally:
        p.terminate()
        p.wait()
    return out


def hub_data(game, work):
    """A data directory with a profile and the tutorial behind it."""
    data = os.path.join(work, "hub")
    os.makedirs(data)
    script = os.path.join(work, "profile.txt")
    with open(script, "w") as f:
        f.write(PROFILE_SCRIPT)
    subprocess.run([game, "--headless", "--data-dir", data, "--exec", script], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    db = sqlite3.connect(os.path.join(data, "prefs.db"))
    db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, 'True')", [(k,) for k in TUTORIAL_FLAGS])
    db.commit()
    db.close()
    return data


def fresh_copy(source, work, name):
    target = os.path.join(work, name)
    shutil.rmtree(target, ignore_errors=True)
    if source:
        shutil.copytree(source, target)
    else:
        os.makedirs(target)
    return target


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else float("nan")


def report(label, runs):
    hub = [r["hub"] for r in runs]
    profile = [r["profile"] for r in runs]
    mem = {k: median([h["mem"][k] for h in hub]) / 1024 for k in hub[0]["mem"]}
    print(f"{label}:")
    print(f"  first frame        {median([h['first'] for h in hub + profile]):7.1f} ms")
    print(f"  menu fully drawn   profile {median([p['drawn'] for p in profile]):7.1f} ms, "
          f"hub {median([h['drawn'] for h in hub]):7.1f} ms")
    print(f"  RSS in the hub     {mem['total']:7.1f} MB: heap {mem['heap']:.1f}, GL driver {mem['gl']:.1f}, "
          f"curl+TLS {mem['curl']:.1f}, game binary {mem['game']:.1f}, other libraries {mem['libs']:.1f}; "
          f"{median([h['objects'] for h in hub]):.0f} shared objects")
    print(f"  idle CPU           profile {median([p['idle'] for p in profile]):5.2f} %, "
          f"hub {median([h['idle'] for h in hub]):5.2f} %, "
          f"Settings card {median([h['settings'] for h in hub]):5.2f} %")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--game", default="build/longhaul")
    ap.add_argument("--baseline", help="another build of the game, measured in the same rounds")
    ap.add_argument("--floor", default=None, help="the first_swap program (default: beside the game's bench/)")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--idle", type=float, default=10, help="seconds of each idle CPU measurement")
    ap.add_argument("--shots", help="a folder for a screenshot of each hub run")
    args = ap.parse_args()
    floor = args.floor or os.path.join(os.path.dirname(os.path.abspath(args.game)), "bench", "first_swap")
    games = [("game", args.game)] + ([("baseline", args.baseline)] if args.baseline else [])
    work = tempfile.mkdtemp(prefix="longhaul-startup-")
    screen = Screen()
    try:
        hub = hub_data(args.game, work)
        floors, runs = [], {label: [] for label, _ in games}
        for r in range(args.rounds):
            floors.append(floor_run(screen, floor))
            for label, game in games:
                shot = os.path.join(args.shots, f"{label}-hub-{r}.png") if args.shots else None
                h = game_run(screen, game, fresh_copy(hub, work, "run"), args.idle, True, shot)
                p = game_run(screen, game, fresh_copy(None, work, "run"), args.idle, False)
                runs[label].append({"hub": h, "profile": p})
            print(f"round {r + 1} of {args.rounds} done", file=sys.stderr)
        print(f"platform floor: first swap {median(floors):.1f} ms (median of {args.rounds})")
        for label, _ in games:
            report(label, runs[label])
    finally:
        screen.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
