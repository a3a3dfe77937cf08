/*
 * Builds each wizard language's four combo-box entries once, as function-local statics made on
 * first use. Their names are converted from the UTF-8 literals to code page 1252. languageOfEntry
 * reads the same tables back to map a selected index to its code.
 */
#include "setup/common/languages.h"

#include "platform/cp1252.h"

namespace wizard {

namespace {

std::array<LanguageEntry, 4> entries(const char* const (&names)[4],
                                     const LanguageCode (&codes)[4]) {
    std::array<LanguageEntry, 4> result;
    for (int i = 0; i < 4; ++i) result[i] = {platform::utf8ToCp1252(names[i]), codes[i]};
    return result;
}

}  // namespace

const std::array<LanguageEntry, 4>& languageEntries(LanguageCode ui) {
    static const auto danish =
        entries({"Dansk", "Engelsk", "Tysk", "Spansk"}, {Danish, English, German, Spanish});
    static const auto german =
        entries({"Deutsch", "Englisch", "Spanisch", "Dänisch"}, {German, English, Spanish, Danish});
    static const auto spanish =
        entries({"Castellano", "Inglés", "Alemán", "Danés"}, {Spanish, English, German, Danish});
    static const auto english =
        entries({"English", "German", "Spanish", "Danish"}, {English, German, Spanish, Danish});
    return byLanguage<const std::array<LanguageEntry, 4>&>(ui, danish, german, spanish, english);
}

LanguageCode languageOfEntry(LanguageCode ui, int index) {
    // A combo box with no selection gives a negative index such as -1, which yields English
    // without touching the tables.
    if (index < 0 || index > 3) return English;
    return languageEntries(ui)[index].code;
}

}  // namespace wizard
