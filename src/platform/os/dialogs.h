#pragma once

#include <functional>
#include <string>

namespace velmora {

struct FileDialogRequest {
    std::string title;
    std::string initialFolder;
    std::string pattern;     // "*.wav;*.aif"; the first extension is added to a typed name that has none
    std::string initialFile; // a name or a whole path; may be empty
};

/// Questions to the user, asked on the GUI thread while the editor is open.
///
/// An answer arrives by callback, which may run before the call returns or at any later idle. No callback runs
/// for a dialog that is cancelled, or that is still up when the editor closes.
class Dialogs {
public:
    using TextHandler = std::function<void(const std::string&)>;

    virtual ~Dialogs() = default;

    /// The answer has at most 511 characters.
    virtual void textInputDialog(std::string prompt, std::string title, std::string text, TextHandler onOk) = 0;

    virtual void fileOpenDialog(FileDialogRequest request, TextHandler onPath) = 0;

    /// Asks before it answers with the path of a file that exists.
    virtual void fileSaveDialog(FileDialogRequest request, TextHandler onPath) = 0;

    virtual void showMessage(std::string text) = 0;

    /// "No" is the default button.
    virtual void askYesNo(std::string text, std::function<void()> onYes) = 0;

    virtual bool modalDialogOpen() const = 0;
};

} // namespace velmora
