#pragma once

#include <QImage>

// A pixel picture at twice its size for a screen of twice the density, by the Scale2x rule: each
// pixel becomes four, and a corner takes the colour of the two neighbours it touches when they
// agree with each other and not with the others, so that diagonal edges stay diagonal instead of
// turning into steps of 2 x 2 blocks. Straight edges and flat areas come out as plain doubling.
QImage Scale2x(const QImage& picture);
