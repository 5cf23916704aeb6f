#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>

// What the whole-file writers of every system share: the names of their temporaries and the
// loop that writes all the bytes.

// The most written at once: a large file goes to the system in pieces it takes whole.
inline constexpr size_t kWriteChunk = size_t(1) << 20;

// The folder part of path with its trailing separator, "./" for a bare name.
QByteArray FolderOf(const QByteArray& path);

// The last part of path, the file's own name.
QByteArray NameOf(const QByteArray& path);

// What a temporary beside the file is for: the new bytes on their way in, or the old bytes kept
// to be put back when a write into the file itself is cut short.
inline constexpr QByteArrayView kTemporaryMarker("ondulor-tmp");
inline constexpr QByteArrayView kUndoMarker("ondulor-undo");

// A new temporary's path beside path: ".<name>.<marker>-XXXXXXXXXXXX", twelve random letters or
// digits in place of the X. Hidden, marked and random, it is a name no one gives a file of their
// own, so that a clean-up never takes a user's copy.
QByteArray RandomTemporaryName(const QByteArray& path, QByteArrayView marker = kTemporaryMarker);

// Whether entry is a name RandomTemporaryName gives for the file called name with this marker.
bool IsTemporaryName(QByteArrayView entry, QByteArrayView name,
                     QByteArrayView marker = kTemporaryMarker);

// Writes all of bytes through Files(), in chunks, at fd's position or, with fromStart, over the
// file from its start; false on the first failure.
bool WriteAll(int fd, const QByteArray& bytes, bool fromStart = false);
