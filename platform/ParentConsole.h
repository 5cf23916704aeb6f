#pragma once

// Where the command line's answers go. A Windows program made for the desktop starts without a
// console, so what it prints would be lost: it writes to the console of the cmd.exe or
// PowerShell that started it, unless the output was redirected to a file or a pipe. Started from
// Explorer there is no such console and nothing changes. Other systems give the terminal's own
// output to every program; there is nothing to do.
//
// Only for a run that answers and ends: a window attached to a console would end when that
// console is closed.
void UseParentConsole();
