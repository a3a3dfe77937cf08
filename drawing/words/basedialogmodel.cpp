/*
 * Holds the word dialog's fields and moves them to and from the word base's shared record, a
 * struct of fixed-size byte fields. display copies the record into the fields. search, next and
 * previous load another record through the Base_ calls and display it, deleteWord deletes after a
 * Yes, and save writes the fields back after checking the synonyms' count and length. Synonyms are
 * kept sorted without regard to letter case. shownSynonyms_ remembers the text and code of each
 * synonym that was displayed, so a synonym saved again unchanged keeps its code.
 */
#include "drawing/words/basedialogmodel.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/cp1252.h"
#include "platform/messages.h"

namespace words {
namespace {

// Reads up to the first NUL, or the whole field when it has none.
std::string fieldText(const char* bytes, size_t size) {
    return std::string(bytes, strnlen(bytes, size));
}

// Zero-fills the field, then copies at most the smallest of the text's length, maxChars and size -
// 1, so the last byte stays NUL. For example, a 50-character text into a 40-byte field with
// maxChars 39 keeps 39 bytes.
void copyText(char* target, size_t size, const std::string& text, size_t maxChars) {
    std::memset(target, 0, size);
    std::memcpy(target, text.data(), std::min({text.size(), maxChars, size - 1}));
}

// Slot 0 is skipped, and the names end at the first empty name or at the list's count.
std::vector<std::string> namesFromSlotOne(const Kilde& list) {
    std::vector<std::string> names;
    for (int slot = 1; slot < list.count() && !list.name(slot).empty(); ++slot)
        names.push_back(list.name(slot));
    return names;
}

// Selects the names of the bits set in `marks`, each found by its text in `names`.
void selectMarks(std::uint32_t marks, const Kilde& list, const std::vector<std::string>& names,
                 std::vector<bool>& selected) {
    // Each set bit's name is looked up by its text among the names. A bit with no matching name
    // selects nothing, and a repeated name marks only its first entry.
    selected.assign(names.size(), false);
    for (int bit = 0; bit < 32; ++bit) {
        if (!(marks & (1u << bit))) continue;
        const auto it = std::find(names.begin(), names.end(), list.name(bit));
        if (it != names.end()) selected[static_cast<size_t>(it - names.begin())] = true;
    }
}

// The inverse of selectMarks: each selected name sets the bit at its index in the list. For
// example, selected names at indexes 1 and 3 give 0b1010 = 10. An index outside 0 to 31 sets
// nothing.
std::uint32_t marksOf(const Kilde& list, const std::vector<std::string>& names,
                      const std::vector<bool>& selected) {
    std::uint32_t marks = 0;
    for (size_t i = 0; i < names.size() && i < selected.size(); ++i) {
        const int bit = selected[i] ? list.indexOf(names[i]) : -1;
        if (bit >= 0 && bit < 32) marks |= 1u << bit;
    }
    return marks;
}

std::string notSavedText(const std::string& why) { return why + "\nNothing was saved."; }

}  // namespace

// Compares lower-cased copies first, and only on a tie compares the raw bytes. So "abc" sorts
// before "ABD", and "Abc" sorts before "abc".
bool synonymBefore(const std::string& a, const std::string& b) {
    const auto key = [](const std::string& s) {
        std::string k = s;
        for (char& c : k) c = platform::cp1252ToLower(c);
        return k;
    };
    const std::string ka = key(a), kb = key(b);
    return ka != kb ? ka < kb : a < b;
}

// Trailing spaces are stripped, and trailing digits become the code when text stands before them.
// "CANIS 12 " gives "CANIS" with code 12, and "CAN12" gives "CAN" with code 12. "1234" and "ABC"
// stay whole with no code.
SynonymWithCode splitSynonymCode(const std::string& item) {
    SynonymWithCode out;
    std::string text = item;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    size_t digits = text.size();
    while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9') --digits;
    if (digits == text.size() || digits == 0) {
        out.text = text;
        return out;
    }
    unsigned number = 0;
    for (size_t i = digits; i < text.size(); ++i)
        number = std::min(number * 10 + static_cast<unsigned>(text[i] - '0'), 1000000u);
    text.resize(digits);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out.text = text;
    out.hasCode = true;
    out.code = static_cast<unsigned char>(number);
    return out;
}

// The selections start all false and the same size as their name lists, and display then fills in
// the current record.
BaseDialogModel::BaseDialogModel(SymBase& base) : base_(base) {
    fields.wordSourceNames = namesFromSlotOne(base.wordSources());
    fields.grammarNames = namesFromSlotOne(base.grammar());
    fields.synonymSourceNames = namesFromSlotOne(base.synonymSources());
    fields.wordSourceSelected.assign(fields.wordSourceNames.size(), false);
    fields.grammarSelected.assign(fields.grammarNames.size(), false);
    display();
}

void BaseDialogModel::setWord(const std::string& typed) {
    // The word is cut to kWordChars bytes before upper-casing.
    fields.word = platform::cp1252UpperCase(std::string_view(typed).substr(0, kWordChars));
}

void BaseDialogModel::insertSorted(const std::string& synonym) {
    auto& list = fields.synonyms;
    // upper_bound places a new synonym after any equal ones, so the list stays sorted.
    list.insert(std::upper_bound(list.begin(), list.end(), synonym, synonymBefore), synonym);
}

void BaseDialogModel::clear() {
    fields.word.clear();
    fields.synonymEdit.clear();
    fields.synonyms.clear();
    fields.wordSourceSelected.assign(fields.wordSourceNames.size(), false);
    fields.grammarSelected.assign(fields.grammarNames.size(), false);
    fields.text.clear();
    fields.inflexions.clear();
    shownSynonyms_.clear();
}

// display adds to the fields and does not clear them, so callers clear first. The fields are empty
// when the constructor calls it.
void BaseDialogModel::display() {
    const BASESTRUCT& r = base_.record();
    for (const SYNONYM& s : r.synonyms) {
        const std::string text = fieldText(s.text, sizeof s.text);
        if (text.empty()) continue;
        insertSorted(text);
        // When two synonyms have the same text, the first one's code is kept.
        shownSynonyms_.emplace(text, s.code);
    }
    fields.word = fieldText(r.word, sizeof r.word);
    fields.inflexions = fieldText(r.inflexions, sizeof r.inflexions);
    fields.text = fieldText(r.text, sizeof r.text);
    selectMarks(r.sources, base_.wordSources(), fields.wordSourceNames, fields.wordSourceSelected);
    selectMarks(r.grammar, base_.grammar(), fields.grammarNames, fields.grammarSelected);
}

// A failed call whose error code is LEXNODE_OK is not treated as an error.
bool BaseDialogModel::baseFailed() {
    if (Base_ErrorCode() == LEXNODE_OK) return false;
    showBaseError();
    return true;
}

void BaseDialogModel::search() {
    BASESTRUCT& r = base_.record();
    // The shown record is kept, so a load that ends in an error can put it back and the dialog
    // keeps showing it.
    const auto shownBefore = std::make_unique<BASESTRUCT>(r);
    base_.clearRecord();
    copyText(r.word, sizeof r.word, fields.word, kWordChars);
    // A load that fails without an error code still goes on to display whatever the record holds.
    if (!Base_Load(&r) && baseFailed()) {
        r = *shownBefore;
        return;
    }
    clear();
    display();
}

void BaseDialogModel::next() {
    // At the end of the base without an error, the record is cleared, so the fields show empty.
    // After an error the fields stay as they were.
    if (!Base_Naste(&base_.record())) {
        if (baseFailed()) return;
        base_.clearRecord();
    }
    clear();
    display();
}

void BaseDialogModel::previous() {
    if (!Base_Forrige(&base_.record())) {
        if (baseFailed()) return;
        base_.clearRecord();
    }
    clear();
    display();
}

bool BaseDialogModel::deleteWord() {
    BASESTRUCT& r = base_.record();
    // The typed word goes into the record before the question, so the delete acts on what the user
    // sees.
    copyText(r.word, sizeof r.word, fields.word, kWordChars);
    const std::string question = "Do you want to delete the word\n >>" + fields.word + "<<";
    if (platform::showMessage(question, "Warning", platform::Icon::Question,
                              platform::Buttons::YesNo) != platform::Answer::Yes)
        return false;
    // The word is still there when the delete failed (the base locked by another program):
    // the dialog keeps showing it.
    if (!Base_Delete(&r)) {
        showBaseError();
        return false;
    }
    // After a delete the dialog shows an empty record.
    clear();
    base_.clearRecord();
    display();
    return true;
}

std::string tooManySynonymsText() {
    return "A word holds at most " + std::to_string(LEXNODE_SYNONYMS) +
           " synonyms. Delete one before adding another.";
}

bool BaseDialogModel::save() {
    // The record holds LEXNODE_SYNONYMS synonyms of at most 39 characters: a list that does not
    // fit is refused whole rather than stored cut.
    if (fields.synonyms.size() > LEXNODE_SYNONYMS) {
        platform::showMessage(
            notSavedText("The word has " + std::to_string(fields.synonyms.size()) +
                         " synonyms; it holds at most " + std::to_string(LEXNODE_SYNONYMS) + "."),
            "Word database", platform::Icon::Exclamation);
        return false;
    }
    for (const std::string& item : fields.synonyms) {
        // The length is measured without the trailing code, so "CANIS 12" counts as 5 characters.
        if (splitSynonymCode(item).text.size() < sizeof(SYNONYM::text)) continue;
        platform::showMessage(
            notSavedText("The synonym \"" + item + "\" is longer than 39 characters."),
            "Word database", platform::Icon::Exclamation);
        return false;
    }
    BASESTRUCT& r = base_.record();
    copyText(r.word, sizeof r.word, fields.word, kWordChars);
    // The list shows synonyms without their codes: a synonym saved again unchanged keeps the
    // code it had, instead of losing it to 0.
    std::map<std::string, unsigned char> oldCodes;
    // These are the codes of the record as it is now, taken before the loop overwrites its slots.
    for (const SYNONYM& s : r.synonyms) {
        const std::string text = fieldText(s.text, sizeof s.text);
        if (!text.empty()) oldCodes.emplace(text, s.code);
    }
    // A copy, so that each shown synonym is matched only once and later duplicates go through the
    // typed path.
    auto untouched = shownSynonyms_;
    size_t j = 0;
    for (; j < fields.synonyms.size() && j < LEXNODE_SYNONYMS; ++j) {
        SYNONYM& entry = r.synonyms[j];
        // An item unchanged from display keeps its stored text and code as they are.
        if (const auto shown = untouched.find(fields.synonyms[j]); shown != untouched.end()) {
            copyText(entry.text, sizeof entry.text, shown->first, sizeof entry.text - 1);
            entry.code = shown->second;
            untouched.erase(shown);
            continue;
        }
        const SynonymWithCode item = splitSynonymCode(fields.synonyms[j]);
        unsigned char code = item.code;
        if (!item.hasCode) {
            // A synonym of digits alone has no code of its own, so it keeps the code already in
            // its slot.
            const bool digitsOnly = !item.text.empty() &&
                                    item.text.find_first_not_of("0123456789") == std::string::npos;
            const auto old = oldCodes.find(item.text);
            // For example, typed "CANIS 7" gets code 7. Typed "CANIS", when the record had CANIS
            // with code 3, gets 3, and a new "LUPUS" gets 0.
            code = digitsOnly ? entry.code : old != oldCodes.end() ? old->second : 0;
        }
        copyText(entry.text, sizeof entry.text, item.text, sizeof entry.text - 1);
        entry.code = code;
    }
    // The slots after the list are zeroed, so a shorter list leaves no old synonyms behind.
    for (; j < LEXNODE_SYNONYMS; ++j) std::memset(&r.synonyms[j], 0, sizeof r.synonyms[j]);
    copyText(r.inflexions, sizeof r.inflexions, fields.inflexions, kSavedInflexionChars);
    copyText(r.text, sizeof r.text, fields.text, kTextChars);
    r.sources = marksOf(base_.wordSources(), fields.wordSourceNames, fields.wordSourceSelected);
    r.grammar = marksOf(base_.grammar(), fields.grammarNames, fields.grammarSelected);
    if (Base_Save(&r)) return true;
    showBaseError();
    return false;
}

void BaseDialogModel::addSynonym() {
    // The text is cut to the edit's limit, and an exact duplicate is ignored without a message.
    const std::string text = fields.synonymEdit.substr(0, kSynonymEditChars);
    // An empty item would end the synonyms at save and drop every one after it.
    if (text.find_first_not_of(' ') == std::string::npos) return;
    if (std::find(fields.synonyms.begin(), fields.synonyms.end(), text) != fields.synonyms.end())
        return;
    if (fields.synonyms.size() >= LEXNODE_SYNONYMS) {
        platform::showMessage(tooManySynonymsText(), "Word database", platform::Icon::Exclamation);
        return;
    }
    insertSorted(text);
}

void BaseDialogModel::deleteSynonym() {
    // The same cut text is shown in the question and used in the search, so an edit longer than
    // kAskedSynonymChars does not match an item in full.
    const std::string text = fields.synonymEdit.substr(0, kAskedSynonymChars);
    if (platform::showMessage(text, "Do you want to delete ?", platform::Icon::None,
                              platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    const auto it = std::find(fields.synonyms.begin(), fields.synonyms.end(), text);
    // A Yes for text that is not in the list changes nothing.
    if (it == fields.synonyms.end()) return;
    fields.synonyms.erase(it);
    // Typed in again, it is a typed synonym.
    if (const auto shown = shownSynonyms_.find(text); shown != shownSynonyms_.end())
        shownSynonyms_.erase(shown);
}

}  // namespace words
