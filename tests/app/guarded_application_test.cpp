/*
 * Checks that an exception thrown in a button's click handler ends in one error box and leaves the
 * program able to take the next click. Each case supplies the throw and the text expected. main
 * creates the application object the cases share, and each test lends it a scripted interface for
 * its own duration.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "app/guarded_application.h"
#include "scripted_user_interface.h"

namespace kelvo::testing {
namespace {

using platform::Button;
using platform::MessageKind;

// The cast is valid only because main below makes the application a GuardedApplication.
ui::GuardedApplication& application() {
    return static_cast<ui::GuardedApplication&>(*QCoreApplication::instance());
}

struct FailureCase {
    const char* name;
    std::function<void()> fail;
    const char* shown;
};
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class GuardedApplicationTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(GuardedApplicationTest, AFailureInAClickedCommandIsShownAndTheProgramGoesOn) {
    platform::ScriptedUserInterface ui;
    application().reportErrorsTo(&ui);
    QPushButton button("Save &As");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        // Only the first click throws; the second shows that the button still reaches its handler.
        ++clicks;
        if (clicks == 1)
            GetParam().fail();
    });
    button.show();
    ui.answerMessage(Button::Ok);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, GetParam().shown);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    // ui is local to the test, so the application must drop its pointer before ui is destroyed.
    application().reportErrorsTo(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, GuardedApplicationTest,
    ::testing::Values(
        FailureCase{
            "LogicError",
            [] { throw std::logic_error("the document's bitmaps do not match its format"); },
            "The command stopped on an unexpected error: the document's bitmaps do not "
            "match its format"},
        FailureCase{"NotAnException", [] { throw 42; },
                    "The command stopped on an unexpected error."}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kelvo::testing

// The application object is what is tested, so this suite starts its own.
int main(int argc, char** argv) {
    // Runs without a display unless a platform was already chosen. It must come before the
    // application is constructed, which is when Qt loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kelvo::ui::GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
