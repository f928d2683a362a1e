#include "base/retry.h"

#include <cerrno>

#include "base/fatal.h"
#include "base/messages/base.h"

namespace {

std::string fehlertext(int fehler) {
    static constexpr std::pair<int, std::string_view> c_texte[] = {
        {ENOENT, "No such file or directory"}, {EMFILE, "Too many open files"},
        {EACCES, "Permission denied"},         {EBADF, "Bad file number"},
        {ENOMEM, "Not enough memory"},         {EINVAL, "Invalid argument"},
        {E2BIG, "Arg list too big"},           {ENOEXEC, "Exec format error"},
        {EXDEV, "Cross-device link"},          {ENFILE, "File table overflow"},
        {ENOSPC, "No space left on device"},   {EEXIST, "File exists"},
    };
    for (const auto& [nummer, text] : c_texte)
        if (nummer == fehler)
            return std::string(text);
    return "unknown error code: " + str1(fehler);
}

}  // namespace

void pruefe_dateizugriff(const Pfad& datei, const std::function<int()>& versuch) {
    while (const int fehler = versuch())
        if (!frage_ja_nein(Meldung::dateizugriffsfehler, datei.text() + "\n (" + fehlertext(fehler) + ")"))
            runerror(Laufzeitfehler::halt);
}
