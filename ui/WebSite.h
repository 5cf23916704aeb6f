#pragma once

// Where the program's home page and its makers can be reached; the web-site command and the
// About box's credits show the same addresses.
inline constexpr char kWebSiteUrl[] = "https://ondulor.example.org/";
inline constexpr char kContactMail[] = "ondulor@example.org";
