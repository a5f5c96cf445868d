/*
 * Lets the user pick a tuning or a sample and keeps the editor in step. A tuning is loaded by path
 * in `userTuning`, whereas a sample's name is stored in the parameters first and the sample is
 * then offered from there. The audio thread takes up such offers at its next block.
 */
#include "core/a_plugin.h"
#include "platform/os/files.h"

#include <utility>

namespace velmora {

void APlugin::loadTuningFile(Dialogs& dialogs) {
    dialogs.fileOpenDialog({"Tuning Files", userSettings.folder(Folder::Tuning), "*.tun", "*.tun"},
                           [this](const std::string& path) {
                               userTuning.load(path);
                               flagsForEditor.refreshAllControls.raise();
                           });
}

void APlugin::resetTuning() {
    userTuning.reset();
    flagsForEditor.refreshAllControls.raise();
}

std::string APlugin::getTuningName() const {
    return userTuning.isLoaded() ? userTuning.name().c_str() : "Default Tuning";
}

void APlugin::loadUserSample(Dialogs& dialogs) {
    // The path is emptied as it is handed over, so if the dialog returns none, the next one starts
    // without it.
    const FileDialogRequest request{"Bank Loader", userSettings.folder(Folder::Sample), "*.wav;*.aif;*.aiff",
                                    std::exchange(lastSamplePath, "")};
    dialogs.fileOpenDialog(request, [this](const std::string& path) {
        lastSamplePath = path;
        if (isReadableFile(path))
            chooseSample(path);
    });
}

void APlugin::chooseSample(const std::string& path) {
    constexpr float kChosen = 0.9f;
    const SampleName name = SampleName::storedIn(params()).changedTo(path, userSettings.folder(Folder::Sample));
    // Past `setParameter`, which would have the audio thread read the file.
    name.store([this](Param param, float value) {
        parameters.set(param, value);
        // Writing past `setParameter` does not change who must hear of the edit, so it is reported
        // here.
        reportEdit(indexOf(param), value);
    });
    parameters.set(Param::SampleChosen, kChosen);
    // Must follow the writes above, because the name is read from the parameters.
    userSample.offerNamedSample();
    flagsForEditor.refreshAllControls.raise();
}

std::string APlugin::getSampleNameText() const {
    return SampleName::storedIn(params()).displayText();
}

} // namespace velmora
