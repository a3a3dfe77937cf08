/*
 * Turns the choices and the setup program's path into every folder of one installation. Medium
 * folders hang off the program's own folder, and installed ones hang off destinationBase plus
 * productFolder. Language codes pick the folder names through byLanguage. Most folders end in sep,
 * which the concatenations below rely on.
 */
#include "setup/engine/installfolders.h"

#include "setup/engine/language.h"

namespace engine {
namespace {

std::string withSep(std::string path, char sep) {
    // Adds sep only when it is missing, so "C:\X" and "C:\X\" both become "C:\X\".
    if (path.empty() || path.back() != sep) path += sep;
    return path;
}

}  // namespace

std::string folderOfProgram(std::string_view programPath, char sep) {
    auto last = programPath.rfind(sep);
    // A path with no separator has no folder part, so sourceRoot is empty and the medium folders
    // become relative, such as "Dic/".
    if (last == std::string_view::npos) return {};
    return std::string(programPath.substr(0, last + 1));
}

InstallFolders installFolders(const wizard::SetupChoices& choices,
                              std::string_view setupProgramPath, char sep) {
    InstallFolders f;
    f.sep = sep;
    f.sourceRoot = folderOfProgram(setupProgramPath, sep);
    auto colon = f.sourceRoot.find(':');
    // From "D:\Setup\" this gives "D:"; "/media/cd/" has no colon and stays whole.
    f.sourceDrive = colon == std::string::npos ? f.sourceRoot : f.sourceRoot.substr(0, colon + 1);
    // The choices name the folders as the file system does; they are used as they are.
    f.product = withSep(choices.destinationBase + choices.productFolder, sep);
    f.solver = f.product + "Quenzor" + sep;
    const auto gen = choices.generatorLanguage;
    f.generator =
        f.product + byLanguage<const char*>(gen, "Holmask", "Brantov", "Konstrel", "Brantov") + sep;
    f.drawing = f.product +
                byLanguage<const char*>(choices.drawingProgramLanguage, "Trelmo", "Draw", "Planzar",
                                        "Draw") +
                sep;
    f.dictionary = f.product + "Dic" + sep;
    f.mediumDictionary = f.sourceRoot + "Dic" + sep;
    const std::string s(1, sep);
    f.mediumStorage = f.sourceRoot +
                      byLanguage<std::string>(gen, "DK" + s + "Lager", "D" + s + "Lagern",
                                              "Es" + s + "Magasin", "Us" + s + "Store") +
                      sep;
    f.storage =
        f.product + byLanguage<const char*>(gen, "Lager", "Lagern", "Magasin", "Store") + sep;
    const bool danishDrawing = langOf(choices.drawingProgramLanguage) == Lang::Danish;
    f.mediumPictures = f.sourceRoot + (danishDrawing ? "BMPS" : "Bmps") + sep;
    f.pixFolder = f.product + (danishDrawing ? "Billeder" : "Bmps");
    f.pictures = f.pixFolder + sep;
    // Stays "Bmps" for Danish too, where pixFolder is "Billeder".
    f.registeredPictures = f.product + "Bmps";
    f.programGroup = choices.startMenuPrograms + choices.programFolder;
    // With no programFolder the group is startMenuPrograms as it stands, with no separator added.
    if (!choices.programFolder.empty()) f.programGroup += sep;
    f.fonts = f.sourceRoot + "Fonts" + sep;
    return f;
}

}  // namespace engine
