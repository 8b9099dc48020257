/*
 * Plays the user for code under test: every dialog the program would open becomes a lookup in a
 * queue of prepared answers. A test first queues answers with the answer... methods; the program's
 * later calls each build a Question and pass it to ask(), which records it and hands over the
 * front answer if the types match. Mismatches and leftovers become GoogleTest failures, and the
 * caller then gets a cancel-like result so that the program can carry on. Order matters across all
 * kinds of dialog, since they share one queue.
 */
#include "scripted_user_interface.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace kelvo::platform {

// ADD_FAILURE records a failure without throwing or returning early, so it can be used in a
// destructor. The object has to die while its test is still running for the failure to count
// against that test.
ScriptedUserInterface::~ScriptedUserInterface() {
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " scripted answers were never asked for";
}

namespace {

const char* typeName(Question::Type type) {
    switch (type) {
        case Question::Type::Message:
            return "message box";
        case Question::Type::OpenFile:
            return "open dialog";
        case Question::Type::OpenFiles:
            return "open files dialog";
        case Question::Type::Folder:
            return "folder dialog";
        case Question::Type::SaveFile:
            return "save dialog";
        case Question::Type::Font:
            return "font dialog";
        case Question::Type::Colour:
            return "colour dialog";
        case Question::Type::Form:
            return "form";
    }
    // Reached only by a value outside the enumerators. With no default label in the switch,
    // compilers can warn when a new Type is not handled.
    return "question";
}

Question questionOf(Question::Type type, std::string title) {
    Question question;
    question.type = type;
    question.title = std::move(title);
    return question;
}

}  // namespace

void ScriptedUserInterface::answerMessage(Button button, std::function<void()> whileShown) {
    Answer answer{Question::Type::Message};
    answer.button = button;
    answer.whileShown = std::move(whileShown);
    answers_.push_back(std::move(answer));
}

// An empty optional still takes a place in the queue: it scripts a dialog that ends without a
// file, which is not a failure.
void ScriptedUserInterface::answerOpen(std::optional<std::string> fileName) {
    Answer answer{Question::Type::OpenFile};
    answer.fileName = std::move(fileName);
    answers_.push_back(std::move(answer));
}

void ScriptedUserInterface::answerSave(std::optional<std::string> fileName) {
    Answer answer{Question::Type::SaveFile};
    answer.fileName = std::move(fileName);
    answers_.push_back(std::move(answer));
}

void ScriptedUserInterface::answerOpenFiles(std::vector<std::string> fileNames) {
    Answer answer{Question::Type::OpenFiles};
    answer.fileNames = std::move(fileNames);
    answers_.push_back(std::move(answer));
}

// The folder travels in fileName, where chooseFolder() looks for it.
void ScriptedUserInterface::answerFolder(std::optional<std::string> folder) {
    Answer answer{Question::Type::Folder};
    answer.fileName = std::move(folder);
    answers_.push_back(std::move(answer));
}

void ScriptedUserInterface::answerColour(std::optional<raster::Argb> colour) {
    Answer answer{Question::Type::Colour};
    answer.colour = colour;
    answers_.push_back(std::move(answer));
}

void ScriptedUserInterface::answerFont(std::optional<FontSpec> font) {
    Answer answer{Question::Type::Font};
    answer.font = std::move(font);
    answers_.push_back(std::move(answer));
}

void ScriptedUserInterface::answerForm(std::function<int(QDialog&)> fill) {
    Answer answer{Question::Type::Form};
    answer.fill = std::move(fill);
    answers_.push_back(std::move(answer));
}

// The reference points into questions_, so the next question or clearQuestions() can invalidate
// it; copy what must outlast them. With nothing asked it refers to none_, which keeps the
// reference valid after the failure.
const Question& ScriptedUserInterface::lastQuestion() const {
    if (questions_.empty()) {
        ADD_FAILURE() << "The program asked nothing";
        return none_;
    }
    return questions_.back();
}

