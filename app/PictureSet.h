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
// Loads the title, level-title, star and remaining globals' pictures from the
// set in force, each keyed as at start-up.
void LoadTitlePictures();
void LoadFramePictures();
