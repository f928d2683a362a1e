"""Measures MORVEK's real window beside other word processors, on the same German text, and prints a table."""
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests/e2e"))
from desktop import BUILD, Desktop, wait_until  # noqa: E402

CHARACTERS = 3_000_000
PARAGRAPH = 600  # characters, roughly
RUNS = 3
KEYS = 100
PROBE = BUILD / "bench/window_probe"
QUIET = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}


def german_text():
    files = sorted(file for file in pathlib.Path("/usr/share/games/fortunes/de").iterdir() if not file.suffix)
    words = [word for file in files if file.is_file() for word in file.read_text(errors="replace").split()
             if word.isascii() and word.isalpha() or word.encode("cp1252", "ignore").decode("cp1252").rstrip(".,").isalpha()]
    text = (" ".join(words) + " ").encode("cp1252", "ignore").decode("cp1252")
    text *= CHARACTERS // len(text) + 1
    paragraphs, start = [], 0
    while start < CHARACTERS:
        end = text.index(" ", start + PARAGRAPH)
        paragraphs.append(text[start:end])
        start = end + 1
    return "\r\n".join(paragraphs) + "\r\n"


def family(pid):
    children = [int(child) for file in pathlib.Path(f"/proc/{pid}/task").glob("*/children")
                for child in file.read_text().split()]
    return [pid] + [member for child in children for member in family(child)]


def resident_megabytes(process):
    return sum(int(pathlib.Path(f"/proc/{pid}/statm").read_text().split()[1]) for pid in family(process.pid)) / 256


def stop(desktop, process):
    desktop.run("kill", "-KILL", *family(process.pid), check=False)
    process.wait()


def converter(*command):
    return lambda desktop, text: desktop.run(*command, text, stderr=subprocess.DEVNULL)


def print_with_morvek(desktop, text):
    """There is no batch mode, so this goes through the window and its print dialog."""
    morvek = desktop.start(BUILD / "bin/morvek", text)
    desktop.run(PROBE, "text")
    desktop.key("ctrl+d")
    desktop.wait_for_window("Drucken")
    desktop.key("Return")

    def finished():
        return any(pdf.read_bytes().rstrip().endswith(b"%%EOF") for pdf in desktop.home.rglob("*.pdf"))

    wait_until(finished, "the PDF")
    stop(desktop, morvek)


def measure(command, text, to_pdf):
    """Medians of RUNS runs each; the first run of each kind only warms the caches and makes the user's profile."""
    starts, keys, memories, pdfs = [], [], [], []
    with Desktop(SAL_USE_VCLPLUGIN="gen") as desktop:  # Writer at its quickest and leanest
        text = pathlib.Path(shutil.copy(text, desktop.home))
        for run in range(RUNS + 1):
            for pdf in desktop.home.rglob("*.pdf"):
                pdf.unlink()
            begin = time.monotonic()
            to_pdf(desktop, text)
            pdfs.append(time.monotonic() - begin)
        for run in range(RUNS + 1):
            for lock in desktop.home.glob(".~lock*"):
                lock.unlink()
            time.sleep(0.5)
            begin = time.monotonic()
            process = desktop.start(*command, text, **QUIET)
            starts.append(float(desktop.run(PROBE, "text")) - begin)
            if run:
                time.sleep(10)  # some go on laying out in the background
                desktop.key("Escape")
                keys.append(float(desktop.run(PROBE, "keys", KEYS)))
                memories.append(resident_megabytes(process))
            stop(desktop, process)
    return tuple(map(statistics.median, (starts[1:], keys, memories, pdfs[1:])))


def measure_bare_canvas():
    keys, memories = [], []
    with Desktop() as desktop:
        for run in range(RUNS):
            process = desktop.start_morvek(program=BUILD / "bench/bare_canvas", title="bare")
            keys.append(float(desktop.run(PROBE, "keys", KEYS)))
            memories.append(resident_megabytes(process))
            stop(desktop, process)
    return None, statistics.median(keys), statistics.median(memories), None


def machine():
    model = next((line.split(":", 1)[1].strip() for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines()
                  if line.startswith("model name")), "unknown processor")
    return f"{os.cpu_count()} cores of {model}, load average {os.getloadavg()[1]:.1f}"


def main():
    before = machine()
    with tempfile.TemporaryDirectory() as folder:
        ours, theirs = pathlib.Path(folder, "cp1252.txt"), pathlib.Path(folder, "utf8.txt")
        text = german_text()
        ours.write_bytes(text.encode("cp1252"))
        theirs.write_bytes(text.encode("utf-8-sig"))
        columns = {}
        if shutil.which("lowriter"):
            columns["Writer"] = measure(["lowriter", "--nologo", "--norestore"], theirs,
                                        converter("lowriter", "--headless", "--convert-to", "pdf"))
        if shutil.which("abiword"):
            columns["AbiWord"] = measure(["abiword"], theirs, converter("abiword", "--to=pdf"))
        columns["bare Qt"] = measure_bare_canvas()
        columns["MORVEK"] = measure([BUILD / "bin/morvek"], ours, print_with_morvek)
    rows = [("start to text on screen", "{:.2f} s"), ("key to pixels, median", "{:.2f} ms"),
            ("resident memory", "{:.0f} MB"), ("load, paginate, print to PDF", "{:.1f} s")]
    print("| | " + " | ".join(columns) + " |\n|---" + "|---" * len(columns) + "|")
    for index, (name, unit) in enumerate(rows):
        cells = ["" if values[index] is None else unit.format(values[index]) for values in columns.values()]
        print(f"| {name} | " + " | ".join(cells) + " |")
    print(f"\nMedians of {RUNS} runs each. Before: {before}; after: {machine()}.")


if __name__ == "__main__":
    main()
