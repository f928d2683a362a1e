#include "base/retry.h"

#include <cerrno>

#include "base/fatal.h"
#include "base/messages/base.h"
#include "platform/raw_file.h"

namespace {

std::string_view l_folge;

std::string_view text_von(int fehler) {
    static constexpr std::pair<int, std::string_view> c_texte[] = {
        {ENOENT, "No such file or directory"},
        {EMFILE, "Too many open files"},
        {EACCES, "Permission denied"},
        {EBADF, "Bad file number"},
        {ENOMEM, "Not enough memory"},
        {EINVAL, "Invalid argument"},
        {E2BIG, "Arg list too big"},
        {ENOEXEC, "Exec format error"},
        {EXDEV, "Cross-device link"},
        {ENFILE, "File table overflow"},
        {ENOSPC, "No space left on device"},
        {EEXIST, "File exists"},
        // The system's own words for what cannot pass, so that the refusal says why.
        {EPERM, "Operation not permitted"},
        {EROFS, "Read-only file system"},
        {EISDIR, "Is a directory"},
        {ENOTDIR, "Not a directory"},
        {ENAMETOOLONG, "File name too long"},
        {ELOOP, "Too many levels of symbolic links"},
        {ENXIO, "No such device or address"},
        {ENODEV, "No such device"},
        {c_keine_normale_datei, "Not a regular file"},
    };
    for (const auto& [nummer, text] : c_texte)
        if (nummer == fehler)
            return text;
    return {};
}

void lehne_ab(const Pfad& datei, int fehler) {
    std::string text = txt(Meldung::zugriff_nicht_moeglich, datei) + "\n" + fehlertext(fehler);
    if (!l_folge.empty())
        text += "\n\n" + std::string(l_folge);
    gib_fehler_aus(text);
}

}  // namespace

std::string fehlertext(int fehler) {
    const std::string_view text = text_von(fehler);
    return " (" + (text.empty() ? "unknown error code: " + str1(fehler) : std::string(text)) + ")";
}

bool ist_bleibender_fehler(int fehler) {
    switch (fehler) {
    case ENOENT:                 // a folder on the way is missing, or a link leads nowhere
    case ENOTDIR:                // a file where a folder of the path should be
    case EISDIR:                 // a folder where the file should be
    case c_keine_normale_datei:  // a pipe, socket or device there
    case ENXIO:                  // a pipe that nobody reads, a device that is not there
    case ENODEV:
    case ELOOP:         // a circle of links, or a link where none may be followed
    case ENAMETOOLONG:  // a name longer than the file system holds
    case EACCES:        // rights, which only somebody else can change
    case EPERM:
    case EROFS:   // a medium mounted read-only
    case EINVAL:  // a name that this file system cannot hold
    case EEXIST:
    case EXDEV:
    case EOVERFLOW:
    case EOPNOTSUPP:
        return true;
    default:
        return false;
    }
}

bool pruefe_dateizugriff(const Pfad& datei, const std::function<int()>& versuch) {
    while (const int fehler = versuch()) {
        if (ist_bleibender_fehler(fehler)) {
            lehne_ab(datei, fehler);
            return false;
        }
        if (!frage_ja_nein(Meldung::dateizugriffsfehler, datei.text() + "\n" + fehlertext(fehler)))
            runerror(Laufzeitfehler::halt);
    }
    return true;
}

FolgeEinerAblehnung::FolgeEinerAblehnung(std::string_view folge) : m_vorher(std::exchange(l_folge, folge)) {}

FolgeEinerAblehnung::~FolgeEinerAblehnung() {
    l_folge = m_vorher;
}
