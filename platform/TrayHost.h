#pragma once

// Whether the desktop's notification area reports double clicks on the icon. An area that hosts
// icons in its own window (XEmbed: trayer, stalonetray, many panels) reports single and double
// clicks. One that speaks the StatusNotifierItem protocol (KDE Plasma, GNOME with AppIndicator)
// reports only "activate", usually on a single click; Qt uses that protocol whenever such a
// host is registered on the session bus, which is what this asks.
bool TrayHostReportsDoubleClicks();