std::optional<ScriptedUserInterface::Answer> ScriptedUserInterface::ask(Question question) {
    // Recorded before the check, so lastQuestion() also shows a question that had no matching
    // answer.
    questions_.push_back(question);
    // A mismatch leaves the queue alone. With Save then Message queued, an OpenFile question
    // fails, and a SaveFile question after it still gets its answer.
    if (answers_.empty() || answers_.front().type != question.type) {
        ADD_FAILURE() << "Unexpected " << typeName(question.type) << " \"" << question.title
                      << "\": \"" << question.text << "\""
                      << (answers_.empty() ? " (no answer left)"
                                           : std::string(" (next answer is for a ") +
                                                 typeName(answers_.front().type) + ")");
        return std::nullopt;
    }
    // Taken off the queue before the caller runs any callback, so a question asked from within
    // whileShown or fill meets the next answer, not this one again.
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

Button ScriptedUserInterface::message(MessageKind kind, const std::string& text, Buttons buttons) {
    Question question = questionOf(Question::Type::Message, messageTitle(kind));
    question.kind = kind;
    question.text = text;
    question.buttons = buttons;
    auto answer = ask(std::move(question));
    // Cancel comes back here even if the box did not offer it.
    if (!answer)
        return Button::Cancel;
    if (answer->whileShown)
        answer->whileShown();
    // Buttons is a bit set: if it held 2 and 4, an answer of 1 would give 6 & 1 = 0 and fail. The
    // answer is used up by then and whileShown has already run.
    if ((buttons & unsigned(answer->button)) == 0) {
        ADD_FAILURE() << "The box \"" << text << "\" has no button " << buttonText(answer->button);
        return Button::Cancel;
    }
    return answer->button;
}

std::optional<std::string> ScriptedUserInterface::openFileName(const FileDialogRequest& request) {
    Question question = questionOf(Question::Type::OpenFile, request.title);
    question.request = request;
    auto answer = ask(std::move(question));
    // A missing answer and a scripted empty one both return nullopt, but only the missing one has
    // recorded a failure in ask().
    return answer ? answer->fileName : std::nullopt;
}

std::optional<std::string> ScriptedUserInterface::saveFileName(const FileDialogRequest& request) {
    Question question = questionOf(Question::Type::SaveFile, request.title);
    question.request = request;
    auto answer = ask(std::move(question));
    return answer ? answer->fileName : std::nullopt;
}

std::vector<std::string> ScriptedUserInterface::openFileNames(const FileDialogRequest& request) {
    Question question = questionOf(Question::Type::OpenFiles, request.title);
    question.request = request;
    auto answer = ask(std::move(question));
    return answer ? answer->fileNames : std::vector<std::string>{};
}

std::optional<std::string> ScriptedUserInterface::chooseFolder(const FileDialogRequest& request) {
    Question question = questionOf(Question::Type::Folder, request.title);
    question.request = request;
    auto answer = ask(std::move(question));
    return answer ? answer->fileName : std::nullopt;
}

std::optional<FontSpec> ScriptedUserInterface::chooseFont(const FontSpec& current) {
    Question question = questionOf(Question::Type::Font, "");
    question.font = current;
    auto answer = ask(std::move(question));
    return answer ? answer->font : std::nullopt;
}

std::optional<raster::Argb> ScriptedUserInterface::chooseColour(const ColourRequest& request) {
    Question question = questionOf(Question::Type::Colour, "Color");
    question.colour = request;
    auto answer = ask(std::move(question));
    return answer ? answer->colour : std::nullopt;
}

int ScriptedUserInterface::runForm(QDialog& dialog) {
    auto answer = ask(questionOf(Question::Type::Form, dialog.windowTitle().toStdString()));
    if (!answer)
        return QDialog::Rejected;
    // The dialog is not executed here; fill works on it directly and its return value is passed on
    // unchecked. An empty function counts as a rejected form.
    return answer->fill ? answer->fill(dialog) : QDialog::Rejected;
}

}  // namespace kelvo::platform
