#!/usr/bin/python3
"""Runs the end-to-end scenarios against the Windows build's Orvanta.exe under Wine.

Each scenario gets a copy of one template prefix, a private X display and the fixed
working folder C:\\e2e\\work; independent scenarios run side by side. Usage:
  tests/e2e/run.py [--build build/windows] [--jobs 4] [--only NAME ...] [--list]
Ends with the line "e2e: N passed, N failed, N skipped"; exits 1 on any failure.
ORVANTA_E2E_JOBS sets how many run at a time (4), ORVANTA_E2E_TIME_SCALE stretches
every wait (3). A scenario listed in scenarios.EXPECTED_MISSING that fails is
reported as skipped with its reason.
"""
import argparse
import concurrent.futures
import os
import shutil
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import prefix as prefixes  # noqa: E402
from harness.helper import HarnessError  # noqa: E402
from harness.session import Failure, Session  # noqa: E402
import scenarios  # noqa: E402


def run_one(entry, template, root, fixtures):
    name, function, options = entry
    started = time.monotonic()
    outcome, detail = "passed", ""
    session = Session(name, template, root, language=options.get("language", "ENG"),
                      timeout=options.get("timeout", 90))
    try:
        with session:
            session.fixtures = fixtures
            function(session)
    except Failure as failure:
        outcome, detail = "failed", str(failure)
    except HarnessError as error:
        outcome, detail = "failed", "harness: %s" % error
    except Exception:  # a fault of the scenario itself
        outcome, detail = "failed", traceback.format_exc(limit=4).strip().splitlines()[-1]
        with open(os.path.join(session.folder, "traceback.txt"), "w") as out:
            out.write(traceback.format_exc())
    seconds = time.monotonic() - started
    missing = scenarios.EXPECTED_MISSING.get(name)
    if missing and outcome == "failed":
        outcome, detail = "skipped", "expected missing: %s (now: %s)" % (missing, detail)
    elif missing:
        detail = "passes although listed as expected missing: take it out of the table"
    if outcome == "passed" and os.path.isdir(session.prefix):
        shutil.rmtree(session.prefix, ignore_errors=True)
    return name, outcome, detail, seconds


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.normpath(os.path.join(here, "..", ".."))
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(source, "build", "windows"))
    parser.add_argument("--work", default=None, help="scratch folder (default BUILD/e2e)")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("ORVANTA_E2E_JOBS", "4")))
    parser.add_argument("--only", nargs="*", default=None)
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()

    entries = scenarios.all_scenarios()
    if args.list:
        for name, _, options in entries:
            missing = scenarios.EXPECTED_MISSING.get(name)
            print("%-36s %s%s" % (name, options.get("language", "ENG"),
                                  ("  [expected missing: %s]" % missing) if missing else ""))
        return 0
    if args.only:
        entries = [e for e in entries if e[0] in args.only]
    bin_dir = os.path.join(args.build, "bin")
    for needed in ("Orvanta.exe", "e2e_helper.exe", "OrvantaResENG.dll", "OrvantaResRUS.dll"):
        if not os.path.exists(os.path.join(bin_dir, needed)):
            print("e2e: %s is not built in %s" % (needed, bin_dir))
            print("e2e: 0 passed, 1 failed, 0 skipped")
            return 1
    root = os.path.abspath(args.work or os.path.join(args.build, "e2e"))
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    fixtures = os.path.join(source, "tests", "fixtures")

    started = time.monotonic()
    with open(os.path.join(root, "template.log"), "w") as log:
        template = prefixes.make_template(root, bin_dir, log)
    print("e2e: template prefix ready in %.1fs; %d scenarios, %d at a time"
          % (time.monotonic() - started, len(entries), args.jobs), flush=True)

    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(run_one, entry, template, root, fixtures) for entry in entries]
        for future in concurrent.futures.as_completed(futures):
            name, outcome, detail, seconds = future.result()
            results.append((name, outcome, detail, seconds))
            print("%-7s %-36s %5.1fs  %s" % (outcome.upper(), name, seconds, detail), flush=True)

    order = {name: i for i, (name, _, _) in enumerate(scenarios.all_scenarios())}
    results.sort(key=lambda r: order[r[0]])
    print("\nscenario                              result   seconds")
    for name, outcome, detail, seconds in results:
        print("%-37s %-8s %6.1f" % (name, outcome, seconds))
    skipped = [r for r in results if r[1] == "skipped"]
    if skipped:
        print("\nexpected missing (program behaviour not there yet):")
        for name, _, _, _ in skipped:
            print("  %-35s %s" % (name, scenarios.EXPECTED_MISSING[name]))
    counts = {k: sum(1 for r in results if r[1] == k) for k in ("passed", "failed", "skipped")}
    print("logs, transcripts and screenshots: %s" % root)
    print("total %.1fs" % (time.monotonic() - started))
    print("e2e: %d passed, %d failed, %d skipped" % (counts["passed"], counts["failed"], counts["skipped"]))
    return 1 if counts["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
