/*
 * Tests the Qt dialog provider by calling MsgBox, InputBox and ShowSaveFileDialog while a
 * ModalAnswerer inspects each modal dialog that appears and answers it. It answers by clicking a
 * button, typing, accepting, rejecting or pressing Escape. Each table row makes a fresh answerer
 * with one queued handler, so a dialog that never appears or a second, unexpected one fails that
 * row. The provider must exist during each call, because the last test shows that ScriptedDialogs
 * answers instead once the provider is gone. QtNameFilters is checked on its own, with no dialog.
 */
#include "platform/qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform_services/modal_answerer.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::ModalAnswerer;

// Only the press is sent, synchronously, so the dialog's own Escape handling picks the result as
// it would for a user's key.
void PressEscape(QWidget* dialog) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(dialog, &press);
}

TEST(QtDialogProviderTest, MessageBoxShowsIconButtonsTitleAndTextAndGivesTheAnswer) {
  // The box is answered by clicking this button; NoButton presses Escape instead.
  struct Case {
    const char* name;
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
    // What the box must display, which can differ from text: CR LF pairs show as LF, and an empty
    // title shows the program's name in shownTitle.
    QString shownText;
    QString shownTitle;
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::StandardButton click;
    MsgResult expected;
  };
  const auto yesNo = QMessageBox::Yes | QMessageBox::No;
  const auto yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  // Rows pair each button set with each way out; Escape must give OK for OKOnly, No for YesNo and
  // Cancel for YesNoCancel.
  const std::vector<Case> cases = {
      {"information, OK", "Range saved.", MsgButtons::OKOnly, MsgIcon::Information, "Saved",
       "Range saved.", "Saved", QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok,
       MsgResult::OK},
      {"exclamation, empty title shows the program's name", "Please enter a pot size.",
       MsgButtons::OKOnly, MsgIcon::Exclamation, "", "Please enter a pot size.", "Quillmoor",
       QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, MsgResult::OK},
      {"critical, Escape is OK", "There was a problem sending your message.", MsgButtons::OKOnly,
       MsgIcon::Critical, "Error", "There was a problem sending your message.", "Error",
       QMessageBox::Critical, QMessageBox::Ok, QMessageBox::NoButton, MsgResult::OK},
      {"question Yes/No, CR LF breaks, Yes",
       "Screen shot saved successfully.\r\n\r\nDo you want to open the screen shot now?",
       MsgButtons::YesNo, MsgIcon::Question, "Open Now?",
       "Screen shot saved successfully.\n\nDo you want to open the screen shot now?", "Open Now?",
       QMessageBox::Question, yesNo, QMessageBox::Yes, MsgResult::Yes},
      {"question Yes/No, No", "Delete?", MsgButtons::YesNo, MsgIcon::Question, "t", "Delete?", "t",
       QMessageBox::Question, yesNo, QMessageBox::No, MsgResult::No},
      {"Yes/No, Escape is No", "Delete?", MsgButtons::YesNo, MsgIcon::Question, "t", "Delete?", "t",
       QMessageBox::Question, yesNo, QMessageBox::NoButton, MsgResult::No},
      {"Yes/No/Cancel, Cancel", "Save changes to <b>AA+</b>?", MsgButtons::YesNoCancel,
       MsgIcon::Question, "Unsaved", "Save changes to <b>AA+</b>?", "Unsaved",
       QMessageBox::Question, yesNoCancel, QMessageBox::Cancel, MsgResult::Cancel},
      {"Yes/No/Cancel, No", "Save?", MsgButtons::YesNoCancel, MsgIcon::Question, "t", "Save?", "t",
       QMessageBox::Question, yesNoCancel, QMessageBox::No, MsgResult::No},
      {"Yes/No/Cancel, Escape is Cancel", "Save?", MsgButtons::YesNoCancel, MsgIcon::Question, "t",
       "Save?", "t", QMessageBox::Question, yesNoCancel, QMessageBox::NoButton, MsgResult::Cancel},
      {"no icon, UTF-8 text", "Throw in your 2\xC2\xA2.", MsgButtons::OKOnly, MsgIcon::None, "",
       QString::fromUtf8("Throw in your 2\xC2\xA2."), "Quillmoor", QMessageBox::NoIcon,
       QMessageBox::Ok, QMessageBox::Ok, MsgResult::OK},
  };
  // One provider serves every row; each row's MsgBox goes through it.
  QtDialogProvider provider(false);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Made per row, so its destructor at the end of the iteration fails the row if the handler
    // found no dialog.
    ModalAnswerer answerer;
    // row is captured by reference; the handler runs from the modal loop inside this row's MsgBox
    // call, before the iteration ends.
    answerer.Then([&row](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      // A failed ASSERT returns only from the handler and leaves the box open; the answerer then
      // reports that it stayed open and closes it.
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), row.shownText);
      // Plain text keeps markup such as the bold tags in the YesNoCancel row as literal
      // characters.
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      EXPECT_EQ(box->windowTitle(), row.shownTitle);
      EXPECT_EQ(box->icon(), row.shownIcon);
      EXPECT_EQ(box->standardButtons(), row.shownButtons);
      // The first button of each set is the default: Ok for OKOnly, Yes for both Yes sets.
      const auto first = row.buttons == MsgButtons::OKOnly ? QMessageBox::Ok : QMessageBox::Yes;
      EXPECT_EQ(box->defaultButton(), box->button(first));
      // button(NoButton) would give null, so Escape is pressed instead.
      if (row.click == QMessageBox::NoButton)
        PressEscape(box);
      else
        box->button(row.click)->click();
    });
    EXPECT_EQ(MsgBox(row.text, row.buttons, row.icon, row.title), row.expected);
  }
}

