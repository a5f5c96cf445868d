/*
 * Asks the user for a path through the dialogs, then reads or replaces the file there in a
 * callback, and shows a message if that fails. The callbacks hold the dialogs by reference and the
 * rest by value, so the `Dialogs` object must live until the user has answered, but the
 * `FilePrompt` need not.
 */
#include "core/file_prompt.h"

#include "core/text_helpers.h"
#include "platform/os/files.h"

namespace velmora {
namespace {

constexpr std::size_t kFileSizeLimit = 1 << 20; // over twice the size of a bank

std::string fileNameOf(std::string_view path) {
    return std::string(stripPrefix(fileDirectory(path), path));
}

/// `title` without what some system forbids in a file name.
std::string portableTitle(std::string_view title) {
    std::string portable(title);
    std::erase_if(portable, [](char c) { return std::string_view(R"(<>:"/\|?*)").find(c) != std::string_view::npos; });
    // For a title of nothing but spaces and dots this erases everything. The search in the next
    // line then finds nothing, its npos + 1 wraps to 0, and the name becomes "Untitled".
    portable.erase(0, portable.find_first_not_of(" ."));
    portable.erase(portable.find_last_not_of(" .") + 1);
    return portable.empty() ? "Untitled" : portable;
}

} // namespace

void FilePrompt::askAndRead(std::function<std::string_view(std::string_view)> take) const {
    dialogs.fileOpenDialog(request("Load ", ""), [&dialogs = dialogs, take](const std::string& path) {
        const auto file = readFile(path, kFileSizeLimit);
        // An empty text from `take` means success, so just a non-empty one leads to a message.
        const std::string_view problem = file ? take(*file) : "The file cannot be read.";
        if (!problem.empty())
            dialogs.showMessage("Could not load " + fileNameOf(path) + ". " + std::string(problem));
    });
}

void FilePrompt::save(std::string_view title, std::string file, std::function<void()> onSaved) const {
    dialogs.fileSaveDialog(request("Save ", portableTitle(title).append(kind.extension)),
                           [&dialogs = dialogs, file = std::move(file), onSaved](const std::string& path) {
                               if (!replaceFile(path, file))
                                   dialogs.showMessage("Could not save " + path + ". Nothing was changed.");
                               else if (onSaved)
                                   onSaved();
                           });
}

FileDialogRequest FilePrompt::request(std::string_view verb, std::string initialFile) const {
    return {std::string(verb).append(kind.name), folder, std::string("*").append(kind.extension),
            std::move(initialFile)};
}

} // namespace velmora
