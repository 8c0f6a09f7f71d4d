// Which built-in picture set the game draws from: the plain one up to scale 1,
// the one drawn at twice the detail above it, so no picture is enlarged on
// screen. Only the current set is decoded.
#pragma once

#include <cstdint>

int32_t PictureSetFor(float s);
// Makes the set for s the one in force; when that changes the set, every
// picture the game holds is loaded anew from it (the icon bar's and the
// solution display's are made anew by their owners).
void UsePictureSetFor(float s);
// The pictures loaded before the mask turns magenta (title, level titles,
// pause cover: keyed on black) and the background and time track, from the
// set in force.
void LoadTitlePictures();
void LoadFramePictures();