// Cancel rows type text before rejecting, so the empty result shows that typed text is dropped,
// not merely absent.
TEST(QtDialogProviderTest, InputBoxGivesTheTypedTextAndCancelGivesEmpty) {
  enum class Action { TypeAndOk, Ok, Cancel, Escape };
  struct Case {
    const char* name;
    std::string defaultText;
    Action action;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"typed and OK", "", Action::TypeAndOk, "j\xC3\xB6rg@example.com"},
      {"default kept and OK", "me@example.com", Action::Ok, "me@example.com"},
      {"empty and OK", "", Action::Ok, ""},
      {"Cancel after typing", "", Action::Cancel, ""},
      {"Cancel with a default", "me@example.com", Action::Cancel, ""},
      {"Escape", "me@example.com", Action::Escape, ""},
  };
  QtDialogProvider provider(false);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ModalAnswerer answerer;
    answerer.Then([&row](QWidget* dialog) {
      auto* input = qobject_cast<QInputDialog*>(dialog);
      ASSERT_NE(input, nullptr);
      // The empty title argument shows the program's name, and the CR LF in the prompt shows as a
      // single LF.
      EXPECT_EQ(input->windowTitle(), "Quillmoor");
      EXPECT_EQ(input->labelText(), "What is your\nemail address?");
      EXPECT_EQ(input->inputMode(), QInputDialog::TextInput);
      // The default text must already be in the box when it opens.
      EXPECT_EQ(input->textValue().toStdString(), row.defaultText);
      switch (row.action) {
        case Action::TypeAndOk:
          // The expected text holds UTF-8 bytes, so this also checks that they survive the trip
          // through QString.
          input->setTextValue(QString::fromStdString(row.expected));
          input->accept();
          break;
        case Action::Ok: input->accept(); break;
        case Action::Cancel:
          input->setTextValue("typed");
          input->reject();
          break;
        case Action::Escape: PressEscape(input); break;
      }
    });
    // The empty second argument is the title.
    EXPECT_EQ(InputBox("What is your\r\nemail address?", "", row.defaultText), row.expected);
  }
}

// Members are built in declaration order, so folder exists before grids takes its path; the folder
// itself is made in SetUp.
class SaveFileDialogTest : public testing::Test {
 protected:
  test::TempProgramFolder folder;
  const fs::path grids = folder.Path() / "Saved Grids";
  QtDialogProvider provider{false};

  void SetUp() override { fs::create_directory(grids); }

