#pragma once

// What the screen a picture is decoded for shows: true colour, or 8 or fewer bits a pixel
// through a palette. A display window takes it from its screen when it is set up.
enum class ScreenColours { TrueColour, Palette };
