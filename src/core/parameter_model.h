#pragma once

#include "core/program_bank.h"
#include "params/editor_flags.h"
#include "params/param_values.h"

namespace velmora {

/// The current program's values, with the earlier states of them that the user can return to. Every change also goes
/// into the current record. Any thread may use it; nothing here locks or allocates. All values are in 0..1.
class ParameterModel {
public:
    ParameterModel(ProgramBank& bank, EditorFlags& editorFlags);

    const ParamValues& values() const { return paramValues; }

    /// The value last passed to `set`.
    float edited(Param param) const { return editedValues[param]; }

    /// The value last passed to `set` or `setGenerated`.
    float generated(Param param) const { return generatedValues[param]; }

    /// An edit: snaps switches, keeps the modified flag and tells the editor.
    void set(Param param, float value);

    /// A generator's result, stored as it is. The last edit is remembered, and the editor is not told.
    void setGenerated(Param param, float value);

    /// An edit of the value that the current record carries after the parameters. Nothing loads it, so anything
    /// but 0 modifies the program.
    void setCarriedValue(float value);

    /// Starts afresh from a newly selected program.
    void load(const ProgramValues& loaded);

    /// Puts back a program's sound, but leaves the edits to be recalled.
    void reload(const ProgramValues& loaded);

    // These three write `record` in place of the current one.
    void recallOriginal(ProgramRecord& record);
    void recallGenerated(ProgramRecord& record);
    void resetToDefaults(ProgramRecord& record);

    bool isModified() const { return presetModified; }
    void markModified() { presetModified = true; }

    float defaultValue(Param param) const { return defaultValues[param]; }
    void setDefaultValue(Param param, float value) { defaultValues[param] = value; }

    void setSnapshotMode(SnapshotMode mode);

private:
    void store(Param param, float value, ProgramRecord& record);
    void noteChange(Param param, float value);
    void recall(const SharedValues& from, ProgramRecord& record);
    void commitSnapshot();

    ProgramBank& bank;
    EditorFlags& editorFlags;

    ParamValues paramValues;
    SharedValues editedValues;
    SharedValues generatedValues;
    SharedValues originalValues; // as loaded
    SharedValues lastSetValues;
    SharedValues defaultValues;
    Relaxed<float> lastSetCarriedValue = 0;
    Relaxed<bool> presetModified = false;
    Relaxed<bool> everFrozen = false;
};

} // namespace velmora