  // Shows the save dialog, checks how it is set up, and chooses name (or cancels when empty).
  std::string SaveAs(const std::string& name) {
    // The filter in bar-separated form, the dialog title and the starting folder.
    const SaveFileRequest request{"24-bit Bitmap | *.bmp", "Save Expected Value Grid",
                                  grids.string()};
    ModalAnswerer answerer;
    answerer.Then([&](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      ASSERT_NE(files, nullptr);
      EXPECT_EQ(files->windowTitle(), "Save Expected Value Grid");
      EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
      // The dialog must open in the requested folder.
      EXPECT_EQ(files->directory().absolutePath().toStdString(), grids.string());
      // The bar-separated filter arrives converted, as QtNameFilters turns it.
      EXPECT_EQ(files->nameFilters(), QStringList{"24-bit Bitmap (*.bmp)"});
      // No default suffix, so a name typed without an extension comes back without one.
      EXPECT_TRUE(files->defaultSuffix().isEmpty());
      if (name.empty()) {
        files->reject();
      } else {
        // Typed into the name box, as a user would; selectFile() leaves a focused box alone.
        auto* nameBox = files->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nameBox, nullptr);
        nameBox->setText(QString::fromStdString(name));
        static_cast<QDialog*>(files)->accept();  // QFileDialog hides its own accept()
      }
    });
    // The answerer goes out of scope only after the dialog has returned, so its check covers this
    // call.
    return ShowSaveFileDialog(request);
  }
};

TEST_F(SaveFileDialogTest, GivesTheChosenPathAsTyped) {
  // The typed name is joined to the dialog's folder.
  EXPECT_EQ(SaveAs("grid.bmp"), (grids / "grid.bmp").string());
  // No extension is added to a name without one.
  EXPECT_EQ(SaveAs("my grid"), (grids / "my grid").string());
}

TEST_F(SaveFileDialogTest, ExistingFileIsChosenWithoutAQuestion) {
  // The temporary stream writes two bytes and closes at the end of the statement, so the file
  // exists before the dialog opens.
  std::ofstream(grids / "old.bmp") << "BM";
  // A question before replacing would be an unexpected dialog and fail the test.
  EXPECT_EQ(SaveAs("old.bmp"), (grids / "old.bmp").string());
}

TEST_F(SaveFileDialogTest, CancelGivesTheEmptyText) {
  // An empty name makes the handler reject, and a cancelled dialog gives the empty string.
  EXPECT_EQ(SaveAs(""), "");
}

// Blanks around the bar are trimmed, and semicolons become spaces. A description that already ends
// in its patterns is kept as is, and a trailing description with no pattern is dropped.
TEST(QtNameFiltersTest, TurnsBarSeparatedPairsIntoQtFilters) {
  struct Case {
    const char* name;
    std::string_view filter;
    QStringList expected;
  };
  const std::vector<Case> cases = {
      {"blanks around the bar", "24-bit Bitmap | *.bmp", {"24-bit Bitmap (*.bmp)"}},
      {"patterns already in the description",
       "Bitmap Files (*.bmp)|*.bmp",
       {"Bitmap Files (*.bmp)"}},
      {"several pairs and a pattern list",
       "Pictures|*.bmp;*.dib|All Files (*.*)|*.*",
       {"Pictures (*.bmp *.dib)", "All Files (*.*)"}},
      {"other text in parentheses", "Bitmap (24-bit)|*.bmp", {"Bitmap (24-bit) (*.bmp)"}},
      {"no description", "|*.txt", {"*.txt"}},
      {"description without a pattern dropped", "Bitmap|*.bmp|Dangling", {"Bitmap (*.bmp)"}},
      {"empty", "", {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(QtNameFilters(row.filter), row.expected);
  }
}

// The script is made first and outlives the provider, so it can answer once the provider's scope
// ends.
TEST(QtDialogProviderTest, InstallsItselfForItsLifetime) {
  test::ScriptedDialogs scripted;
  {
    QtDialogProvider provider(false);
    ModalAnswerer answerer;
    answerer.Then([](QWidget* dialog) {
      qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MsgBox("shown by Qt"), MsgResult::OK);
    // While the provider exists, the script sees nothing.
    EXPECT_TRUE(scripted.Shown().empty());
  }
  // Queues the answer that the script gives to the next message.
  scripted.AnswerMessage(MsgResult::Yes);
  EXPECT_EQ(MsgBox("shown by the script", MsgButtons::YesNo), MsgResult::Yes);
  // ASSERT stops before [0] is read from an empty list.
  ASSERT_EQ(scripted.Shown().size(), 1u);
  EXPECT_EQ(scripted.Shown()[0].text, "shown by the script");
}

}  // namespace
}  // namespace qm
