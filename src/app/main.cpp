// quorvane: the game in its window, or (--headless) on the manual clock driven by a script.
#include "app/program/program.h"

int main(int argc, char** argv) {
    return qv::app::runProgram(argc, argv);
}
