# The program's version: the caption shows it, and a Windows build carries it in its version block.
set(ONDULOR_VERSION 1.0.9.0)
# The day that version was released, for the release history software centres show.
set(ONDULOR_RELEASE_DATE 2026-12-15)
