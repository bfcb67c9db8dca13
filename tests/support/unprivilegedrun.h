#ifndef UNPRIVILEGEDRUN_H
#define UNPRIVILEGEDRUN_H

// Cases that need the file system's permissions to bind: root reads, writes and
// removes whatever it likes, and CI runs the tests as root. Run as root, such a case
// runs again in a child of this test program as the unprivileged user 65534 (group
// 65534, no other groups) through setpriv, and the child's result becomes the case's:
//
//     void tst_X::readOnlyFolderKeepsFile()
//     {
//         KESSA_RUN_UNPRIVILEGED();
//         ... the case as an ordinary user runs it ...
//     }
//
// The child runs only the current test function with the current data row, with
// HOME, TMPDIR and the XDG folders in a fresh folder of its own. Where that user
// cannot reach the test program, a library it loaded or the leak suppressions (a
// build below a private folder), copies of them go into that folder first. The
// case skips only when no other user can be had (setpriv missing or refused), and
// says why.
#define KESSA_RUN_UNPRIVILEGED()                      \
    do {                                              \
        if (KessaUnprivileged::isPrivileged()) {      \
            KessaUnprivileged::runCurrentCase();      \
            return;                                   \
        }                                             \
    } while (false)

namespace KessaUnprivileged {

// Whether this process bypasses file permissions (runs as root).
bool isPrivileged();

// Runs the current test function's current row in the unprivileged child and
// reports its failure or skip as the current case's.
void runCurrentCase();

} // namespace KessaUnprivileged

#endif // UNPRIVILEGEDRUN_H
