#include "ModalDriver.h"

#include "ui/window/Application.h"
#include "ui/window/CallbackGuard.h"

#include <gtest/gtest.h>

namespace {

// What a failing callback shows before the process ends (TDisplayFormWineTest sees the end):
// the exception's text under the program's title, with the error icon.
TEST(CallbackGuard, ShowsTheErrorUnderTheProgramsTitle) {
    ModalDriver::MessageBoxInfo seen;
    ModalDriver::Expectation box = ModalDriver::AnswerMessageBox(Application::GetTitle(), seen);
    CallbackGuard::ShowError("Out of memory.");
    ASSERT_TRUE(box.Ran());
    EXPECT_EQ(seen.Text, "Out of memory.");
    EXPECT_TRUE(seen.ErrorIcon);
}

} // namespace
