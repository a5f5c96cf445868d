/*
 * Drives text, question, message and file dialogs through simulated keys and clicks, at scales 1
 * and 1.5. The `keep` handler appends what a dialog reports to `answers`, so an empty list shows
 * that nothing was reported. `FileBrowsing` adds a temporary folder with known files, whose
 * entries the tests address by row.
 */
#include "gui/scaled_frame.h"
#include "platform/gui/modal/file_dialog.h"
#include "platform/gui/modal/message_dialog.h"
#include "platform/gui/modal/text_dialog.h"
#include "platform/os/files.h"
#include "support/temporary_folder.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Dialog : test::ScaledFrame {
    void askForText(std::string text) {
        frame.dialogs().textInputDialog("Enter Value", "Filter Frequency", text, keep);
    }

    std::vector<std::string> answers;
    Dialogs::TextHandler keep = [this](const std::string& answer) { answers.push_back(answer); };
};
INSTANTIATE_TEST_SUITE_P(BothSizes, Dialog, testing::Values(1.0f, 1.5f));

TEST_P(Dialog, TextIsEditedByWholeCharacters) {
    askForText("1250 Hz");
    test::screenshot(frame, "text-dialog");
    // Replaces the preset text with seven characters, two of which take two bytes each in UTF-8.
    user.type("Gr\u00FC\u00DFe 2");
    // Three steps left put the cursor behind the ß, which Backspace removes; Home and Delete drop
    // the G, and Right passes the r: `r|üe 2`.
    for (const Key key : {Key::Left, Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Right})
        user.press(key);
    user.type("-");
    frame.keyDown({.key = Key::End});
    // Selects the final 2, so that the 3 replaces it.
    frame.keyDown({.key = Key::Left, .shift = true});
    user.type("3");
    EXPECT_TRUE(test::repaintsCompletely(frame));
    user.clickButton("OK");
    EXPECT_THAT(answers, ElementsAre("r-\u00FCe 3"));
}

TEST_P(Dialog, TextEndsAt511Characters) {
    askForText("");
    user.enter(std::string(600, 'x'));
    EXPECT_THAT(answers, ElementsAre(std::string(511, 'x')));
}

TEST_P(Dialog, NoWayOfCancellingAnswers) {
    const std::function<void()> ways[] = {[&] { user.press(Key::Escape); }, [&] { user.clickButton("Cancel"); },
                                          [&] { frame.cancelInteraction(); }};
    for (const auto& cancel : ways) {
        askForText("440");
        // Paints the dialog first, so that the comparison below shows that closing it restores the
        // pixels beneath.
        frame.idle();
        cancel();
        frame.idle();
        EXPECT_TRUE(frame.pixels() == background);
    }
    EXPECT_THAT(answers, IsEmpty());
}

TEST_P(Dialog, AQuestionDefaultsToNo) {
    const auto ask = [&] {
        frame.dialogs().askYesNo("Loading a bank drops the changes that you made to this one. Go on?",
                                 [&] { keep("yes"); });
    };
    ask();
    test::screenshot(frame, "question");
    user.press(Key::Enter);
    EXPECT_THAT(answers, IsEmpty());
    ask();
    user.clickButton("Yes");
    EXPECT_THAT(answers, ElementsAre("yes"));
}

TEST_P(Dialog, TheLongestMessageKeepsItsButtonInTheWindow) {
    // 3000 letters without a space offer no place to break the line, yet the button has to stay
    // within reach.
    frame.dialogs().showMessage("Problem finding file\n\n" + std::string(3000, 'w'));
    test::screenshot(frame, "message");
    EXPECT_LT(user.sees<MessageDialog>()->buttonRect(0).bottom, frame.getViewSize().bottom);
    user.clickButton("OK");
    EXPECT_FALSE(frame.dialogs().modalDialogOpen());
}

struct FileBrowsing : Dialog {
    FileBrowsing() {
        std::filesystem::create_directory(folder / "pads");
        // `notes.txt` matches no pattern and `.hidden.wav` is hidden, so neither is listed;
        // `A.AIF` matches despite its capitals.
        for (const char* name : {"b.wav", "A.AIF", "notes.txt", ".hidden.wav", "pads/warm.wav"})
            replaceFile(folder / name, "");
    }

    const FileDialog& dialog() const { return *user.sees<FileDialog>(); }
    CPoint row(int index) const { return dialog().getList().rowRect(index).centre(); }

    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const FolderEntry& entry : dialog().getList().getEntries())
            names.push_back(entry.name);
        return names;
    }

    test::TemporaryFolder folder;
    // Uses `folder`, which therefore has to be declared first.
    FileDialogRequest request{"Load Sample", folder.path() + '/', "*.wav;*.aif", ""};
};
INSTANTIATE_TEST_SUITE_P(BothSizes, FileBrowsing, testing::Values(1.0f, 1.5f));

