# The program's version: the caption shows it, and a Windows build carries it in its version block.
set(ONDULOR_VERSION 1.0.9.0)
# The day that version was released, for the release history software centres show.
set(ONDULOR_RELEASE_DATE 2026-12-15)
# Who publishes it and under which licence: the Windows version block, setup and uninstall entry.
set(ONDULOR_PUBLISHER "The Ondulor developers")
string(SUBSTRING ${ONDULOR_RELEASE_DATE} 0 4 ondulor_release_year)
set(ONDULOR_COPYRIGHT
    "Copyright (C) ${ondulor_release_year} ${ONDULOR_PUBLISHER}. Licence: GPL-3.0-or-later")
