# The program's version: the caption shows it, and a Windows build carries it in its version block.
set(ONDULOR_VERSION 1.1.0.0)
# Who publishes it and under which licence: the Windows version block, setup and uninstall entry.
set(ONDULOR_PUBLISHER "The Ondulor developers")
set(ONDULOR_COPYRIGHT "Copyright (C) 2026-2027 ${ONDULOR_PUBLISHER}. Licence: GPL-3.0-or-later")
