"""Kills the real program at random moments while the address manager stores a changed customer and while it imports a
data file, into a database of 20,000 customers, and checks the files after each kill with a reader of its own. Then it
opens the address manager again: the files must agree, or the program must say that they do not and mend them.

    python3 -B tests/e2e/customer_kills.py [--changes 20] [--imports 20] [--seed N]

Not part of the test suite: it takes some minutes.
"""
import argparse
import os
import random
import shutil
import signal
import sys
import time

import customer_files
from desktop import Desktop, wait_until

PLACE = b"99999 Neustadt"


def data_file(path, count, prefix):
    lines = ["Vorname;Name;Strasse;Ort;Gruppe"]
    lines += [f"Eva;{prefix} {i:05};Weg {i};{89000 + i % 997} Ulm;A" for i in range(1, count + 1)]
    path.write_text("\r\n".join(lines) + "\r\n")


class Run:
    def __init__(self, desktop, report):
        self.desktop = desktop
        self.folder = desktop.home / ".local/share/morvek/DB"
        self.pristine = desktop.root / "pristine"
        self.report = report
        self.program = None

    def open_manager(self):
        self.program = self.desktop.start_morvek()
        self.desktop.key("alt+x", "a")
        self.desktop.wait_for_window("Adressenverwaltung|^Morvek$")
        self.desktop.settle()

    def kill(self):
        os.kill(self.program.pid, signal.SIGKILL)
        self.program.wait()

    def close(self):
        self.desktop.settle()
        self.kill()

    def import_file(self, path):
        self.desktop.key("alt+i")
        self.desktop.wait_for_window("Daten importieren")
        self.desktop.settle()
        self.desktop.type(str(path))
        self.desktop.settle()

    def build(self):
        """20,000 customers, entered by the program's own import."""
        self.folder.mkdir(parents=True)
        base = self.desktop.home / "base.inf"
        data_file(base, 20000, "Kunde")
        self.open_manager()  # the empty database has nobody to show
        self.desktop.key("Return")
        self.desktop.wait_for_window("Adressenverwaltung")
        self.import_file(base)
        self.desktop.key("Return")
        wait_until(lambda: len(customer_files.live_customers(self.folder)) == 20000, "20,000 customers", 300)
        self.desktop.wait_for_window("Adressenverwaltung", 300)
        self.close()
        assert not customer_files.problems(self.folder), customer_files.problems(self.folder)
        shutil.copytree(self.folder, self.pristine)

    def restore(self):
        shutil.rmtree(self.folder)
        shutil.copytree(self.pristine, self.folder)

    def reopen(self, faults):
        """The next opening: the files agree, or the rebuild is offered, and after it they agree."""
        self.open_manager()
        offered = self.desktop.active_title() == "Morvek"
        if offered:
            if not self.report.get("screenshot"):
                self.desktop.screenshot(str(self.desktop.root.parent / "customer_kill_prompt.png"))
                self.report["screenshot"] = True
            self.desktop.key("Return")  # "Ja"
            self.desktop.wait_for_window("Adressenverwaltung", 300)
        self.close()
        after = customer_files.problems(self.folder)
        return offered, after

    def measure(self, action, done):
        """Seconds from the action to the files showing it."""
        start = time.monotonic()
        action()
        wait_until(done, "the files", 300)
        return time.monotonic() - start


def change(run, rng, window, results):
    run.restore()
    run.open_manager()
    run.desktop.key("alt+o", "ctrl+a")
    run.desktop.type(PLACE.decode())
    run.desktop.settle()
    run.desktop.key("alt+e")
    time.sleep(rng.uniform(0, window))
    run.kill()
    faults = customer_files.problems(run.folder)
    stored = any(customer["ort"] == PLACE for customer in customer_files.live_customers(run.folder))
    offered, after = run.reopen(faults)
    kind = "out of step" if faults else ("new place, agreeing" if stored else "old place, agreeing")
    results.append((kind, offered, after, faults[:3]))


def import_(run, rng, window, results, count):
    run.restore()
    run.open_manager()
    run.import_file(run.desktop.home / "import.inf")
    run.desktop.key("Return")
    time.sleep(rng.uniform(0, window))
    run.kill()
    faults = customer_files.problems(run.folder)
    written = [c for c in customer_files.live_customers(run.folder) if c["name"].startswith(b"Import")]
    offered, after = run.reopen(faults)
    names = sorted(int(c["name"].split()[1]) for c in customer_files.live_customers(run.folder)
                   if c["name"].startswith(b"Import"))
    prefix = names == list(range(1, len(names) + 1))
    total = len(customer_files.live_customers(run.folder))
    kind = "out of step" if faults else "agreeing"
    results.append((kind, offered, after, faults[:3], len(written), len(names), prefix, total))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--changes", type=int, default=20)
    parser.add_argument("--imports", type=int, default=20)
    parser.add_argument("--lines", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    print(f"seed {arguments.seed}", flush=True)
    report = {}
    with Desktop() as desktop:
        run = Run(desktop, report)
        run.build()
        data_file(desktop.home / "import.inf", arguments.lines, "Import")

        # How long each takes, so that the kills fall inside it.
        run.restore()
        run.open_manager()
        run.desktop.key("alt+o", "ctrl+a")
        run.desktop.type(PLACE.decode())
        run.desktop.settle()
        plz = run.folder / "KND_PLZ.IDX"
        before = plz.stat().st_mtime_ns
        store = run.measure(lambda: run.desktop.key("alt+e"), lambda: plz.stat().st_mtime_ns != before)
        run.close()
        run.restore()
        run.open_manager()
        run.import_file(desktop.home / "import.inf")
        nr = run.folder / "KND_NR.IDX"
        size = nr.stat().st_size
        imported = run.measure(lambda: run.desktop.key("Return"),
                               lambda: nr.stat().st_size == size + 19 * arguments.lines)
        run.close()
        print(f"storing a change: {store:.3f} s from the key, an import of {arguments.lines}: {imported:.2f} s",
              flush=True)

        changes, imports = [], []
        for i in range(arguments.changes):
            change(run, rng, store * 1.2, changes)
            print("change", i + 1, changes[-1], flush=True)
        for i in range(arguments.imports):
            import_(run, rng, imported * 1.1, imports, arguments.lines)
            print("import", i + 1, imports[-1], flush=True)

    failed = 0
    for kind in sorted({r[0] for r in changes}):
        of_kind = [r for r in changes if r[0] == kind]
        print(f"changes, {kind}: {len(of_kind)}, rebuild offered {sum(r[1] for r in of_kind)}")
    for kind in sorted({r[0] for r in imports}):
        of_kind = [r for r in imports if r[0] == kind]
        print(f"imports, {kind}: {len(of_kind)}, rebuild offered {sum(r[1] for r in of_kind)}, "
              f"imported customers kept {sorted(r[5] for r in of_kind)}")
    for results in (changes, imports):
        for r in results:
            # Out of step must be noticed, agreeing files must open without a question, and afterwards all agree.
            if (r[0] == "out of step") != r[1] or r[2]:
                failed += 1
                print("FAILED", r)
    for r in imports:
        if not r[6] or r[5] < r[4] or r[7] != 20000 + r[5]:
            failed += 1
            print("FAILED: imported customers lost or twice", r)
    print("failures:", failed)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
