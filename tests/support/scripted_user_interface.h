#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "memory_clipboard.h"
#include "platform/qt/qt_text_rasteriser.h"
#include "platform/user_interface.h"

class QDialog;

namespace kelvo::platform {

// One thing the program asked the user.
struct Question {
    enum class Type { Message, OpenFile, OpenFiles, Folder, SaveFile, Font, Colour, Form };
    Type type = Type::Message;
    MessageKind kind = MessageKind::Information;
    std::string title;  // the box's title, the dialog's or the form's caption
    std::string text;
    Buttons buttons = 0;
    FileDialogRequest request;
    FontSpec font;         // the font a font dialog started with
    ColourRequest colour;  // what a colour dialog started with and offered
};

// Answers the program's questions from a script the test writes beforehand, in order, and
// records every question. A question the script does not expect fails the test.
class ScriptedUserInterface final : public UserInterface {
  public:
    // An answer left unused means a question the test expected never came.
    ~ScriptedUserInterface() override;

    // `whileShown` runs as the box is shown, to look at what the user sees behind it.
    void answerMessage(Button button, std::function<void()> whileShown = {});
    void answerOpen(std::optional<std::string> fileName);
    void answerSave(std::optional<std::string> fileName);
    void answerOpenFiles(std::vector<std::string> fileNames);
    void answerFolder(std::optional<std::string> folder);
    void answerFont(std::optional<FontSpec> font);
    void answerColour(std::optional<raster::Argb> colour);
    // The function may set the form's controls; it returns QDialog::Accepted or Rejected.
    void answerForm(std::function<int(QDialog&)> fill);

    const std::vector<Question>& questions() const { return questions_; }
    const Question& lastQuestion() const;
    void clearQuestions() { questions_.clear(); }
    std::size_t pendingAnswers() const { return answers_.size(); }

    Button message(MessageKind kind, const std::string& text, Buttons buttons) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    std::vector<std::string> openFileNames(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFolder(const FileDialogRequest& request) override;
    std::optional<FontSpec> chooseFont(const FontSpec& current) override;
    std::optional<raster::Argb> chooseColour(const ColourRequest& request) override;
    Clipboard& clipboard() override { return clipboard_; }
    TextRasteriser& textRasteriser() override { return rasteriser_; }
    MemoryClipboard& memoryClipboard() { return clipboard_; }

    // Used by ScriptedFormRunner.
    int runForm(QDialog& dialog);

  private:
    struct Answer {
        explicit Answer(Question::Type t) : type(t) {}
        Question::Type type;
        Button button = Button::None;
        std::optional<std::string> fileName;
        std::vector<std::string> fileNames;
        std::optional<FontSpec> font;
        std::optional<raster::Argb> colour;
        std::function<int(QDialog&)> fill;
        std::function<void()> whileShown;
    };

    // Records the question and takes the next answer if it is of the question's type.
    std::optional<Answer> ask(Question question);

    std::vector<Question> questions_;
    std::deque<Answer> answers_;
    Question none_;
    MemoryClipboard clipboard_;
    QtTextRasteriser rasteriser_;
};

}  // namespace kelvo::platform
