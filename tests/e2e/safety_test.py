"""Locks and failing disks in the real window: nothing of the user's is lost."""
import shutil
import signal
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

    def work_folders(self):
        return sorted(path.name for path in self.desktop.config.glob("morvek-*"))

    def test_the_systems_request_to_end_asks_nothing_and_overwrites_nothing(self):
        desktop = self.desktop
        document = self.copy_of_the_tour()
        before = document.read_bytes()
        for request in (signal.SIGTERM, signal.SIGHUP):
            morvek = desktop.start_morvek(document, title=r"UEBUNG\.MVK")
            self.assertEqual(len(self.work_folders()), 1)
            desktop.type("Neu ")
            desktop.settle()
            morvek.send_signal(request)
            self.assertEqual(morvek.wait(timeout=30), 0)
            self.assertEqual(document.read_bytes(), before)
            self.assertEqual(sorted(path.name for path in desktop.home.glob("*UEBUNG*")), ["UEBUNG.MVK"])
            self.assertEqual(self.work_folders(), [])
        # Nobody is there to read that the settings cannot be kept: the end waits for no answer.
        (desktop.config / "MORVEK.CFG").unlink()
        (desktop.config / "MORVEK.CFG").mkdir()
        morvek = desktop.start_morvek(document, title=r"UEBUNG\.MVK")
        morvek.send_signal(signal.SIGTERM)
        self.assertEqual(morvek.wait(timeout=30), 0)
        self.assertEqual(document.read_bytes(), before)
        self.assertEqual(self.work_folders(), [])

    def test_a_start_removes_the_work_folders_that_killed_programs_left(self):
        desktop = self.desktop
        desktop.start_morvek().kill()
        left = self.work_folders()
        self.assertEqual(len(left), 1)
        running = desktop.start_morvek()
        mine = self.work_folders()
        self.assertEqual(len(mine), 1)
        self.assertNotEqual(mine, left)
        # One that is running keeps its folder.
        second = desktop.start_morvek()
        self.assertEqual(len(self.work_folders()), 2)
        self.assertIn(mine[0], self.work_folders())
        second.kill()
        running.terminate()
        self.assertEqual(running.wait(timeout=30), 0)
        self.assertEqual(len(self.work_folders()), 1)
        self.assertNotIn(mine[0], self.work_folders())

if __name__ == "__main__":
    unittest.main()
