"""Serial letters from a dBase file, and the address manager with its lock, in the real window."""
import subprocess
import unittest

import customer_files
from desktop import Journey, wait_until

# Written by an independent library; the second record is deleted.
DBASE_FILE = """
import datetime, dbf, sys
t = dbf.Table(sys.argv[1], 'NAME C(25); ORT C(20); SEIT D', codepage='cp850')
t.open(dbf.READ_WRITE)
t.append(('Müller, Einkauf', 'Köln', datetime.date(1996, 12, 31)))
t.append(('Weg', 'Bonn', None))
t.append(('Meier', 'Ulm', None))
dbf.delete(t[1])
t.close()
"""


class Mailmerge(Journey):
    def insert_selector(self, name):
        self.open("alt+e k", "Serienbrief-Feld")
        self.desktop.type(name + "\n")
        self.desktop.wait_for_window("MORVEK")

    def test_dbase_records_become_letters(self):
        desktop = self.desktop
        dbase = desktop.home / "kunden.dbf"
        subprocess.run(["/usr/bin/python3", "-c", DBASE_FILE, dbase], check=True)
        data = desktop.home / "LISTE.DB"
        desktop.start_morvek()

        self.open("alt+x d", "dBase Import")
        desktop.type(f"{dbase}\n")
        desktop.wait_for_window("dBase Import: ")
        self.open("alt+g", "Steuerdatei erzeugen")
        desktop.type(f"{data}\n")
        desktop.wait_for_window("Suchen")
        self.open("Return", "Morvek")  # "*" exports every live record, and is told how many
        self.open("Return", "dBase Import: ")
        self.open("Escape", "MORVEK")
        self.assertEqual(data.read_bytes(),
                         'NAME\tORT\tSEIT\r\n"Müller, Einkauf"\tKöln\t31.12.1996\r\nMeier\tUlm\t""\r\n'.encode("cp1252"))

        self.insert_selector("Name")
        desktop.type(" ")
        self.insert_selector("Ort")
        self.open("alt+d f", "Seriendruck")
        desktop.type(f"{data}\n")
        desktop.wait_for_window("^Drucken")
        desktop.settle()
        desktop.key("Return")
        pdf = desktop.texts / "NEU_1.pdf"
        wait_until(lambda: pdf.exists() and b"%%EOF" in pdf.read_bytes(), "the printed letters")
        pages = desktop.run("pdftotext", "-raw", pdf, "-").split("\f")[:-1]
        self.assertEqual([page.strip() for page in pages], ["Müller, Einkauf Köln", "Meier Ulm"])

    def test_a_customer_is_stored_and_the_database_locked(self):
        desktop = self.desktop
        folder = desktop.home / ".local/share/morvek/DB"
        desktop.start_morvek()
        self.open("alt+x a", "Morvek")  # the empty database has nobody to show
        self.open("Return", "Adressenverwaltung")
        desktop.key("alt+f")
        desktop.settle()
        desktop.key("alt+n")
        desktop.type("Müller")
        desktop.key("alt+o")
        desktop.type("89073 Ulm")
        self.open("Escape", "MORVEK")  # closing stores the edits
        sizes = {name: (folder / name).stat().st_size
                 for name in ("KUNDEN.DAT", "KND_NR.IDX", "KND_GR.IDX", "KND_FA.IDX", "KND_PLZ.IDX")}
        self.assertEqual(sizes, {"KUNDEN.DAT": 460, "KND_NR.IDX": 19, "KND_GR.IDX": 11, "KND_FA.IDX": 95,
                                 "KND_PLZ.IDX": 33})
        self.assertIn(b"M\x81ller", (folder / "KUNDEN.DAT").read_bytes())  # DOS code

        self.open("alt+x a", "Adressenverwaltung")
        first = desktop.run("xdotool", "getactivewindow").strip()
        desktop.start_morvek()
        self.open("alt+x a", "^Morvek$")  # in use by the other program
        self.open("Return", "MORVEK")
        self.assertNotEqual(desktop.run("xdotool", "getactivewindow").strip(), first)
        self.assertNotRegex(desktop.active_title(), "Adressenverwaltung")

    def test_files_out_of_step_are_noticed_and_mended(self):
        desktop = self.desktop
        folder = desktop.home / ".local/share/morvek/DB"
        desktop.start_morvek()
        self.open("alt+x a", "Morvek")
        self.open("Return", "Adressenverwaltung")
        desktop.key("alt+f")
        desktop.settle()
        desktop.key("alt+n")
        desktop.type("Meier")
        desktop.key("alt+o")
        desktop.type("89073 Ulm")
        self.open("Escape", "MORVEK")
        self.assertEqual(customer_files.problems(folder), [])

        # The new place in the record, the old one in its index: what a program stopped between the two leaves.
        data = bytearray((folder / "KUNDEN.DAT").read_bytes())
        place = b"10115 Berlin"
        data[151:151 + 1 + len(place)] = bytes([len(place)]) + place
        (folder / "KUNDEN.DAT").write_bytes(data)
        self.assertEqual(customer_files.problems(folder), ["KND_PLZ.IDX lists record 0 under [b'89073 Ulm'], "
                                                           "not its own key"])
        self.open("alt+x a", "^Morvek$")
        self.open("Return", "Adressenverwaltung")  # "Ja"
        self.open("Escape", "MORVEK")
        self.assertEqual(customer_files.problems(folder), [])
        self.assertIn(place, (folder / "KND_PLZ.IDX").read_bytes())


if __name__ == "__main__":
    unittest.main()
