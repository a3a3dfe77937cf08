#pragma once
// The word dialog without its window: what each control holds and what each button does to
// the shared record of SymBase. The Qt dialog shows these fields and forwards its buttons.
// Texts are code page 1252 bytes.
#include <map>
#include <string>
#include <vector>

#include "drawing/words/symbase.h"

namespace words {

// The controls' contents.
struct BaseDialogFields {
    std::string word;                   // 102, upper case, at most 39 characters
    std::vector<std::string> synonyms;  // 155's list, kept sorted
    std::string synonymEdit;            // 155's edit
    std::string text;                   // 106, at most 3997 characters
    std::string inflexions;             // 131, at most 199 characters
    // The hidden lists 203 (word sources) and 202 (grammar): names from slot 1 on, and which
    // are selected; they carry the record's marks.
    std::vector<std::string> wordSourceNames;
    std::vector<bool> wordSourceSelected;
    std::vector<std::string> grammarNames;
    std::vector<bool> grammarSelected;
    std::vector<std::string> synonymSourceNames;  // the hidden list 204
};

class BaseDialogModel {
public:
    static constexpr int kWordChars = 39;
    static constexpr int kTextChars = 3997;
    static constexpr int kInflexionChars = 199;
    static constexpr int kSavedInflexionChars = 197;
    static constexpr int kSynonymEditChars = 47;
    static constexpr int kAskedSynonymChars = 59;

    // Fills the name lists and shows the shared record as it is (the last word looked up).
    explicit BaseDialogModel(SymBase& base);

    BaseDialogFields fields;

    // The word edit takes upper case only and at most 39 characters.
    void setWord(const std::string& typed);

    // A base that cannot be read (a damaged file) is reported and the dialog and the record
    // stay as they were.
    void search();
    void next();
    void previous();
    // Asks first; on Yes removes the word of the word edit. A delete the base refuses (locked
    // by another program) is reported and the dialog stays as it was. True when removed.
    bool deleteWord();
    // Stores the fields into the record and the base; the dialog stays as it is. A synonym
    // shown from the record keeps its text and code; only a typed one has its code taken
    // from its end. A failed save is reported. More synonyms than the record holds, or one
    // too long for it, are refused with a message and nothing is written. True when stored.
    bool save();
    // Adds the edit's text unless the list holds it already; a full list refuses with a
    // message.
    void addSynonym();
    // Asks with the edit's text; on Yes removes the list item of exactly that text.
    void deleteSynonym();

    // Empties the word, the synonyms, the selections and the two texts.
    void clear();
    // Shows the record in the fields.
    void display();

private:
    void insertSorted(const std::string& synonym);
    // True, with the failure shown, when the last base call failed rather than found nothing.
    bool baseFailed();

    SymBase& base_;
    // The synonyms display() put into the list, with their codes: saved as they are, never
    // split again ("9/11" and "SEPTEMBER 11" are texts, not codes).
    std::multimap<std::string, unsigned char> shownSynonyms_;
};

// Splits the source code off a synonym typed as "HUND 5": the text without trailing spaces,
// and the number its trailing digits make when something else comes before them. A text of
// digits only has no code.
struct SynonymWithCode {
    std::string text;
    bool hasCode = false;
    unsigned char code = 0;
};
SynonymWithCode splitSynonymCode(const std::string& item);

// The message of a synonym list that is full.
std::string tooManySynonymsText();

// The order of the synonym list: letters compared without regard to case, then bytes.
bool synonymBefore(const std::string& a, const std::string& b);

}  // namespace words
