#pragma once
// The temporary files a write makes beside its target before it replaces the target with them
// (ReplacingFile in fileio.h): their names, their removal when the process is asked to stop,
// and the removal of those a writer that died left behind.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace platform {

// ".crossword-PID-N.tmp": hidden, at most 33 characters whatever the target is called, so it
// fits beside any name a folder takes (255 bytes), and it names the process that writes it.
std::string temporaryFileName(pid_t writer, unsigned serial);

// Keeps the temporary file `name` in the folder `folderFd` (both must stay valid until
// forgotten) in a fixed table that a handler of SIGTERM, SIGINT and SIGHUP empties: it removes
// every file listed and then lets the signal end the process as it would have. The handler is
// installed with the first file, for each of those signals that still has its default action
// (a program's own handling, or a signal ignored, is left alone). Returns the table entry, -1
// when the table is full (the file is then only found later as a leftover).
int rememberTemporaryFile(int folderFd, std::string_view name);
// Takes the entry out of the table: the file was renamed or removed. -1 is ignored.
void forgetTemporaryFile(int entry);

// Removes from the folder `folderFd` the temporary files of writers that are gone: our own
// ".crossword-PID-N.tmp" whose process has ended and whose lock nobody holds (a writer holds a
// lock on its file while it writes, which also covers a process id seen from another process
// namespace), and ".<targetName>.tmpPID.N", the name earlier versions gave them, whose process
// has ended. Anything else is left alone. Returns how many were removed.
int removeLeftoverTemporaryFiles(int folderFd, std::string_view targetName);

}  // namespace platform
