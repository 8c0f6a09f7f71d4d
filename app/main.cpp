#include "app/StartUp.h"

int main() { QuiltoMain(); }
