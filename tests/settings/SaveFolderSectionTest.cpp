/*
 * Checks that the save folder is read from its own section only, comes back exactly as set, and is
 * replaced without disturbing other lines. The tests compare both the returned folder and the raw
 * text, since the setter's result only tells whether the text changed.
 */
#include "settings/SaveFolderSection.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using Encoding = IniFileText::Encoding;

TEST(SaveFolderSection, NoneOrBlankIsNoFolder) {
  // A quoted empty value counts as no folder too, and so does the key under another section.
  for (const char* text : {"[Options]\r\nLang=1\r\n", "[Files]\r\nSaveFolder=\r\n",
                           "[Files]\r\nSaveFolder=  \"\"\r\n", "[Other]\r\nSaveFolder=/tmp\r\n"})
    EXPECT_FALSE(IniReadSaveFolder({Encoding::Bytes, text, {}})) << text;
}

// Folders whose names begin or end with what reading trims come back whole, in either encoding.
TEST(SaveFolderSection, ReadsWhatItWritesAndKeepsTheOtherLines) {
  const QString folders[] = {"/home/anna/Pictures", "/home/anna/ x ", "/home/anna/'q'",
                             "\"/home/Åsa/Bilder\"", "/home/anna/\tx😀"};
  // The text in memory has the same form for both encodings, so one expected beginning serves for
  // both.
  for (const Encoding encoding : {Encoding::Bytes, Encoding::Utf16LittleEndian}) {
    for (const QString& folder : folders) {
      IniFileText file{encoding, "[Options]\r\nLang=1\r\n; mine\r\n", {}};
      EXPECT_TRUE(IniSetSaveFolder(file, folder));
      EXPECT_TRUE(file.text.startsWith("[Options]\r\nLang=1\r\n; mine\r\n[Files]\r\nSaveFolder="));
      EXPECT_EQ(IniReadSaveFolder(file), folder);
      EXPECT_FALSE(IniSetSaveFolder(file, folder)) << "unchanged, written again";
    }
  }
  IniFileText file{Encoding::Bytes, "[Files]\r\nSaveFolder=/old\r\nOther=1\r\n", {}};
  EXPECT_TRUE(IniSetSaveFolder(file, "C:/Users/anna/Pictures"));
  // The file holds the platform's own separators, backslashes on Windows, while reading gives
  // forward slashes again. The old value is replaced in place, so Other=1 still follows it.
  EXPECT_EQ(file.text,
            "[Files]\r\nSaveFolder=" + QDir::toNativeSeparators("C:/Users/anna/Pictures").toUtf8() +
                "\r\nOther=1\r\n");
  EXPECT_EQ(IniReadSaveFolder(file), "C:/Users/anna/Pictures");
}

// A line break would end the key's line and let the folder's name write lines of its own.
TEST(SaveFolderSection, AFolderWithALineBreakIsNotKept) {
  const QByteArray before = "[Files]\r\nSaveFolder=/old\r\n";
  for (const char* folder : {"/tmp/a\r\n[Options]\r\nLang=2", "/tmp/a\nb", "/tmp/a\rb"}) {
    IniFileText file{Encoding::Bytes, before, {}};
    // False is also the answer for an unchanged folder, so the text is compared to show that /old
    // stayed.
    EXPECT_FALSE(IniSetSaveFolder(file, QString::fromUtf8(folder)));
    EXPECT_EQ(file.text, before);
  }
}

}  // namespace
