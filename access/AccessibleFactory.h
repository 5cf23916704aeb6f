#pragma once

// Gives the controls we draw ourselves their interfaces for screen readers: hemisphere buttons, the
// knob, date fields, the chart, the status bar, the title bar, the animated logo and the
// windows that draw their own frame. Once, before the first window is made.
void InstallAccessibleFactory();
