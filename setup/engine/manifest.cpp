/*
 * Holds the install data as constant tables. kManifest lists every file with its group, language
 * bits, installed and medium names and role, grouped in the order the Group enum gives. Two name
 * lists serve the library check before copying, and kMediumFolders names the medium folders copied
 * whole. The accessors hand these out as spans over the static arrays. findEntry answers lookups
 * over the file table by a linear scan, and generatorTemplateFolder answers them by a language
 * switch.
 */
#include "setup/engine/manifest.h"

#include <array>

namespace engine {
namespace {

using G = Group;
using R = Role;
using M = MediumSource;
// Every language bit, 15 = Da|De|Es|En, so an All entry matches whichever single bit findEntry is
// asked with. In the table below, a null mediumName means the file keeps its name on the medium.
// Suffixed medium names let each language install under one name: DrawingFiles for De copies
// grammar_de.hac to grammar.hac, while En copies grammar.hac as it is. A ".in_" medium name marks
// a settings file. The same DLL names appear in both DrawingSamples and GeneratorLibraries because
// each group lists them for its own program.
constexpr unsigned All = AllLanguages;

// clang-format off
constexpr ManifestEntry kManifest[] = {
    // The drawing program.
    {G::DrawingProgram, Da, "Trelmo.exe", nullptr, R::ProgramFile, M::DrawingProgram},
    {G::DrawingProgram, Da, "Trelmo.chm", nullptr, R::HelpFile, M::DrawingHelp},
    {G::DrawingProgram, De, "Ritzkel.exe", nullptr, R::ProgramFile, M::DrawingProgram},
    {G::DrawingProgram, De, "Ritzkel.chm", nullptr, R::HelpFile, M::DrawingHelp},
    {G::DrawingProgram, Es, "planzar.exe", nullptr, R::ProgramFile, M::DrawingProgram},
    {G::DrawingProgram, Es, "planzar.chm", nullptr, R::HelpFile, M::DrawingHelp},
    {G::DrawingProgram, En, "Vartel.exe", nullptr, R::ProgramFile, M::DrawingProgram},
    {G::DrawingProgram, En, "Vartel.chm", nullptr, R::HelpFile, M::DrawingHelp},
    {G::DrawingFiles, All, "kryds.class", nullptr, R::Plain, M::Placeholder},
    {G::DrawingFiles, All, "Picmaru.dll", nullptr, R::Plain, M::PictureChooser},
    // The name lists in the drawing program's language, under one name in its folder.
    {G::DrawingFiles, Da, "grammar.hac", "grammar_da.hac", R::Plain, M::DataFile},
    {G::DrawingFiles, De, "grammar.hac", "grammar_de.hac", R::Plain, M::DataFile},
    {G::DrawingFiles, Es, "grammar.hac", "grammar_es.hac", R::Plain, M::DataFile},
    {G::DrawingFiles, En, "grammar.hac", nullptr, R::Plain, M::DataFile},
    {G::DrawingFiles, Da, "synkilde.hac", "synkilde_da.hac", R::Plain, M::DataFile},
    {G::DrawingFiles, De, "synkilde.hac", "synkilde_de.hac", R::Plain, M::DataFile},
    {G::DrawingFiles, Es, "synkilde.hac", "synkilde_es.hac", R::Plain, M::DataFile},
    {G::DrawingFiles, En, "synkilde.hac", nullptr, R::Plain, M::DataFile},
    {G::DrawingFiles, Da, "ordkilde.hac", "ordkilde_da.hac", R::Plain, M::DataFile},
    {G::DrawingFiles, De, "ordkilde.hac", "ordkilde_de.hac", R::Plain, M::DataFile},
    {G::DrawingFiles, Es, "ordkilde.hac", "ordkilde_es.hac", R::Plain, M::DataFile},
    {G::DrawingFiles, En, "ordkilde.hac", nullptr, R::Plain, M::DataFile},
    {G::DrawingFiles, All, "Lexnode.dll", nullptr, R::Plain, M::WordBaseLibrary},
    {G::DrawingSettings, All, "trelmo.ini", "trelmo.in_", R::SettingsFile, M::DataFile},
    {G::DrawingClueLayouts, All, "gempoint.cnf", nullptr, R::Plain, M::DataFile},
    // The word bases: Danish and German share the installed name, not the content.
    {G::WordList, Da, "ordfil.dat", nullptr, R::WordListData, M::WordBase},
    {G::WordList, Da, "ordfil.idx", nullptr, R::WordListIndex, M::WordBase},
    {G::WordList, De, "ordfil.dat", "ordfil_de.dat", R::WordListData, M::WordBase},
    {G::WordList, De, "ordfil.idx", "ordfil_de.idx", R::WordListIndex, M::WordBase},
    {G::WordList, Es, "palabras.dat", nullptr, R::WordListData, M::WordBase},
    {G::WordList, Es, "palabras.idx", nullptr, R::WordListIndex, M::WordBase},
    {G::WordList, En, "xwords.dat", nullptr, R::WordListData, M::WordBase},
    {G::WordList, En, "xwords.idx", nullptr, R::WordListIndex, M::WordBase},
    {G::DrawingSamples, All, "primero.kzt", nullptr, R::Plain, M::Example},
    {G::DrawingSamples, All, "Bds52f.dll", nullptr, R::Plain, M::Placeholder},
    {G::DrawingSamples, All, "Cw3220.dll", nullptr, R::Plain, M::Placeholder},
    {G::DrawingSamples, All, "Cw3230.dll", nullptr, R::Plain, M::Placeholder},
    {G::DrawingSamples, All, "Owl52f.dll", nullptr, R::Plain, M::Placeholder},
    {G::DrawingSamples, All, "Bwcc.dll", nullptr, R::Plain, M::Placeholder},
    {G::DrawingSamples, All, "Owl52.dll", nullptr, R::Plain, M::Placeholder},
    {G::DrawingSamples, All, "Bw320007.dll", nullptr, R::Plain, M::Placeholder},
    {G::DrawingSamples, All, "prueba.kzt", nullptr, R::Plain, M::Example},
    {G::DrawingSamples, All, "Bw320009.dll", nullptr, R::Plain, M::Placeholder},
    {G::DrawingSamples, All, "Bw32000c.dll", nullptr, R::Plain, M::Placeholder},
    {G::DrawingSamples, All, "Bwcc32.dll", nullptr, R::Plain, M::Placeholder},
    // The samples' picture, found beside them, and the picture a crossword gets in place of
    // one that cannot be read, found in the program's folder.
    {G::DrawingSamples, All, "heart.bmp", nullptr, R::Plain, M::SamplePicture},
    {G::DrawingSamples, All, "help.bmp", nullptr, R::Plain, M::ReplacementPicture},

    // The solver. The Spanish build stores the one program file under its Spanish name.
    {G::SolverProgram, Da | De | En, "Quenzor.exe", nullptr, R::ProgramFile, M::Placeholder},
    {G::SolverProgram, Es, "Solucion.exe", "Quenzor.exe", R::ProgramFile, M::Placeholder},
    {G::SolverHelp, Da, "QuenzDa.chm", nullptr, R::HelpFile, M::Placeholder},
    {G::SolverHelp, De, "QuenzDe.chm", nullptr, R::HelpFile, M::Placeholder},
    {G::SolverHelp, Es, "QuenzEs.chm", nullptr, R::HelpFile, M::Placeholder},
    {G::SolverHelp, En, "QuenzEn.chm", nullptr, R::HelpFile, M::Placeholder},
    {G::SolverDictionaries, Da, "SolvDa1.cff", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, Da, "SolvDa2.cff", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, Da, "SolvDa.ccf", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, De, "SolvDe1.cff", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, De, "SolvDe2.cff", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, De, "SolvDe3.cff", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, De, "SolvDe4.cff", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, De, "SolvDe1.ccf", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, De, "SolvDe2.ccf", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, Es, "SolvEs1.cff", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, Es, "SolvEs2.cff", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, Es, "SolvEs.ccf", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, En, "SolvEn1.cff", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, En, "SolvEn2.cff", nullptr, R::Plain, M::Placeholder},
    {G::SolverDictionaries, En, "SolvEn.ccf", nullptr, R::Plain, M::Placeholder},

    // The generator: 23 crossword templates for every language.
    {G::GeneratorTemplates, All, "Skab01.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab02.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab03.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab04.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab05.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab06.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab07.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab08.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab09.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab10.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab11.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab12.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab13.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab14.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab15.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab16.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab17.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab18.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab19.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab20.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab21.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab22.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorTemplates, All, "Skab23.skb", nullptr, R::Plain, M::Placeholder},
    // The language group: program, help, settings files (the first receives the settings
    // lines) and templates.
    {G::GeneratorLanguage, Da, "Holmask.exe", nullptr, R::ProgramFile, M::Placeholder},
    {G::GeneratorLanguage, Da, "Holmask.chm", nullptr, R::HelpFile, M::Placeholder},
    {G::GeneratorLanguage, Da, "Holmask.ini", "Holmask.in_", R::SettingsFile, M::Placeholder},
    {G::GeneratorLanguage, Da, "Ordvalg.ini", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, Da, "Dansk1.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, Da, "Dansk2.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, Da, "Dansk3.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, Da, "Dansk4.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, De, "Generator.exe", nullptr, R::ProgramFile, M::Placeholder},
    {G::GeneratorLanguage, De, "Generator.chm", nullptr, R::HelpFile, M::Placeholder},
    {G::GeneratorLanguage, De, "Generator.ini", "Generator.in_", R::SettingsFile, M::Placeholder},
    {G::GeneratorLanguage, De, "Wortwahl.ini", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, De, "Deutsch1.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, De, "Deutsch2.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, De, "Deutsch3.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, De, "Deutsch4.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, Es, "Konstrel.exe", nullptr, R::ProgramFile, M::Placeholder},
    {G::GeneratorLanguage, Es, "Konstrel.chm", nullptr, R::HelpFile, M::Placeholder},
    {G::GeneratorLanguage, Es, "Konstrel.ini", "Konstrel.in_", R::SettingsFile, M::Placeholder},
    {G::GeneratorLanguage, Es, "Eleccion.ini", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, Es, "Palabras.ini", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, En, "Brantov.exe", nullptr, R::ProgramFile, M::Placeholder},
    {G::GeneratorLanguage, En, "Brantov.chm", nullptr, R::HelpFile, M::Placeholder},
    {G::GeneratorLanguage, En, "Brantov.ini", "Brantov.in_", R::SettingsFile, M::Placeholder},
    {G::GeneratorLanguage, En, "English1.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, En, "English2.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, En, "English3.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLanguage, En, "English4.skb", nullptr, R::Plain, M::Placeholder},
    // Shared data: 2 word lists, 6 models of three files, 1 template, 1 word list, 2 parameters.
    {G::GeneratorShared, All, "Ordliste1.txt", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Ordliste2.txt", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model1.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model1.kzt", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model1.vej", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model2.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model2.kzt", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model2.vej", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model3.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model3.kzt", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model3.vej", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model4.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model4.kzt", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model4.vej", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model5.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model5.kzt", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model5.vej", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model6.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model6.kzt", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Model6.vej", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Tom.skb", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Stopord.txt", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Standard.par", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorShared, All, "Ekstra.par", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLibraries, All, "Bw320007.dll", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLibraries, All, "Bw320009.dll", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLibraries, All, "Bw32000c.dll", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLibraries, All, "Bwcc32.dll", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLibraries, All, "cw3220.dll", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLibraries, All, "Bds52f.dll", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLibraries, All, "Bwcc.dll", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLibraries, All, "Cw3230.dll", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLibraries, All, "Owl52.dll", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorLibraries, All, "Owl52f.dll", nullptr, R::Plain, M::Placeholder},
    // Dictionaries, asked about one by one and copied from the medium's "Dic" folder.
    {G::GeneratorDictionaries, Da, "DanskA.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, Da, "DanskB.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, Da, "DanskC.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, Da, "DanskD.ccf", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, De, "DeutschA.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, De, "DeutschB.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, De, "DeutschC.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, De, "DeutschD.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, De, "DeutschE.ccf", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, De, "DeutschF.ccf", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, Es, "EspanolA.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, Es, "EspanolB.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, Es, "EspanolC.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, Es, "EspanolD.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, Es, "EspanolE.ccf", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, En, "EnglishA.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, En, "EnglishB.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, En, "EnglishC.cff", nullptr, R::Plain, M::Placeholder},
    {G::GeneratorDictionaries, En, "EnglishD.ccf", nullptr, R::Plain, M::Placeholder},
};

// Thirteen names, returned whole by drawingProgramLibraries(). Listing a name here copies nothing;
// files are copied only through kManifest, where Picmaru.dll and Lexnode.dll sit in DrawingFiles
// and ten of the rest in DrawingSamples. The names keep their case as written.
constexpr const char* kDrawingLibraries[] = {
    "Picmaru.dll", "Lexnode.dll", "Bw320007.dll", "Bw320009.dll", "Bw32000c.dll",
    "Bds52f.dll",  "Cw3220.dll",  "Cw3230.dll",   "Owl52.dll",    "Owl52f.dll",
    "Bwcc.dll",    "Bwcc32.dll",  "Bw3220.dll",
};

// Nine names, returned by generatorLibraries(). Every one is also a GeneratorLibraries entry of
// kManifest, so the check covers files the generator's copy would write.
constexpr const char* kGeneratorLibraries[] = {
    "Bw320007.dll", "Bw320009.dll", "Bw32000c.dll", "Bds52f.dll", "Bwcc.dll",
    "Cw3230.dll",   "Owl52.dll",    "Owl52f.dll",   "Bwcc32.dll",
};

// Eleven medium folders are copied whole, and only the three Bmps subfolders carry pictures. Paths
// always use '/', whatever separator the run uses, so a path built from one needs the run's
// separator where that differs. All four storage folders are listed; they match the names
// installFolders builds as mediumStorage. The four template folders are those
// generatorTemplateFolder returns. The medium therefore holds every language's set, and the run
// picks one.
constexpr MediumFolder kMediumFolders[] = {
    {"Bmps/A", true},       {"Bmps/B", true},     {"Bmps/C", true},
    {"Model", false},       {"Vej", false},       {"Skabelon", false},
    {"Walk", false},        {"DK/Lager", false},  {"D/Lagern", false},
    {"Es/Magasin", false},  {"Us/Store", false},
};
// clang-format on

}  // namespace

// Each accessor returns a span over a namespace-scope constexpr array, so the span never dangles.
// Its size is the array's element count, fixed at compile time, so adding a table row needs no
// change here. The elements are const, so callers cannot alter the tables.
std::span<const ManifestEntry> manifest() { return kManifest; }
// The element type is const char* const, so neither the pointer nor the characters can be changed
// through the span.
std::span<const char* const> drawingProgramLibraries() { return kDrawingLibraries; }
// Same shape as drawingProgramLibraries(), over the nine generator names.
std::span<const char* const> generatorLibraries() { return kGeneratorLibraries; }
// Order is the table's; nothing here sorts or filters by language or by the pictures flag.
std::span<const MediumFolder> mediumFolders() { return kMediumFolders; }

// Scans kManifest from the top and returns the first entry whose group and role match and whose
// language set shares a bit with languageBit. For the non-Plain roles the table holds one entry
// per group, role and language, so the first match is the only one. For Role::Plain only the
// group's first plain file is found. Example: findEntry(Group::SolverProgram, Role::ProgramFile,
// Es) skips Da|De|En = 11, since 11 & 4 = 0, and returns the Solucion.exe entry, whose onMedium()
// is "Quenzor.exe".
const ManifestEntry* findEntry(Group group, Role role, unsigned languageBit) {
    for (const auto& e : kManifest)
        if (e.group == group && e.role == role && (e.languages & languageBit)) return &e;
    // Null when no row fits, e.g. Role::WordListData asked of Group::DrawingSamples.
    return nullptr;
}

// Only the Danish generator has its own names; every other code shares "Skabelon" and "Walk".
// which selects the first folder only when it is exactly 0, and any other value gives the second.
// Example: Danish with 0 gives "Model", German with 1 gives "Walk".
const char* generatorTemplateFolder(LanguageCode generatorLanguage, int which) {
    // langOf sends every code outside Danish, German and Spanish to English, so danish is true
    // only for a Danish code.
    const bool danish = langOf(generatorLanguage) == Lang::Danish;
    if (which == 0) return danish ? "Model" : "Skabelon";
    // Both results are string literals with static storage, so the pointer stays valid after the
    // call.
    return danish ? "Vej" : "Walk";
}

}  // namespace engine
