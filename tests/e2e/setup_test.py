"""SETUP installs a working MORVEK from the disks."""
import re
import shutil
import subprocess
import unittest

from desktop import BUILD, PATIENCE, Journey, wait_until


class Setup(Journey):
    def confirm_box(self, answered=None):
        """Boxes have the same title as SETUP's own window, but are smaller. Gives the box's window and size, so that
        the next call can wait for another box than the one just answered."""
        desktop = self.desktop

        def box_is_active():
            facts = desktop.run("xdotool", "getactivewindow", "getwindowname", "getwindowgeometry", check=False,
                                stderr=subprocess.DEVNULL)
            # SETUP's own window is shown at 640 x 480 before it fills the screen. The window of an answered box may
            # be reused for the next one, so its size tells them apart too.
            box = re.match(r"Installation Morvek IV\nWindow (\d+)\n.*Geometry: ((\d+)x(\d+))", facts, re.DOTALL)
            found = box and int(box[3]) < 640 and int(box[4]) < 300 and box.group(1, 2)
            return found and found != answered and found

        box = wait_until(box_is_active, "a box")
        desktop.key("Return")
        return box

    def install(self, disks, target):
        setup = self.desktop.start(disks / "setup")
        self.desktop.wait_for_window("Morvek-Installation")
        self.desktop.type(f"{target}\n")
        self.confirm_box()
        self.assertEqual(setup.wait(PATIENCE), 0)

    def test_the_installed_program_stands_on_its_own(self):
        desktop = self.desktop
        disks = shutil.copytree(BUILD / "disks", desktop.root / "disks")
        target = desktop.home / "Mein Büro/MORVEK"
        self.install(disks, target)

        launchers = list((desktop.home / ".local/share/applications").glob("*.desktop"))
        self.assertEqual(len(launchers), 2)
        self.assertEqual(desktop.run("desktop-file-validate", *launchers), "")
        families = desktop.run("fc-list", ":", "family").splitlines()
        self.assertLessEqual({"Zazir EZ", "Deduz 1 IV"}, set(families))
        for file in (BUILD / "bin").iterdir():
            if file.is_file() and file.name != "morvek":
                self.assertEqual((target / file.name).read_bytes(), file.read_bytes(), file.name)

        macros = desktop.config / "MAKRO.TXT"
        macros.write_bytes(macros.read_bytes() + b"\r\n")
        edited = macros.read_bytes()
        (disks / "MAKRO.TX_").touch()
        self.install(disks, target)
        self.assertEqual(macros.read_bytes(), edited)
        shutil.rmtree(disks)

        program = (target / "morvek").stat()
        workstation = desktop.start(target / "setup")
        self.confirm_box(self.confirm_box())
        self.assertEqual(workstation.wait(PATIENCE), 0)
        self.assertEqual((target / "morvek").stat().st_ino, program.st_ino)

        desktop.start_morvek(target / "TEXTE/UEBUNG.MVK", program=target / "morvek", title="UEBUNG")
        desktop.type("Xqzt ")
        desktop.key("ctrl+Home", "alt+k", "n")
        desktop.wait_for_window("Korrektur")
        desktop.key("Return")
        desktop.settle()
        desktop.wait_for_window("Korrektur")  # asks about an unknown word
        desktop.key("F1")
        desktop.wait_for_window("Hilfe")


if __name__ == "__main__":
    unittest.main()
