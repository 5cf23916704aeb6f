#pragma once

// Asks for X11 (directly or through XWayland) unless the user chose a platform: the program
// places its own windows, which Wayland does not allow. Call before the application exists.
// False when there is no desktop to show a window on; the reason has then been printed.
bool ChooseWindowPlatform();
