#pragma once

#include "platform/gui/modal/dialog_view.h"
#include "platform/gui/modal/file_list.h"
#include "platform/gui/modal/text_field.h"
#include "platform/os/dialogs.h"

namespace velmora {

/// Browses folders for a file to open or to save. Its name field also takes a folder or a whole path.
class FileDialog final : public DialogView {
public:
    enum class Purpose { Open, Save };

    FileDialog(CFrame& frame, Purpose purpose, const FileDialogRequest& request, Dialogs::TextHandler onPath);

    const std::filesystem::path& getFolder() const { return folder; }
    const FileList& getList() const { return list; }
    const std::string& getName() const { return nameField.getText(); }

    /// Why the last attempt led nowhere; empty if it did.
    std::string_view getComplaint() const { return complaint; }

    MouseResult onMouseDown(CPoint where, Buttons pressed) override;
    void onMouseMoved(CPoint where, Buttons pressed) override;
    void onWheel(CPoint where, float distance, Buttons pressed) override;
    void onKeyDown(KeyStroke stroke) override;

private:
    void drawContent(CDrawContext& context) const override;
    void enterFirstFolder(const FileDialogRequest& request);
    bool enterFolder(const std::filesystem::path& path);
    void copySelectedName();
    void accept();
    void acceptToOpen(const std::filesystem::path& typed);
    void acceptToSave(const std::filesystem::path& typed);
    void finish(const std::filesystem::path& path);

    Purpose purpose;
    std::string pattern;
    FileFilter filter;
    Dialogs::TextHandler onPath;
    std::filesystem::path folder;
    FileList list;
    TextField nameField;
    std::string_view complaint;
};

} // namespace velmora
