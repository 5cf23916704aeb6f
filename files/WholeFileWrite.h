#pragma once

#include <QByteArray>

// Gives the file at path exactly these bytes, or returns false (below). Paths are the file
// system's own bytes; a symbolic link is written through.
//
// The file is replaced whole through a temporary file beside it: written, given the old file's
// owner, group, mode bits and extended attributes (ACLs among them), synced, renamed over the
// old one, and the folder synced, so that neither a crash nor a power cut leaves half a file.
// When the new file cannot be given the old one's identity (the writer is neither the
// administrator nor the owner, or an attribute cannot be copied), or the file has more than
// one hard link, a rename would change whose file it is or split it from its other names: the
// bytes are then written into the file itself, with room for them reserved first, after a copy
// of the old bytes has been made lasting beside it. The old bytes go back if a write or the sync
// fails, and the next reader puts the copy back (ClearLeftovers) if the writer is killed midway.
//
// False when the file is as it was, and also when the new bytes are in place, whole, but could
// not be made lasting: the folder could not be opened to sync the rename, or the removal of the
// copy kept by a write into the file itself could not be synced.
//
// A file or folder whose mode bits forbid writing is refused, even to the administrator.
// What a writer killed midway left beside the file is cleared first (ClearLeftovers).
bool WriteWholeFile(const QByteArray& path, const QByteArray& bytes);

// Clears what a writer killed midway left beside the file at path (the file system's bytes,
// links already followed) and no writer holds: the old bytes of a write into the file itself go
// back into it, temporaries are removed. Readers call it before reading, so that what a killed
// writer left never changes what is read or how the file is written next.
void ClearLeftovers(const QByteArray& path);

// Whether a file or folder may be written: the mode bits count as well as the access check, so
// that a read-only file or folder stays read-only to the administrator too.
bool MayWrite(const QByteArray& path);

// Whether WriteWholeFile may try at all: the file, when it exists, and its folder are writable.
bool MayWriteWholeFile(const QByteArray& path);

// Where a chain of symbolic links starting at path ends; empty for a loop.
QByteArray ThroughLinks(QByteArray path);
