#include "scripted_user_interface.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>

#include "scripted_form_runner.h"

namespace kelvo::platform {
namespace {

using Type = Question::Type;

TEST(ScriptedUserInterface, AnswersInOrderAndRecordsEveryQuestion) {
    ScriptedUserInterface ui;
    FontSpec chosen;
    chosen.family = "Serif";
    ui.answerMessage(Button::No);
    ui.answerOpen("/icons/a.ico");
    // An empty answer is the user cancelling the dialog; it still takes its place in the queue.
    ui.answerSave(std::nullopt);
    ui.answerFont(chosen);

    EXPECT_EQ(ui.message(MessageKind::Confirm, "Save changes?", Button::Yes | Button::No),
              Button::No);
    EXPECT_EQ(ui.openFileName({"", "Icons (ico)|*.ico", ""}), "/icons/a.ico");
    EXPECT_EQ(ui.saveFileName({"Save As", "Icons (ico)|*.ico", "b.ico"}), std::nullopt);
    EXPECT_EQ(ui.chooseFont(FontSpec{}), chosen);

    ASSERT_EQ(ui.questions().size(), 4u);
    const Question& box = ui.questions()[0];
    EXPECT_EQ(box.type, Type::Message);
    EXPECT_EQ(box.kind, MessageKind::Confirm);
    // The call passes no title; it follows from the kind of message.
    EXPECT_EQ(box.title, "Confirm");
    EXPECT_EQ(box.text, "Save changes?");
    EXPECT_EQ(box.buttons, Button::Yes | Button::No);
    EXPECT_EQ(ui.questions()[1].type, Type::OpenFile);
    EXPECT_EQ(ui.questions()[1].request.filter, "Icons (ico)|*.ico");
    EXPECT_EQ(ui.questions()[2].title, "Save As");
    EXPECT_EQ(ui.questions()[2].request.fileName, "b.ico");
    EXPECT_EQ(ui.lastQuestion().type, Type::Font);
    EXPECT_EQ(ui.lastQuestion().font, FontSpec{});
    EXPECT_EQ(ui.pendingAnswers(), 0u);

    ui.clearQuestions();
    EXPECT_TRUE(ui.questions().empty());
}

TEST(ScriptedUserInterface, AnUnexpectedQuestionFailsTheTest) {
    ScriptedUserInterface ui;
    Button pressed = Button::None;
    // The second argument is text the failure must contain, here the title and message, so that a
    // failing test shows which question was not expected.
    EXPECT_NONFATAL_FAILURE(
        pressed = ui.message(MessageKind::Error, "Disk full", unsigned(Button::Ok)),
        "\"Error\": \"Disk full\"");
    // Cancel comes back although the box offers just Ok: the code under test gets an answer and
    // can run on. The question is recorded all the same.
    EXPECT_EQ(pressed, Button::Cancel);
    EXPECT_EQ(ui.questions().size(), 1u);
}

TEST(ScriptedUserInterface, AnAnswerOfAnotherKindFailsAndStaysQueued) {
    ScriptedUserInterface ui;
    ui.answerOpen("a.ico");
    // Starts with a value, so the empty result below must come from the call.
    std::optional<std::string> name = "unset";
    EXPECT_NONFATAL_FAILURE(name = ui.saveFileName({"Save As", "", ""}), "open dialog");
    EXPECT_EQ(name, std::nullopt);
    // The wrong question must not use up the answer, so the right one can still take it next.
    EXPECT_EQ(ui.pendingAnswers(), 1u);
    EXPECT_EQ(ui.openFileName({"", "", ""}), "a.ico");
}

TEST(ScriptedUserInterface, AnAnswerNobodyAskedForFails) {
    // The object lives inside the block, so its destruction, where the leftover answer is
    // reported, happens while the failure is being caught.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUserInterface ui;
            ui.answerMessage(Button::Ok);
        },
        "never asked for");
}

TEST(ScriptedUserInterface, AButtonTheBoxDoesNotOfferFails) {
    ScriptedUserInterface ui;
    ui.answerMessage(Button::Yes);
    EXPECT_NONFATAL_FAILURE(ui.message(MessageKind::Information, "Done", unsigned(Button::Ok)),
                            "no button Yes");
}

TEST(ScriptedUserInterface, FormsTakeTheirAnswerFromTheSameQueue) {
    ScriptedUserInterface ui;
    // Built on the same `ui`, so forms take from its queue and appear among its questions.
    ScriptedFormRunner forms(ui);
    QDialog dialog;
    dialog.setWindowTitle("New");
    ui.answerMessage(Button::Ok);
    // The function acts on the dialog as a user would, and the number it returns becomes the
    // result of exec.
    ui.answerForm([](QDialog& form) {
        form.setObjectName("filled");
        return int(QDialog::Accepted);
    });

    EXPECT_EQ(ui.message(MessageKind::Warning, "First", unsigned(Button::Ok)), Button::Ok);
    EXPECT_EQ(forms.exec(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.objectName(), "filled");
    EXPECT_EQ(ui.lastQuestion().type, Type::Form);
    EXPECT_EQ(ui.lastQuestion().title, "New");

    int result = QDialog::Accepted;
    // The queue is empty by now, so the form fails the test by its window title and counts as
    // rejected.
    EXPECT_NONFATAL_FAILURE(result = forms.exec(dialog), "\"New\"");
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(MemoryClipboard, HoldsWhatWasSetUntilCleared) {
    ScriptedUserInterface ui;
    EXPECT_FALSE(ui.clipboard().hasBitmap());
    EXPECT_EQ(ui.clipboard().picture(100).bitmap, std::nullopt);
    raster::Bitmap picture(3, 2, 24);
    picture.setPixel(1, 1, raster::rgb(1, 2, 3));
    ui.clipboard().setBitmap(picture);
    EXPECT_TRUE(ui.clipboard().hasBitmap());
    EXPECT_EQ(ui.clipboard().picture(100).bitmap, picture);
    // memoryClipboard reaches the same clipboard as clipboard() and adds clear for the tests.
    ui.memoryClipboard().clear();
    EXPECT_FALSE(ui.clipboard().hasBitmap());
}

}  // namespace
}  // namespace kelvo::platform
