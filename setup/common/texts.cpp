/*
 * Builds the wizard's user-facing texts for four languages and the copy-failure sentence. Each
 * language function fills a WizardTexts from UTF-8 literals, passing those with non-ASCII letters
 * through T or L so the stored bytes are code page 1252. setCommon runs first in each one because
 * the German table copies its confirm caption and Yes/No from fields that setCommon sets.
 * wizardTexts builds all four tables once and hands out references to them, and copyFailureText
 * assembles its message per call because it splices in the paths.
 */
#include "setup/common/texts.h"

#include <initializer_list>

#include "platform/cp1252.h"
#include "setup/common/languages.h"

// The tables are written in UTF-8 for legibility and kept as code page 1252 bytes.
namespace wizard {

namespace {

// Pure ASCII literals elsewhere skip T because their bytes are the same in UTF-8 and code page
// 1252.
std::string T(const char* utf8) { return platform::utf8ToCp1252(utf8); }

// Converts each line in order; empty strings stay as separate lines, which the dialogs keep as
// blank lines.
Lines L(std::initializer_list<const char*> utf8Lines) {
    Lines lines;
    for (const char* line : utf8Lines) lines.push_back(T(line));
    return lines;
}

// Fields shared by every table, including the German dialog's caption and buttons, which each
// language carries.
void setCommon(WizardTexts& t) {
    t.chooser.ok = "&OK";
    t.germanDialogCaption = T("Bestätigung");
    t.germanYes = "&Ja";
    t.germanNo = "&Nein";
}

WizardTexts danishTexts() {
    WizardTexts t;
    setCommon(t);
    // Trailing spaces and other exact wording in these captions are compared verbatim by the
    // language tests.
    t.applicationTitle = "Installation";
    t.confirmBox.caption = T("Bekræft");
    t.yes = "&Ja";
    t.no = "&Nej";
    t.backdropTitle = T("KRYDS OG TVÆRS");
    t.enough = "Rigeligt";
    t.defaultProductFolder = "Kryds Fennix";
    t.defaultProgramGroup = T("Kryds og Tværs");
    // Button order is next, cancel, back; destination.next below copies the first, so buttons must
    // be assigned before destination.
    t.buttons = {T("&Fortsæt >"), "&Afbryd", "< &Tilbage"};
    // A caption and a text; the caption's trailing space is part of the expected string.
    t.noProgram = {T("Kryds og Tværs "),
                   T("Du skal vælge mindst et program, som du vil installere inden du kan gå "
                     "videre.")};
    // The embedded "\n\n" puts an empty line inside a single message text; a test checks its exact
    // position.
    t.notEnoughSpace = {T("Kryds og Tværs "),
                        T("Der er ikke nok plads på det angivne drev, til at installere de valgte "
                          "programmer.\n\nVælg derfor kompakt installation, eller angiv et drev "
                          "med mere fri plads.")};
    // Caption used by the copy-failure message box.
    t.copyFailureCaption = "Advarsel";
    // Caption, resume button, exit button, then the body lines; the tests read the exit button
    // from here.
    t.exitDialog = {
        "Afbryd installationen", T("&Fortsæt"), "&Afslut",
        L({"Installationen af Kryds og Tværs programmerne er ikke færdig. Hvis du forlader "
           "installations programmet nu, vil du ikke kunne bruge Kryds og Tværs programmerne.",
           "",
           "Hvis du forlader installationen, kan du altid vende tilbage på et senere tidspunkt, "
           "for at færdiggøre installaionen af Kryds og Tværs programmerne.",
           "",
           "Klik med venstre museknap på Fortsæt-knappen for at fortsætte installationen. Klik på "
           "Afslut-knappen for at forlade installations-programmet."})};
    // Title and body lines of the first page; the empty strings separate paragraphs.
    t.welcome = {
        T("Installation af Kryds og Tværs Programmer"),
        L({"Velkommen. Dette program vil hjælpe dig med at installere Kryds og Tværs Programmer "
           "på din computer.",
           "",
           "Inden du fortsætter med denne installation, er det bedst, hvis du lukker alle andre "
           "Windows programmer.",
           "",
           "Klik med venstre museknap på Afbryd-knappen for at forlade dette installationsprogram. "
           "Klik på Fortsæt-knappen hvis du ønsker at fortsætte."})};
    // Two headings, browse button, next button and body; next reuses t.buttons.next, so it must
    // come after buttons is set.
    t.destination = {
        T("Udpeg plads på harddisk"), T("Udpeg plads på harddisk"), "Gennemse...", t.buttons.next,
        L({"Installations-programmet vil lægge Kryds og Tværs programmerne ind på din computer, "
           "i det bibliotek der er angivet nedenfor.",
           "",
           "Hvis du er tilnreds hermed, skal du bare klikke med venstre museknap på "
           "Fortsæt-knappen.",
           "",
           "Hvis du ønsker at installere Kryds og Tværs programmet i et andet bibliotek, skal du "
           "klikke på Browse-knappen for at angive et nyt bibliotek."})};
    // Folder chooser texts; ok is already set by setCommon.
    t.chooser.caption = T("Vælg bibliotek");
    t.chooser.cancel = "&Annuller";
    t.chooser.instruction =
        T("Du skal nu angive hvor på din harddisk, du ønsker at Kryds og Tværs programmerne skal "
          "installeres.");
    t.chooser.pathLabel = "Sti:";
    t.chooser.folderNameLabel = T("Kryds og Tværs mappe:");
    t.chooser.folderListLabel = "Bibliotek:";
    t.chooser.driveLabel = "Drev:";
    t.chooser.freeSpaceLabel = T("Plads til rådighed:");
    // typeNames and descriptions are paired by index (typical, custom, compact), and each list
    // holds three entries; tests read typeNames[1].
    t.setupType = {
        "Type af installation",
        T("Vælg installation"),
        T("Udpeg plads på harddisk"),
        "B&rowse...",
        T("Plads nødvendig:"),
        T("Plads på harddisk ialt:"),
        {"Typisk", "Selvvalgt", "Kompakt"},
        {T("Her installerer du programmerne med standard opsætning. Dette anbefales for de "
           "fleste."),
         T("Her kan du selv vælge hvordan programmerne installeres. Dette anbefales kun for "
           "rutinerede brugere."),
         T("Her installerer du programmerne så der optages mindst mulig plads på harddisken.")}};
    // Field order is title, prompt, then the names of the three programs, the compact label and
    // the three language labels; the tests read the drawing program name from the fifth field.
    t.custom = {T("Vælg programmer"),
                T("Vælg de programmer du ønsker at installere:"),
                T("Løser"),
                "Holmask",
                "Trelmo",
                "Kompakt installation:",
                "Programmets hovedsprog:",
                T("Sprog for hjælpefiler:"),
                T("Primært sprog for ordbog:")};
    // Title, folder label, existing-folders label and body for the program-group page.
    t.programGroup = {
        T("Vælg Program Mappe"), "Program Mappe:", "Eksisterende Program Mapper:",
        L({"Installations-programmet vil oprette program ikoner i program mappen angivet "
           "nedenfor. Hvis du er tilfreds hermed så klik med venstre museknap på "
           "Fortsæt-knappen.",
           "",
           "Ellers kan du indtaste et nyt navn på program mappen, eller du kan vælge en fra "
           "nedenstående liste over eksisterende program mapper."})};
    // Title, settings heading, type, folder and program-folder labels, then the body.
    t.summary = {
        T("Færdiggør Installation"),
        "Valgte indstillinger:",
        "Installations type:",
        "Installeres i biblioteket:",
        T("Programikoner lægges i folderen:"),
        L({"Installations-programmet er nu klar til at færdiggøre installationen. Hvis du ønsker "
           "at ændre de valgte indstillinger, så klik med venstre museknap på Tilbage-knappen. "
           "Hvis du tilfreds med de valgte indstillinger, skal du klikke med musen på "
           "Fortsæt-knappen."})};
    // The three empty lines keep the finish instruction at the foot of the page.
    t.complete = {
        "Installationen er fuldendt", "&Afslut",
        L({"Kryds og Tværs programmet er nu installeret på din computer.", "",
           "Du kan starte Kryds og Tværs programmerne ved at dobbelt-klikke med venstre museknap "
           "på en af nye ikoner, der nu er installeret.",
           "", "", "",
           "Klik med musen på Afslut-knappen for at afslutte installations-programmet."})};
    return t;
}

// German texts; the confirm box's caption and Yes/No are copied from setCommon's German fields
// rather than written again.
WizardTexts germanTexts() {
    WizardTexts t;
    setCommon(t);
    t.applicationTitle = "SETUP";
    t.confirmBox.caption = t.germanDialogCaption;
    t.yes = t.germanYes;
    t.no = t.germanNo;
    t.backdropTitle = T("KREUZWORTRÄTSEL");
    t.enough = "Genug";
    t.defaultProductFolder = T("Rätsel Fennix");
    t.defaultProgramGroup = T("Rätsel");
    // The back button's non-ASCII letter needs T; the other two are ASCII.
    t.buttons = {"&Weiter >", "&Abbrechen", T("< &Zurück")};
    t.noProgram = {T("KREUZWORTRÄTSEL "),
                   T("Sie müssen mindestens ein Programm oder mehr auswählen, um die "
                     "Installation fortzuführen.")};
    // Unlike noProgram, this caption has no trailing space; the test expects that difference.
    t.notEnoughSpace = {T("KREUZWORTRÄTSEL"),
                        T("Es gibt nicht genügend Speicherplatz auf Ihrer Festplatte. Wählen Sie "
                          "deshalb die kompakte Installation oder richten Sie auf Ihrer "
                          "Festplatte mehr Speicherkapazität ein.")};
    t.copyFailureCaption = "Warnung";
    // Here the German table has four body lines with no blank line between the last two.
    t.exitDialog = {
        "SETUP abbrechen", "&Fortsetzen >", "&Abbrechen",
        L({"SETUP wurde nicht abgeschlossen. Wenn Sie SETUP jetzt verlassen, wird "
           "KREUZWORTRÄTSEL nicht installiert.",
           "", "Klicken Sie auf 'Abbrechen', wenn Sie das SETUP verlassen möchten.",
           "Klicken Sie auf 'Fortsetzen', wenn Sie zur Installation zurückkehren wollen."})};
    // Seven lines including three empty ones; a test counts them.
    t.welcome = {
        "SETUP",
        L({"Willkommen zur KREUZWORTRÄTSEL Installation.", "",
           "Es wird empfohlen, daß Sie alle Windows Programme beenden, bevor Sie SETUP "
           "fortsetzen. Über ALT + TAB können Sie zwischen den Programmen wechseln. Sichern Sie "
           "Ihre Arbeit und beenden Sie die geöffneten Anwendungen.",
           "", "", "",
           "Um die Installation fortzusetzen, klicken Sie auf 'Weiter'. Mit 'Abbrechen' "
           "verlassen Sie das Installationsprogramm."})};
    // The German destination page has its own next-button text instead of copying t.buttons.next,
    // which a test expects.
    t.destination = {
        "Platz auf der Festplatte angeben", "Platz auf der Festplatte angeben", "B&rowse...",
        T("&Nächste >"),
        L({"Das Installationsprogramm wird den Kreuzworträtselprogram auf Ihren Computer "
           "einlegen. In die Bibliothek die unten angegeben ist.",
           "",
           "Wenn es da ist, sollen Sie bloß mit der linken Maustaste auf die 'Nächste'-Taste "
           "klicken.",
           "",
           "Wenn Sie wünschen den Kreuzworträtselprogram in eine andere Bibliothek zu "
           "installieren, müssen Sie auf die 'Browse'-Taste klicken um eine neue Bibliothek "
           "anzugeben."})};
    // freeSpaceLabel below is ASCII, so it is assigned without T.
    t.chooser.caption = T("Bibliothek wählen");
    t.chooser.cancel = "&Abbrechen";
    t.chooser.instruction =
        T("Geben Sie an, wo auf der Festplatte KREUZWORTRÄTSEL installiert werden soll.");
    t.chooser.pathLabel = "Pfad:";
    t.chooser.folderNameLabel = T("Rätsel ordner:");
    t.chooser.folderListLabel = "Bibliothek:";
    t.chooser.driveLabel = "Laufwerk:";
    t.chooser.freeSpaceLabel = "Vorhandener Speicherplatz:";
    // Several of these labels are plain ASCII, so only the ones with umlauts go through T.
    t.setupType = {
        "SETUP Type",
        T("Wählen Sie die Installation"),
        "Zielverzeichnis",
        "&Durchsuchen...",
        T("Benötigter Speicherplatz:"),
        "Vorhandener Speicherplatz:",
        {"Typisch", "Manuell", "Kompakt"},
        {T("Das Programm wird mit den gängigen Anwendungen installiert. Für die meisten "
           "Benutzer empfohlen."),
         T("Hier legen Sie die zu installierenden Optionen selbst fest. Für erfahrene Benutzer "
           "empfohlen."),
         T("Das Programm wird mit den minimal benötigten Optionen installiert.")}};
    // Program names and labels in the same order as the Danish table.
    t.custom = {T("SETUP wählen"),
                T("Wählen Sie die Programme, die Sie installieren möchten:"),
                T("Löser"),
                "Generator",
                "Ritzkel",
                "Kompakt:",
                "Sprache des Programms:",
                "Sprache der Hilfsdateien:",
                T("Sprache der Wörterbücher:")};
    // Two body paragraphs separated by an empty line.
    t.programGroup = {
        "SETUP Name der Programmgruppe", "Programmgruppe:", "Vorhandene Ordner:",
        L({"SETUP fügt in die unten aufgeführte Programmgruppe neue Symbole hinzu. Sie können "
           "einen neuen Ordnernamen eingeben oder einen aus der Liste 'Vorhandene Ordner' "
           "auswählen.",
           "", "Wählen Sie 'Weiter', um den Vorgang fortzusetzen."})};
    // The summary's type label is the one the build-language test compares.
    t.summary = {
        "SETUP fertig zur Installation",
        T("Gewählten Einstellungen:"),
        "Der Typ vom Installieren:",
        "Zielverzeichnis:",
        "Zielordner:",
        L({"SETUP ist jetzt bereit, die Installation auf Ihrem Computer durchzuführen. Klicken "
           "Sie auf 'Zurück', wenn Sie die gewählte Einstellungen nochmals ändern möchten.",
           "", "Mit 'Weiter' starten Sie die Installation mit den gewählten Einstellungen."})};
    // Ends with an empty line after the closing instruction.
    t.complete = {
        "SETUP ist fertig", "&Beenden",
        L({"KREUZWORTRÄTSEL ist jetzt auf Ihrem Computer installiert worden.", "",
           "Über die Taskleiste Start, im Ordner Programme finden Sie das Untermenü Rätsel "
           "Fennix. Mit den darin installierten Verknüpfungen können Sie die gewünschten "
           "Programme starten.",
           "", "Beenden Sie jetzt das Installationsprogramm SETUP.", ""})};
    return t;
}

// Spanish texts; Yes needs T for its accented letter, while No is ASCII.
WizardTexts spanishTexts() {
    WizardTexts t;
    setCommon(t);
    t.applicationTitle = T("Instalación");
    t.confirmBox.caption = "Confirmar";
    t.yes = T("&Sí");
    t.no = "&No";
    t.backdropTitle = "CRUCIGRAMAS";
    t.enough = "Suficiente";
    t.defaultProductFolder = "Crucigrama Fennix";
    t.defaultProgramGroup = "Crucigrama";
    t.buttons = {T("&Próximo >"), "&Cancelar", T("< &Atrás")};
    // Trailing space in this caption but not in notEnoughSpace's; both are compared verbatim.
    t.noProgram = {"Crucigramas ",
                   T("Ud. deberá elegir uno o varios programas para la instalación antes de "
                     "continuar.")};
    t.notEnoughSpace = {"Crucigramas",
                        T("No existe el espacio suficiente en el disco duro para los programas. "
                          "Utilice la instalación compacto, o seleccione otro disco duro con "
                          "mayor espacio.")};
    t.copyFailureCaption = "Alerta";
    // The fifth body line keeps a double space before the quoted button name, which a test looks
    // for.
    t.exitDialog = {
        T("Salida de la instalación"), "&Reanudar", "&Salir",
        L({"La instalación no ha sido completada. Los programas del crucigramas no serán "
           "instalados si Ud. sale de este ahora.",
           "", "Ud. tiene la posibilidad se salir y de empezar de nuevo el proceso de instalación.",
           "",
           "Para continuar la instalación pulse ahora \"Reanudar\". Pulse  \"Salir\" si desea "
           "parar el proceso."})};
    // Welcome title and body; the body's last line keeps its double space as written.
    t.welcome = {
        T("Instalación del programa de crucigramas"),
        L({"Bien venido a las programas de Crucigrama. Con la ayuda de este programa tendrá "
           "Usted la oportunidad de instalar los programas en su ordenador.",
           "",
           "Antes de comenzar a instalar el programa deberá apagar los otros programas que se "
           "encuentren en funcionamiento.",
           "",
           "Con ayuda del botón \"Cancelar\" podrá salir sin la necesidad de instalar los "
           "programas. Pulsando el botón \"Próximo\" puede Ud.  continuar el proceso."})};
    // Title, heading, browse and next; next copies t.buttons.next, as in Danish.
    t.destination = {
        T("Elegir el sitio de destinación"), T("Sitio de destinación."), "Explorar...",
        t.buttons.next,
        L({"El programa de instalación de el programa de Crucigramas pondrá los archivos en "
           "este directorio.",
           "", "Para instalar el programa en este directorio, pulse el botón \"Próximo\".", "",
           "Para instalar en otros directorios, pulse \"Explorar\" y elija otro directorio."})};
    // Chooser labels are ASCII apart from the instruction, which needs T.
    t.chooser.caption = "Elija un directorio";
    t.chooser.cancel = "&Cancelar";
    t.chooser.instruction =
        T("Por favor elija Ud. el directorio a donde los programas de Crucigramas deberán ser "
          "instalados.");
    t.chooser.pathLabel = "Destino:";
    t.chooser.folderNameLabel = "El nombre del Grupo:";
    t.chooser.folderListLabel = "Directorio:";
    t.chooser.driveLabel = "Disc drive:";
    t.chooser.freeSpaceLabel = "Espacio disponible:";
    // The first type name and all three descriptions contain accented letters and go through T;
    // the other names do not.
    t.setupType = {
        T("Tipo de instalación"),
        T("Elija el tipo de instalación que Ud. prefiere:"),
        "Directorio de destino",
        "&Explorar...",
        "Espacio necesario:",
        "Espacio disponible:",
        {T("Clásico"), "Sofisticado", "Compacto"},
        {T("el programa de Crucigramas será instalado por la vía mas común. Recomendada para "
           "los demás usuarios."),
         T("Deberá seleccionar la opción para instalar. Recomendada solamente para usuarios "
           "avanzados."),
         T("el programa de Crucigramas será instalado para usar el mínimo espacio posible en "
           "el disco duro.")}};
    // A test expects the fifth field, the drawing program name, in the Spanish row.
    t.custom = {"Seleccione los programas",
                T("Elija qué programas desea Ud. instalar:"),
                "El Solucionador",
                "El Konstrel",
                "El Planzor",
                T("Instalación compacta:"),
                "Lengua del programa:",
                "Lengua de ayuda (on-line):",
                "Lengua del diccionario:"};
    // A single body line with no blank lines.
    t.programGroup = {
        "Seleccione el nombre del grupo de programas", "El nombre del grupo:", "Otros grupos:",
        L({"El programa de instalación añade un icono para los grupos de programas que se "
           "encuentran más abajo. Si Ud. quiere otros nombres, escríbalo en el caja o elíjalo "
           "en el grupo de la lista existente."})};
    // The type label keeps its accent as written, and the build-language test compares it exactly.
    t.summary = {
        "Comienza copias de archivos",
        T("Colocación actual:"),
        T("Tipo del instalaciòn:"),
        "Destino:",
        "El nombre del grupo:",
        L({"El programa de instalación  ha recibido la suficiente información para poder "
           "comenzar la copia de archivos en su ordenador.",
           "Desea Ud. ver o cambiar una colocación, deberá oprimir \"Atrás\".",
           "De quedar Ud. satisfecho con la colocación deberá pulsar \"Próximo\" para empezar la "
           "copia de archivos."})};
    // Same seven-line layout as the English complete page.
    t.complete = {
        T("Instalación terminada"), "&Terminar",
        L({"El proceso de instalación ha sido completado.", "",
           "Si desea comenzar a usar los programas de Crucigramas, deberá oprimir en el botón "
           "de empezar, donde aparecerán los nuevos iconos instalados.",
           "", "", "", "Oprima Terminar para acabar la instalación."})};
    return t;
}

// English texts are all ASCII, so nothing goes through T or L and the lines are given as plain
// brace lists.
WizardTexts englishTexts() {
    WizardTexts t;
    setCommon(t);
    t.applicationTitle = "Setup";
    t.confirmBox.caption = "Confirm";
    t.yes = "&Yes";
    t.no = "&No";
    t.backdropTitle = "CROSSWORD";
    t.enough = "Enough";
    t.defaultProductFolder = "Crossword Fennix";
    t.defaultProgramGroup = "Crossword";
    // Next, cancel, back, as in every table.
    t.buttons = {"&Next >", "&Cancel", "< &Back"};
    t.noProgram = {"Crossword ",
                   "You have to choose to install one or more programs, before you can "
                   "continue."};
    t.notEnoughSpace = {"CROSSWORD",
                        "There is not enough space on the selected drive to install the "
                        "programs. Use compact installation instead, or select another drive "
                        "with more space."};
    t.copyFailureCaption = "Warning";
    // Its exit button is the one a test compares in the English build.
    t.exitDialog = {"Exit Setup",
                    "&Resume",
                    "E&xit Setup",
                    {"Setup is not complete. If you quit this Setup program now, the crossword "
                     "programs will not be installed.",
                     "",
                     "You may run the Setup program at a later time to complete the "
                     "installation.",
                     "",
                     "To continue installing the program, click Resume. To quit the setup "
                     "program, click Exit Setup."}};
    // Welcome title and its five lines.
    t.welcome = {"Installation of Crossword programs",
                 {"Welcome. This program will help you to install the crossword-programs on "
                  "your computer.",
                  "", "Before you continue please exit all other Windows programs.", "",
                  "Click Cancel to quit this setup program. Click Next to continue the "
                  "installation."}};
    // next is copied from buttons, so it matches the button bar's text.
    t.destination = {"Choose destination location",
                     "Choose destination location",
                     "B&rowse...",
                     t.buttons.next,
                     {"This Setup program will install the crossword program in the directory "
                      "below.",
                      "", "To install in this directory, click Next.", "",
                      "To install the program in a different directory, click Browse and select "
                      "another directory."}};
    // Chooser texts; ok comes from setCommon.
    t.chooser.caption = "Choose directory";
    t.chooser.cancel = "&Cancel";
    t.chooser.instruction =
        "Please choose the directory where you want the crossword programs to be installed.";
    t.chooser.pathLabel = "Path:";
    t.chooser.folderNameLabel = "Crossword folder:";
    t.chooser.folderListLabel = "Directory:";
    t.chooser.driveLabel = "Drive:";
    t.chooser.freeSpaceLabel = "Space available:";
    // The descriptions' spelling is pinned by a test that searches for it.
    t.setupType = {
        "Setup Type",
        "Select the type of Setup you prefer:",
        "Destination directory",
        "B&rowse...",
        "Space required:",
        "Space available:",
        {"Typical", "Custom", "Compact"},
        {"The crossword program will be installed with the most common options. Recomended for "
         "most users.",
         "You may choose the options you want to install. Recomended for advanced users only.",
         "The crossword program will be installed with minimum use of harddisk space."}};
    // Program names in the shared order; the fifth is the drawing program.
    t.custom = {"Select programs",
                "Choose the programs you want to install:",
                "The Quenzor",
                "The Brantov",
                "The Pellomir",
                "Compact installation:",
                "Main language:",
                "Language for online help:",
                "Primary language for dictionary:"};
    // Three body lines with one blank line.
    t.programGroup = {"Select Program Folder",
                      "Program Folder:",
                      "Existing Folders:",
                      {"Setup will add program icons to the Program Folder listed below.", "",
                       "You may type a new folder name, or select one from the existing Folders "
                       "list. Click Next to continue."}};
    // The summary body is a single line.
    t.summary = {"Start Copying Files",
                 "Current Settings:",
                 "Setup Type:",
                 "Target Directory:",
                 "Target Folder:",
                 {"Setup has enough information to start copying CROSSWORD-files to your "
                  "computer. If you want to review or change any settings, click Back. If you "
                  "are satisfied with the settings, click Next to begin copying files."}};
    // Exactly seven lines; a test compares the whole list.
    t.complete = {"Setup complete",
                  "&Finish",
                  {"The crossword program is now installed to your computer.", "",
                   "You may launch the applications by selecting the new icons installed. Do "
                   "this through the Start Menu.",
                   "", "", "", "Click Finish to complete Setup."}};
    return t;
}

}  // namespace

// The four tables are function-local statics, so the first call builds all of them once
// (initialisation of such statics is thread-safe) and the returned references stay valid until
// exit. byLanguage selects by code, and codes outside the four give the English table.
const WizardTexts& wizardTexts(LanguageCode language) {
    static const WizardTexts danish = danishTexts();
    static const WizardTexts german = germanTexts();
    static const WizardTexts spanish = spanishTexts();
    static const WizardTexts english = englishTexts();
    return byLanguage<const WizardTexts&>(language, danish, german, spanish, english);
}

// Only the fixed wording goes through T; source and target are appended byte for byte. For
// example, English with "a" and "b" gives "…copy from a to b.".
std::string copyFailureText(LanguageCode language, const std::string& source,
                            const std::string& target) {
    // Switches on knownLanguage, so any code it does not map to Danish, German or Spanish reaches
    // the English default.
    switch (knownLanguage(language)) {
        case Danish:
            return T("Installationen må desværre afbrydes, da det ikke er muligt at kopiere "
                     "fra ") +
                   source + " til " + target + ".";
        // The German message leaves out both paths.
        case German:
            return T(
                "Die Installation muß leider abgebrochen werden, da ein Kopierfehler "
                "aufgetreten ist.");
        case Spanish:
            return T("El programa de instalación ha sido interrumpido. Es imposible copiar de ") +
                   source + " para " + target + ".";
        default:
            return "Setup has to stop. Unfortunately it is not possible to copy from " + source +
                   " to " + target + ".";
    }
}

}  // namespace wizard
