"""A reader of the customer database of its own: KUNDEN.DAT and its four indexes, and whether they agree."""
import pathlib

RECORD = 460
FORMAT = 100
# The texts of a record between its format mark and its in-use byte, in their order, with their capacities.
FIELDS = [("nummer", 16), ("gruppe", 8), ("vorname", 30), ("name", 30), ("zusatz", 30), ("strasse", 30), ("ort", 30),
          ("telefon", 30), ("fax", 30), ("anrede1", 10), ("anrede2", 50), ("sonstiges1", 50), ("sonstiges2", 50),
          ("sonstiges3", 50)]
CAPACITY = dict(FIELDS)
INDEXES = {"KND_NR.IDX": ["nummer"], "KND_GR.IDX": ["gruppe"], "KND_FA.IDX": ["vorname", "name", "zusatz"],
           "KND_PLZ.IDX": ["ort"]}
FILES = ["KUNDEN.DAT", *INDEXES]


def read_records(folder):
    """Each whole record as (live, texts by field, what is wrong with it)."""
    data = (pathlib.Path(folder) / "KUNDEN.DAT").read_bytes()
    records = []
    for start in range(0, len(data) - RECORD + 1, RECORD):
        record = data[start:start + RECORD]
        faults = [] if record[0] == FORMAT else [f"format mark {record[0]}"]
        texts, offset = {}, 1
        for name, capacity in FIELDS:
            length = record[offset]
            if length > capacity:
                faults.append(f"{name} has {length} characters")
            texts[name] = record[offset + 1:offset + 1 + min(length, capacity)]
            offset += 1 + capacity
        if record[-1] > 1:
            faults.append(f"in-use byte {record[-1]}")
        records.append((record[-1] != 0, texts, faults))
    return records


def read_index(folder, name):
    """(record, key parts, what is wrong) of each whole entry."""
    data = (pathlib.Path(folder) / name).read_bytes()
    fields = INDEXES[name]
    size = 2 + sum(1 + CAPACITY[field] for field in fields)
    entries = []
    for start in range(0, len(data) - size + 1, size):
        entry = data[start:start + size]
        record = int.from_bytes(entry[:2], "little")
        parts, faults, offset = [], [], 2
        for field in fields:
            capacity = CAPACITY[field]
            length = entry[offset]
            if length > capacity:
                faults.append(f"key {field} has {length} characters")
            parts.append(entry[offset + 1:offset + 1 + min(length, capacity)])
            offset += 1 + capacity
        entries.append((record, parts, faults))
    return entries, len(data) % size


def stored_key(text):
    """An index stores a key without the search patterns' wildcards and without the character 0."""
    return bytes(c for c in text if c not in b"*?\0")


def problems(folder):
    """Every way in which the files disagree; empty when they agree."""
    found = []
    data_size = (pathlib.Path(folder) / "KUNDEN.DAT").stat().st_size
    if data_size % RECORD:
        found.append(f"KUNDEN.DAT ends in a part of a record ({data_size} bytes)")
    records = read_records(folder)
    for number, (_, _, faults) in enumerate(records):
        found += [f"record {number}: {fault}" for fault in faults]
    live = {number for number, (alive, _, _) in enumerate(records) if alive}
    for name, fields in INDEXES.items():
        entries, rest = read_index(folder, name)
        if rest:
            found.append(f"{name} ends in a part of an entry")
        seen = {}
        for record, parts, faults in entries:
            found += [f"{name}, record {record}: {fault}" for fault in faults]
            seen[record] = seen.get(record, 0) + 1
            if record not in live:
                found.append(f"{name} lists record {record}, which is free or missing")
            elif parts != [stored_key(records[record][1][field]) for field in fields]:
                found.append(f"{name} lists record {record} under {parts!r}, not its own key")
        found += [f"{name} lists record {record} {count} times" for record, count in seen.items() if count > 1]
        found += [f"{name} lacks live record {record}" for record in sorted(live - seen.keys())]
    return found


def live_customers(folder):
    """The texts of every live record."""
    return [texts for alive, texts, _ in read_records(folder) if alive]
