"""Locks and failing disks in the real window: nothing of the user's is lost."""
import shutil
import time
import unittest

from desktop import BUILD, Journey, wait_until


class Safety(Journey):
    def copy_of_the_tour(self):
        document = self.desktop.home / "UEBUNG.MVK"
        shutil.copy(BUILD / "UEBUNG.MVK", document)
        return document

    def test_a_document_held_by_another_program_is_refused_until_it_lets_go(self):
        desktop = self.desktop
        document = self.copy_of_the_tour()
        holder = desktop.start("flock", "--no-fork", desktop.home / "##UEBUNG.MV$", "sleep", "300")
        wait_until((desktop.home / "##UEBUNG.MV$").exists, "the other program's lock")
        desktop.start(BUILD / "bin/morvek", document)
        desktop.wait_for_window("^Morvek$")
        desktop.key("Return")
        desktop.wait_for_window(r"NEU_1\.MVK")

        holder.kill()
        holder.wait()
        desktop.key("ctrl+l")
        desktop.wait_for_window("Datei laden")
        desktop.type(f"{document}\n")
        desktop.wait_for_window(r"UEBUNG\.MVK")

    def test_a_full_disk_asks_again_and_no_ends_the_program_without_harm(self):
        desktop = self.desktop
        document = self.copy_of_the_tour()
        before = document.read_bytes()
        # The tour is about 12 kB, so a limit a little below lets its saving fail part way.
        morvek = desktop.start_morvek("--fsize=" + str(len(before) - 300), BUILD / "bin/morvek", document,
                                      program="prlimit")
        desktop.type("Neu ")
        desktop.key("ctrl+s")
        desktop.wait_for_window("^Morvek$")
        desktop.key("Return")  # "Ja" tries once more, in vain
        desktop.settle()
        desktop.wait_for_window("^Morvek$")
        desktop.key("alt+n")
        desktop.settle()
        desktop.key("Return")  # the box of the run-time error
        self.assertEqual(morvek.wait(timeout=30), 255)
        self.assertEqual(document.read_bytes(), before)
        self.assertEqual(sorted(path.name for path in desktop.home.glob("*UEBUNG*")),
                         ["!!UEBUNG.MV$", "##UEBUNG.MV$", "UEBUNG.MVK"])


if __name__ == "__main__":
    unittest.main()
