"""Joins the help topics into MORVEK.HLP: make_help.py OUTPUT TOPIC...

A topic is a Markdown file named for its context number. In the help file each
one follows a line that holds a form feed and that number.
"""
import pathlib
import sys

output, *files = map(pathlib.Path, sys.argv[1:])
topics = {int(file.stem): file.read_text(encoding="utf-8") for file in files}
for number, text in topics.items():
    if not text.startswith("# "):
        sys.exit(f"help topic {number} does not begin with a title")
output.write_text("".join(f"\f{number}\n{topics[number]}" for number in sorted(topics)), encoding="utf-8")
