#pragma once

#include <QByteArray>

// What reading a file found. Paths are the file system's own bytes.
struct FileContents {
  enum class State {
    Missing,     // nothing of that name
    Unreadable,  // there, but not a regular file, or it could not be read
    TooLarge,    // more than kLargestFile bytes, or it never ends (/proc/self/pagemap)
    Read,
  };
  State state = State::Missing;
  QByteArray bytes;
};

// The most bytes a file is read for: far more than any settings file a person keeps, far less
// than the memory a program may take for it.
inline constexpr qsizetype kLargestFile = qsizetype(256) << 20;

// Reads a whole regular file without ever waiting on it: a FIFO, a device or a folder of that
// name reads as unreadable at once instead of blocking the program.
FileContents ReadRegularFile(const QByteArray& path);

// The same for a file already open, read from where it stands.
FileContents ReadOpenFile(int fd);

// Whether a regular file of that name is there, links followed.
bool IsRegularFile(const QByteArray& path);
