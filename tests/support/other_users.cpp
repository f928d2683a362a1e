/*
 * Lets a test running as root act as an ordinary user in three ways: AlsBenutzer changes the
 * effective ids of this process and takes them back, pruefe_als_niemand() gives up root in a
 * forked child, and starte_als() has setpriv start another program.
 */
#include "support/other_users.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/environment.h"

namespace fs = std::filesystem;

namespace {

void pruefe(bool gelungen, const char* was) {
    if (!gelungen)
        throw std::runtime_error(std::string("cannot ") + was);
}

}  // namespace

bool kann_als_andere_benutzer_handeln() {
    return ::geteuid() == 0;
}

AlsBenutzer::AlsBenutzer(uid_t benutzer, mode_t umask) : m_umask(::umask(umask)) {
    // The groups must change while the process is still root; after seteuid() it may not. The real
    // user id stays 0, which lets the destructor return.
    pruefe(::setgroups(1, &c_buero) == 0 && ::setegid(c_buero) == 0 && ::seteuid(benutzer) == 0, "change user");
}

AlsBenutzer::~AlsBenutzer() {
    // The user comes first here, since only root may set the groups. A destructor is noexcept, so
    // a failure ends the process.
    pruefe(::seteuid(0) == 0 && ::setegid(0) == 0 && ::setgroups(0, nullptr) == 0, "become root again");
    ::umask(m_umask);
}

Pfad geteilter_ordner(std::string_view name, uid_t besitzer, mode_t modus) {
    // The test's own folders are private.
    for (const fs::path& oben : {fs::path(testordner().utf8()), fs::path(testordner().utf8()).parent_path()})
        ::chmod(oben.c_str(), 0711);
    const Pfad ordner = testordner() / name;
    fs::create_directories(ordner.utf8());
    // The mode is set explicitly because the umask limits what create_directories() grants.
    pruefe(::chown(ordner.c_str(), besitzer, c_buero) == 0 && ::chmod(ordner.c_str(), modus) == 0, "share a folder");
    return ordner;
}

// The parameter hides the helper of the same name: in here pruefe() runs the caller's checks.
void pruefe_als_niemand(const std::function<void()>& pruefe) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        constexpr uid_t c_niemand = 65534;
        // As root, setuid() replaces the real and saved ids too, so there is no way back. The
        // group goes first, while that is still allowed.
        if (::setgid(c_niemand) != 0 || ::setuid(c_niemand) != 0)
            ::_exit(2);
        // Failures are noted only in the child's copy of the test, so the exit status carries them
        // over: 1 for failed checks, 2 if the user could not be changed. _exit() skips the exit
        // handlers inherited from the parent.
        pruefe();
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the ordinary user's run failed: " << status;
}

void starte_als(QProcess& prozess, uid_t benutzer, mode_t umask, const Pfad& ordner, const QString& programm,
                const QStringList& argumente) {
    prozess.setWorkingDirectory(QString::fromStdString(ordner.utf8()));
    const QString maske = QString::number(umask, 8);
    // The shell gets the program as $0 and the arguments as $@, quoted so that spaces survive.
    // Through exec the program takes the shell's place, and its exit status is what `prozess`
    // reports.
    prozess.start("setpriv",
                  QStringList{"--reuid=" + QString::number(benutzer), "--regid=" + QString::number(c_buero),
                              "--clear-groups", "sh", "-c", "umask " + maske + "; exec \"$0\" \"$@\"", programm} +
                      argumente);
}
