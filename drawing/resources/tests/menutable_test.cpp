// The menu bar's keys: Alt+letter opens one menu only, and no key combination gives two
// commands.
#include "drawing/resources/menutable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "drawing/resources/commandids.h"

namespace resources {
namespace {

// The letter after the single '&' of a menu text, in upper case; 0 when there is none.
char mnemonicOf(const std::string& text) {
    // The loop stops one short of the end because a trailing '&' has no letter after it. A doubled
    // '&&' is a literal ampersand and is skipped, so "A&&B" gives 0 and "E&dit" gives 'D'.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        // Casting to unsigned char keeps toupper defined for bytes above 127.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

TEST(MenuKeys, EveryMenuOfTheBarHasAnAltLetterOfItsOwn) {
    std::map<char, std::string> taken;
    for (const MenuPopup& popup : menuBar()) {
        const char letter = mnemonicOf(popup.text);
        ASSERT_NE(letter, 0) << popup.text;
        // On a clash emplace keeps the first popup, so the message can name both texts.
        const auto [it, fresh] = taken.emplace(letter, popup.text);
        EXPECT_TRUE(fresh) << "Alt+" << letter << ": " << it->second << " and " << popup.text;
    }
    // Edit uses D so that Alt+E stays with Extra.
    EXPECT_EQ(taken['E'], "&Extra");
    EXPECT_EQ(taken['D'], "E&dit");
}

TEST(MenuKeys, EveryShortcutGivesOneCommand) {
    std::map<std::string, int> taken;
    for (const MenuPopup& popup : menuBar()) {
        for (const MenuItem& item : popup.items) {
            if (!item.shortcut) continue;
            const auto [it, fresh] = taken.emplace(item.shortcut, item.id);
            EXPECT_TRUE(fresh) << item.shortcut << ": " << it->second << " and " << item.id;
        }
    }
    const struct {
        const char* key;
        int id;
    } expected[] = {
        {"Ctrl+N", cmd::New},          {"Ctrl+O", cmd::Open},  {"Ctrl+S", cmd::Save},
        {"Ctrl+Shift+S", cmd::SaveAs}, {"Ctrl+P", cmd::Print}, {"Ctrl+W", cmd::Close},
        {"Ctrl+Del", cmd::ImageFile},  {"Alt+F4", cmd::Exit},  {"Ctrl+Z", cmd::Undo},
        {"Ctrl+Y", cmd::Redo},
    };
    // operator[] inserts 0 for a key that no item has, so a missing shortcut fails against its
    // expected id instead of being skipped.
    for (const auto& e : expected) EXPECT_EQ(taken[e.key], e.id) << e.key;
}

}  // namespace
}  // namespace resources
