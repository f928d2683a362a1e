/*
 * Tests the DDE client DdeProgMan against two servers. With the real Programmmanager, groups and
 * items are created, listed and deleted through the client; with Testserver, commands are only
 * recorded and the test chooses the error that comes back. Failures are seen both in the return
 * value and in the message boxes.
 */
#include "setup/program_manager.h"

#include <gmock/gmock.h>

#include "support/environment.h"

namespace {

using testing::ElementsAre;

struct Testserver final : DdeServer {
    t_ddefehler antwort = t_ddefehler::keiner;
    std::vector<std::string> befehle;

    // Connecting succeeds whatever antwort says, so a chosen error can only come from a command or
    // a request.
    t_ddefehler verbinde() override { return t_ddefehler::keiner; }
    t_ddefehler fuehre_aus(std::string_view befehl) override {
        befehle.emplace_back(befehl);
        return antwort;
    }
    t_ddefehler erfrage(std::string_view, std::string&) override { return antwort; }
};

TEST(ProgramManager, KeepsGroupsAndItems) {
    Programmmanager server;
    DdeProgMan manager(server);
    // Quotes, comma, brackets and "../" in the names must survive being packed into a command
    // string and parsed again. The first item gets no title and is listed as "Morvek", after its
    // file.
    ASSERT_TRUE(manager.CreateGroup("../Morvek \"alt\"") && manager.AddItem(Pfad("/a/morvek")) &&
                manager.AddItem(Pfad("/a/b"), "Zwei, (drei)", Pfad("/a/b.png"), 0, 1, 2, Pfad("/a")));
    // A group is found by its full name only. This failure shows no box, as the single message at
    // the end proves.
    EXPECT_FALSE(manager.RequestGroup("Morvek \"alt\""));
    ASSERT_TRUE(manager.RequestItems("../Morvek \"alt\""));
    EXPECT_EQ(manager.ergebnis(), "Morvek\r\nZwei, (drei)\r\n");

    ASSERT_TRUE(manager.DeleteItem("Morvek") && manager.RequestItems("../Morvek \"alt\""));
    EXPECT_EQ(manager.ergebnis(), "Zwei, (drei)\r\n");
    ASSERT_TRUE(manager.DeleteGroup("../Morvek \"alt\""));
    EXPECT_EQ(ausgabe_von("find . -name 'morvek.*'"), "");

    EXPECT_FALSE(manager.FreeForm("[CreateGroup(\"offen)]"));
    EXPECT_THAT(testboxen().hole(), ElementsAre("DMLERR_NOTPROCESSED 0x4009  ddeml.h"));
}

TEST(ProgramManager, TheClientReportsWhatTheServerAnswers) {
    Testserver server;
    DdeProgMan manager(server);
    // Values outside the range are refused before anything is sent: the list of commands below
    // holds ShowGroup just once, with 1.
    EXPECT_FALSE(manager.ShowGroup("A", 0) || manager.ShowGroup("A", 9));
    EXPECT_TRUE(manager.ShowGroup("A", 1));

    server.antwort = t_ddefehler::execute_timeout;
    // A timeout counts as success when the server was told to exit, but as an error for any other
    // command tried here.
    EXPECT_TRUE(manager.ExitProgman(true));
    EXPECT_FALSE(manager.ReloadGroup("A"));
    server.antwort = t_ddefehler::wenig_speicher;
    EXPECT_FALSE(manager.RequestGroups());
    EXPECT_THAT(server.befehle, ElementsAre("[ShowGroup(\"A\", 1)]", "[ExitProgman(1)]", "[Reload(\"A\")]"));
    EXPECT_THAT(testboxen().hole(),
                ElementsAre(testing::StartsWith("DMLERR_EXECACKTIMEOUT 0x4005  ddeml.h\n"), "Unknown case."));
}

}  // namespace
