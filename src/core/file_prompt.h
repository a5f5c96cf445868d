#pragma once

#include "core/files/read_result.h"
#include "core/settings.h"
#include "platform/os/dialogs.h"

namespace velmora {

struct FileKind {
    std::string_view name; // as the menus have it
    std::string_view extension;
    Folder folder;
};

/// Lets the user choose a file of one kind to load or save, and tells them if that fails.
class FilePrompt {
public:
    FilePrompt(const FileKind& fileKind, const Settings& settings, Dialogs& userDialogs)
        : kind(fileKind), folder(settings.folder(fileKind.folder)), dialogs(userDialogs) {}

    /// `use` gets the content of a file that `read` accepts.
    template <typename Content>
    void load(ReadResult<Content> (*read)(std::string_view), auto use) const {
        askAndRead([read, use](std::string_view file) {
            auto [content, problem] = read(file);
            if (content)
                use(std::move(*content));
            return problem;
        });
    }

    /// Writes `file` to the path that the user chooses. `title` suggests its name.
    void save(std::string_view title, std::string file, std::function<void()> onSaved = {}) const;

private:
    /// `take` answers the problem with the file's bytes, if there is one.
    void askAndRead(std::function<std::string_view(std::string_view)> take) const;
    FileDialogRequest request(std::string_view verb, std::string initialFile) const;

    FileKind kind;
    std::string folder;
    Dialogs& dialogs;
};

} // namespace velmora
