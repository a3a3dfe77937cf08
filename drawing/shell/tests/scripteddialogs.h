#pragma once
// Dialogs answered from a script, for tests: each call takes the next answer of its kind and
// records what it was shown.
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "drawing/shell/dialogs.h"

namespace shell::testing {

struct ShownPrompt {
    std::string title;
    std::string text;
    std::string initial;
    int maxChars;
};

class ScriptedDialogs : public Dialogs {
public:
    std::deque<std::optional<std::string>> promptAnswers;  // nullopt = Cancel
    // Each entry: the texts typed (height, width), or nullopt = Cancel.
    std::deque<std::optional<std::pair<std::string, std::string>>> sizeAnswers;
    // nullopt = Cancel; else what to do with the preselection (true = keep it).
    std::deque<std::optional<SeparatorTrans>> separatorAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<std::optional<std::pair<render::FontDescription, render::Rgb>>> fontAnswers;
    std::deque<std::optional<render::Rgb>> colourAnswers;  // nullopt = Cancel

    // ImStorDia: each entry types the texts given (when any) and presses a button; a refused
    // OK keeps the dialog open for the next entry. No entry left: Cancel.
    struct ImStorPress {
        std::optional<std::array<std::string, 4>> texts;
        int button = ImStorModel::kOk;
    };
    std::deque<ImStorPress> imStorPresses;
    // The fill's choices: each entry what OK leaves (nullopt = Cancel). No entry left: OK on
    // the choices as shown, so a test that only fills needs no script.
    std::deque<std::optional<FillTrans>> fillAnswers;
    std::vector<FillTrans> fillShown;

    std::vector<ShownPrompt> prompts;
    std::vector<std::array<std::string, 4>> imStorShown;  // the texts each ImStorDia opened with
    std::vector<Sizetrans> sizeShown;
    std::vector<SeparatorTrans> separatorShown;
    int fileDialogs = 0;
    std::vector<std::string> saveTitles;  // the caption of each save dialog
    int colourDialogs = 0;

    std::optional<std::string> prompt(const std::string& title, const std::string& text,
                                      const std::string& initial, int maxChars) override {
        prompts.push_back({title, text, initial, maxChars});
        return take(promptAnswers);
    }
    bool sizeDialog(Sizetrans& trans) override {
        sizeShown.push_back(trans);
        const auto answer = take(sizeAnswers);
        if (!answer) return false;
        copy(trans.height, answer->first);
        copy(trans.width, answer->second);
        return true;
    }
    bool separatorDialog(SeparatorTrans& trans) override {
        separatorShown.push_back(trans);
        const auto answer = take(separatorAnswers);
        if (!answer) return false;
        trans = *answer;
        return true;
    }
    std::optional<std::string> openFileName(const std::string&, const std::string&) override {
        ++fileDialogs;
        return take(fileAnswers);
    }
    std::optional<std::string> saveFileName(const std::string&, const std::string&,
                                            const std::string&, const std::string& title) override {
        ++fileDialogs;
        saveTitles.push_back(title);
        return take(fileAnswers);
    }
    std::optional<render::Rgb> chooseColour(const std::string&, render::Rgb,
                                            std::array<render::Rgb, 16>&) override {
        ++colourDialogs;
        return take(colourAnswers);
    }
    bool chooseFont(const std::string&, render::FontDescription& font,
                    render::Rgb& colour) override {
        const auto answer = take(fontAnswers);
        if (!answer) return false;
        font = answer->first;
        colour = answer->second;
        return true;
    }

    int imStorDia(ImStorModel& model) override {
        imStorShown.push_back(model.texts);
        while (!imStorPresses.empty()) {
            const ImStorPress press = imStorPresses.front();
            imStorPresses.pop_front();
            if (press.texts) model.texts = *press.texts;
            if (press.button != ImStorModel::kOk) return press.button;
            if (model.ok()) return ImStorModel::kOk;
        }
        return ImStorModel::kCancel;
    }

    bool fillDialog(FillTrans& trans) override {
        fillShown.push_back(trans);
        if (fillAnswers.empty()) return true;
        const auto answer = fillAnswers.front();
        fillAnswers.pop_front();
        if (!answer) return false;
        trans = *answer;
        return true;
    }

private:
    template <typename T>
    static std::optional<typename T::value_type::value_type> take(T& queue) {
        if (queue.empty()) return std::nullopt;
        auto answer = queue.front();
        queue.pop_front();
        return answer;
    }
    static void copy(char (&dest)[10], const std::string& text) {
        const std::size_t n = std::min(text.size(), sizeof dest - 1);
        text.copy(dest, n);
        dest[n] = 0;
    }
};

// Hands every question to the dialogs it points at, so that a test can give the program its
// script and switch to the real dialogs for a while.
class ForwardingDialogs : public Dialogs {
public:
    explicit ForwardingDialogs(Dialogs& to) : to_(&to) {}
    void pointAt(Dialogs& to) { to_ = &to; }
    Dialogs& target() const { return *to_; }

    std::optional<std::string> prompt(const std::string& title, const std::string& text,
                                      const std::string& initial, int maxChars) override {
        return to_->prompt(title, text, initial, maxChars);
    }
    bool sizeDialog(Sizetrans& trans) override { return to_->sizeDialog(trans); }
    bool separatorDialog(SeparatorTrans& trans) override { return to_->separatorDialog(trans); }
    bool fillDialog(FillTrans& trans) override { return to_->fillDialog(trans); }
    std::optional<std::string> openFileName(const std::string& filter,
                                            const std::string& extension) override {
        return to_->openFileName(filter, extension);
    }
    std::optional<std::string> saveFileName(const std::string& filter, const std::string& extension,
                                            const std::string& initialName,
                                            const std::string& title) override {
        return to_->saveFileName(filter, extension, initialName, title);
    }
    std::optional<render::Rgb> chooseColour(const std::string& title, render::Rgb colour,
                                            std::array<render::Rgb, 16>& custom) override {
        return to_->chooseColour(title, colour, custom);
    }
    bool chooseFont(const std::string& title, render::FontDescription& font,
                    render::Rgb& colour) override {
        return to_->chooseFont(title, font, colour);
    }
    int imStorDia(ImStorModel& model) override { return to_->imStorDia(model); }

private:
    Dialogs* to_;
};

// Points `forwarding` at `d` for the lifetime of the guard.
class UseDialogs {
public:
    UseDialogs(ForwardingDialogs& forwarding, Dialogs& d)
        : forwarding_(forwarding), before_(forwarding.target()) {
        forwarding_.pointAt(d);
    }
    ~UseDialogs() { forwarding_.pointAt(before_); }
    UseDialogs(const UseDialogs&) = delete;
    UseDialogs& operator=(const UseDialogs&) = delete;

private:
    ForwardingDialogs& forwarding_;
    Dialogs& before_;
};

}  // namespace shell::testing
