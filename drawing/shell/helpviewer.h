#pragma once
// The help window: shows the help document (HTML under the help file's name) at a topic.
#include <QTextBrowser>
#include <string>

#include "drawing/render/drawsettings.h"

namespace shell {

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr const char* kContents = "contents";   // the table of contents
    static constexpr const char* kDefaultTopic = "start";  // the default topic

    // The markup pictures are painted with the program's `settings` and `context`.
    explicit HelpViewer(const render::DrawSettings& settings);
    // Loads the document at `path` (when not loaded yet) and scrolls to `anchor`. Shown the
    // first time, the window stands inside the right part of `frame`'s client area, clear of
    // its menu bar and toolbar; later it stays where the user put it.
    void showDocument(const std::string& path, const char* anchor, const QWidget* frame = nullptr);
    const std::string& documentPath() const { return path_; }
    QString currentAnchor() const { return anchor_; }

protected:
    // "markup:" images are pictures of a clue square holding the percent-encoded text.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const render::DrawSettings& settings_;
    void placeIn(const QWidget& frame);

    std::string path_;
    bool placed_ = false;
    QString anchor_;
};

}  // namespace shell
