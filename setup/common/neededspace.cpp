/*
 * Sums fixed megabyte sizes for the chosen programs. Only when something is chosen does it add the
 * common files and, if the probes call for it, the browser installer. The other functions round,
 * format and compare these figures; rounding uses llrint and so follows the current rounding mode.
 */
#include "setup/common/neededspace.h"

#include <cmath>

namespace wizard {

namespace {

constexpr double solverMb = 88;
constexpr double compactSolverSavingMb = 85;
constexpr double generatorMb = 20;
constexpr double drawingProgramMb = 160;
constexpr double commonFilesMb = 3;
constexpr double browserInstallerMb = 160;

// std::nearbyint rounds in the current mode, which is to-nearest-even unless someone changed it.
long long roundHalfEven(double x) { return std::llrint(x); }

}  // namespace

bool browserInstallerNeeded(const Probes& probes) {
    if (!probes.htmHandler) return true;
    return probes.windows95 && (!probes.chmHandler || !probes.dcomEnabled);
}

double neededSpaceMb(const SetupChoices& choices, const Probes& probes) {
    double total = 0;
    if (choices.installSolver) {
        total += solverMb;
        // A compact solver counts 88 - 85 = 3 Mb.
        if (choices.solverCompact) total -= compactSolverSavingMb;
    }
    if (choices.installGenerator) total += generatorMb;
    if (choices.installDrawingProgram) total += drawingProgramMb;
    // An empty choice returns 0 here, before any shared cost is added. Only the compact solver
    // gives 3 + 3 = 6 Mb, or 166 with the browser installer.
    if (total <= 0.004) return total;
    total += commonFilesMb;
    if (browserInstallerNeeded(probes)) total += browserInstallerMb;
    return total;
}

std::string formatNeededSpace(double neededMb) {
    // Half to even: 2.5 shows "2 Mb", while 1.5 shows "1536 Kb".
    if (neededMb >= 2) return std::to_string(roundHalfEven(neededMb)) + " Mb";
    return std::to_string(roundHalfEven(neededMb * 1024)) + " Kb";
}

std::int32_t megabytesOf(double bytes) {
    return static_cast<std::int32_t>(roundHalfEven(bytes / 1048576.0));
}

// 270 Mb free against a need of 270.4 fails.
bool enoughSpace(std::int32_t freeMb, double neededMb) { return !(freeMb < neededMb); }

}  // namespace wizard
