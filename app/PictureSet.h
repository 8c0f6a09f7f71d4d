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
// Every picture the game holds beyond the icon bar's and the solution
// display's, from the set in force, in three groups that start-up loads at
// different moments: those keyed on black (title, level titles, pause
// cover, star), loaded before the mask turns magenta; then the background
// and the time track; then the pieces' cells.
void LoadTitlePictures();
void LoadFramePictures();
void LoadPiecePictures();
