# The program's version: the caption shows it, and a Windows build carries it in its version block.
set(ONDULOR_VERSION 1.0.9.0)
