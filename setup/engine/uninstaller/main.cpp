// "UnInst.exe" where the suite is built without Qt: it reports on standard error only. With
// Qt, setup/program/uninst/main.cpp builds it with message boxes.
#include <string>
#include <vector>

#include "setup/engine/uninstallerrun.h"

int main(int argc, char** argv) {
    return engine::runUninstaller(std::vector<std::string>(argv + 1, argv + argc),
                                  engine::runningProgramFolder());
}
