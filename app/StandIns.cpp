// Stand-ins for the title menu and the solution display until those screens
// exist: the menu only builds the next puzzle and starts its clock; the
// solution display puts the pieces in place and goes on to the menu.
#include "app/Globals.h"
#include "app/Menu.h"
#include "app/ShowSolution.h"
#include "puzzle/Generator.h"
#include "puzzle/TBricks.h"

void Menu() {
    BuildBrickCombination();
    GuessTime = plat::clockMs();
}

void Show_Solution() {
    for (const auto& piece : Bricks)
        if (piece) piece->PointList = piece->MemoPointList->copy(*piece->MemoPointList);
    Won = 2;
    Menu();
}
