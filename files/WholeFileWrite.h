#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// The one writer of every file the program writes: the settings, and every chart, table or
// calendar saved. A file gets exactly the new bytes or keeps every old one.
//
//   if (const WriteOutcome written = WriteWholeFile(path, bytes); !written)
//     report(written.Reason());  // the file is as it was
//
// Paths are the file system's own bytes (FilePath.h). Where the path leads is checked first
// (WriteRefusal): a symbolic link is followed only to a regular file, and never when it lies in
// a folder that anyone may write and that keeps its entries to their owners (/tmp) and belongs
// to someone other than the writer or the folder's owner, the rule Linux's protected_symlinks
// applies, applied here whatever that setting is; a device, FIFO, socket or folder is refused.
// Nothing is changed then. The link itself stays a link: its target is written.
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
// Not written when the file is as it was, and also when the new bytes are in place, whole, but
// could not be made lasting: the folder could not be opened to sync the rename, or the removal
// of the copy kept by a write into the file itself could not be synced. The temporaries are
// hidden and marked (WholeFileParts.h); one that a killed writer left goes at the next write.
//
// A file or folder whose mode bits forbid writing is refused, even to the administrator.
// What a writer killed midway left beside the file is cleared first (ClearLeftovers).

// Why a path is not written before any byte is.
enum class WriteRefusal {
  None,
  NotRegular,   // a device, FIFO, socket or folder, or a link to one
  LinkDangles,  // a symbolic link to nothing
  LinkLoops,    // links that lead round in a circle, or too far
  LinkUnsafe,   // a link another user planted in a shared folder such as /tmp
  NotMade,      // the bytes to write could not be made
};

// What a write came to: written, refused, or failed at a system call (Error, its errno).
struct WriteOutcome {
  bool Written = false;
  WriteRefusal Refusal = WriteRefusal::None;
  int Error = 0;
  explicit operator bool() const { return Written; }
  // Why it was not written, in English, one line: the system's words for a failed call.
  QString Reason() const;
};

WriteOutcome WriteWholeFile(const QByteArray& path, const QByteArray& bytes);

// The same for bytes made by writing to a device, as QImage::save and QPdfWriter do: `write`
// returns false when it could not make them all, and the file is left as it was. The bytes are
// gathered in memory first, then written as above.
WriteOutcome WriteWholeFile(const QByteArray& path, const std::function<bool(QIODevice&)>& write);

// Where the writer would write for path: the end of its chain of links when each may be
// followed, with the refusal otherwise.
struct WriteTarget {
  QByteArray Path;
  WriteRefusal Refusal = WriteRefusal::None;
};
WriteTarget WriteTargetOf(const QByteArray& path);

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