TEST_P(FileBrowsing, ListsFoldersThenMatchingFilesAndFollowsDoubleClicks) {
    frame.dialogs().fileOpenDialog(request, keep);
    EXPECT_THAT(listed(), ElementsAre("..", "pads", "A.AIF", "b.wav"));
    EXPECT_EQ(dialog().getName(), "");
    // Row 1 is `pads`, and row 0 inside it leads back up. Later, row 1 inside `pads` is
    // `warm.wav`.
    user.doubleClick(row(1));
    user.doubleClick(row(0));
    EXPECT_EQ(dialog().getFolder(), folder.path());
    user.doubleClick(row(1));
    user.doubleClick(row(1));
    EXPECT_THAT(answers, ElementsAre(folder / "pads/warm.wav"));
}

TEST_P(FileBrowsing, OpensOnlyWhatExists) {
    frame.dialogs().fileOpenDialog(request, keep);
    // A missing file, a file in a missing folder, and a path that exists but isn't a regular file.
    for (const char* name : {"missing", "nowhere/b.wav", "/dev/null"}) {
        user.enter(name);
        EXPECT_NE(dialog().getComplaint(), "") << name;
    }
    user.enter("pads");
    // Counts from `pads`, which the line before opened, and gains its extension from the pattern.
    user.enter("../b");
    EXPECT_THAT(answers, ElementsAre(folder / "b.wav"));
}

TEST_P(FileBrowsing, StartsAtTheInitialFileElseSomewhereThatExists) {
    // The folder of the initial file is used, as the given one doesn't exist.
    frame.dialogs().fileOpenDialog({"", "/no/such/folder", "*.wav", folder / "pads/warm.wav"}, keep);
    EXPECT_THAT(listed(), ElementsAre("..", "warm.wav"));
    user.clickButton("Open");
    EXPECT_THAT(answers, ElementsAre(folder / "pads/warm.wav"));

    frame.dialogs().fileOpenDialog({"", "/no/such/folder", "*.wav", ""}, keep);
    EXPECT_TRUE(std::filesystem::is_directory(dialog().getFolder()));
    EXPECT_EQ(dialog().getComplaint(), "");
}

TEST_P(FileBrowsing, SavingAddsTheExtensionAndAsksBeforeOverwriting) {
    // The `.5` must not pass for an extension: the result ends in `1.5.wav`.
    request.initialFile = "Take 1.5";
    frame.dialogs().fileSaveDialog(request, keep);
    user.doubleClick(row(1));
    user.clickButton("Save");
    EXPECT_THAT(answers, ElementsAre(folder / "pads/Take 1.5.wav"));

    answers.clear();
    frame.dialogs().fileSaveDialog(request, keep);
    user.enter("b");
    test::screenshot(frame, "overwrite");
    // No returns to the dialog with the name still in place, so Save can ask again.
    user.clickButton("No");
    EXPECT_THAT(answers, IsEmpty());
    user.clickButton("Save");
    user.clickButton("Yes");
    EXPECT_THAT(answers, ElementsAre(folder / "b.wav"));
    EXPECT_FALSE(frame.dialogs().modalDialogOpen());
}

TEST_P(FileBrowsing, ScrollsByWheelBarAndKeys) {
    // Fifty files bring the list to 54 rows, with `kick 10` at index 4.
    for (int number = 10; number < 60; ++number)
        replaceFile(folder / ("kick " + std::to_string(number) + ".wav"), "");
    frame.dialogs().fileOpenDialog(request, keep);
    // Kept as a point, because `row(0)` moves away as the list scrolls.
    const CPoint firstRow = row(0);
    const CPoint bar{dialog().getList().rowRect(0).right + scaled(7), firstRow.y};
    user.click(row(3));
    test::screenshot(frame, "file-dialog");

    // Two notches move six rows: index 6 is `kick 12`.
    user.wheel(firstRow, -2);
    user.click(firstRow);
    EXPECT_EQ(dialog().getName(), "kick 12.wav");
    // Drags far past the end. `kick 46` at index 40 is then on top, which leaves 14 rows in view.
    user.drag(bar, {0, 2000});
    user.click(firstRow);
    EXPECT_EQ(dialog().getName(), "kick 46.wav");
    // One page is those 14 rows: 40 - 14 = 26, which is `kick 32`.
    user.press(Key::PageUp);
    EXPECT_EQ(dialog().getName(), "kick 32.wav");
    EXPECT_EQ(row(26), firstRow);
    EXPECT_TRUE(test::repaintsCompletely(frame));
}

} // namespace
} // namespace velmora
