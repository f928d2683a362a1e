// Two ordinary users who share a group, as in an office with one folder for all. They need no accounts: a test that
// runs as root acts as them, and one that does not skips.
#pragma once

#include <sys/types.h>

#include <functional>

#include <QProcess>
#include <QStringList>

#include "platform/path.h"

inline constexpr uid_t c_nutzer1 = 64101;
inline constexpr uid_t c_nutzer2 = 64102;
inline constexpr gid_t c_buero = 64100;

bool kann_als_andere_benutzer_handeln();

// For its lifetime the whole process acts as that user, a member of `c_buero` alone, with that file mode creation mask.
class AlsBenutzer {
public:
    AlsBenutzer(uid_t benutzer, mode_t umask);
    ~AlsBenutzer();
    AlsBenutzer(const AlsBenutzer&) = delete;
    AlsBenutzer& operator=(const AlsBenutzer&) = delete;

private:
    mode_t m_umask;
};

// A folder in testordner() that belongs to `besitzer` and `c_buero`, with exactly that mode. Others may pass through
// the folders above it.
Pfad geteilter_ordner(std::string_view name, uid_t besitzer, mode_t modus);

// Runs `pruefe` in a child process that is the unprivileged user nobody for good, which no right of root's hides
// from; its failures fail the calling test.
void pruefe_als_niemand(const std::function<void()>& pruefe);

// Starts the program as that user with that mask, in `ordner`.
void starte_als(QProcess& prozess, uid_t benutzer, mode_t umask, const Pfad& ordner, const QString& programm,
                const QStringList& argumente);
