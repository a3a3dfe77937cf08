/*
 * Reads the picture folder from the classes-root registry hive, writes or deletes the program's
 * document-type keys there, and recognises the command-line option that asks for unregistering.
 * Reading reports each failure in a message box and returns an empty string, while writing and
 * deleting ignore failures.
 */
#include "drawing/shell/registration.h"

#include <cctype>
#include <cstdio>

#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/registry.h"

namespace shell {

namespace {

constexpr const char* kPictureKey = "Trelmo.Application\\Tegninger";

// Formats one int into a 256-byte buffer; snprintf cuts longer results short.
std::string format(const char* pattern, int a) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a);
    return text;
}

}  // namespace

std::string readPictureFolder() {
    const platform::RegistryKey root(platform::Hive::ClassesRoot);
    int code = 0;
    // On failure, code receives the registry error shown in the message.
    const auto key = root.open(kPictureKey, &code);
    if (!key) {
        platform::showMessage(format("Error to open registry code %d", code), "DisplayKeyData()");
        return {};
    }
    const auto value = key->firstValue();
    if (!value) {
        // An empty key: the store reports a missing first value as "no more items" (259).
        char text[256];
        std::snprintf(text, sizeof text, "Error from EnumVal code %d data %s in line %d", 259, "",
                      126);
        platform::showMessage(text, "");
        return {};
    }
    // Only string and expandable-string values give a folder; any other type is reported with its
    // registry type number.
    switch (value->type) {
        case platform::ValueType::String:
        case platform::ValueType::ExpandString:
            return value->text;
        default:
            platform::showMessage(format("defualt-type %d", value->windowsType()),
                                  "default fra givkey");
            return {};
    }
}

void writeRegistration(const std::string& programPath) {
    const platform::RegistryKey root(platform::Hive::ClassesRoot);
    // Registry errors are not reported; the program runs on without the association.
    if (auto key = root.create("Trelmo.Application\\DefaultIcon"))
        key->writeString("", programPath);
    if (auto key = root.create("Trelmo.Document.1\\DefaultIcon")) {
        // The icon value takes the path,index form, here index 1 of the program's icons.
        key->writeString("", programPath + ",1");
    }
    if (auto key = root.create(".KZT")) key->writeString("", "Trelmo.Document.1");
}

void removeRegistration() {
    const platform::RegistryKey root(platform::Hive::ClassesRoot);
    // Subkeys come before the keys that contain them, so each parent is deleted after its
    // children; results are not checked.
    for (const char* key :
         {"Trelmo.Application\\DefaultIcon", kPictureKey, "Trelmo.Document.1\\DefaultIcon",
          "Trelmo.Application", "Trelmo.Document.1", ".KZT"}) {
        root.deleteKey(key);
    }
}

// Example: '/UNREG' gives 'UNREG', whose lowercase is a prefix of 'unregister', so the result is
// true. '--u' is true too, while '-unregistered' is longer than the word, and '-' or '--' leave
// nothing to match.
bool wantsUnregister(const std::vector<std::string>& arguments) {
    static const std::string word = "unregister";
    for (const std::string& argument : arguments) {
        if (argument.size() < 2 || (argument[0] != '-' && argument[0] != '/')) continue;
        // A second dash is dropped after either '-' or '/'.
        const std::string option = argument.substr(argument[1] == '-' ? 2 : 1);
        if (option.empty() || option.size() > word.size()) continue;
        bool prefix = true;
        for (std::size_t i = 0; i < option.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(option[i])) != word[i]) prefix = false;
        }
        if (prefix) return true;
    }
    return false;
}

}  // namespace shell
