// The feedback form against a web site of the test's own on 127.0.0.1: the length checks, the
// sender's address, the encoded request, the pause and the report of the reply.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid/settings_file.h"
#include "mainwindow/feedback.h"
#include "platform/ini.h"
#include "platform/qt/controls.h"
#include "platform/qt/events.h"
#include "platform/qt/form.h"
#include "platform/qt/http.h"
#include "tests/support/local_http_server.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpServer;
using Kind = test::ShownBox::Kind;

constexpr std::string_view kPage = "/quillmoor/register/benice.php";
constexpr std::string_view kPrompt = "What is your email address?";
constexpr std::string_view kSentText = "Your message has been sent.";
constexpr std::string_view kProblemText = "There was a problem sending your message.";
// "a@b.c" and "hello", encoded.
constexpr std::string_view kAddress = "a@b.c";
constexpr std::string_view kAddressEncoded = "%61%40%62%2E%63";
constexpr std::string_view kHelloEncoded = "%68%65%6C%6C%6F";

// Target pastes the two values into the query exactly as given and encodes nothing itself, so
// callers pass URLEncode output or the encoded constants above. It puts email_name before
// email_body, the order QueryValues insists on.
std::string Target(std::string_view address, std::string_view body) {
  return std::string(kPage) + "?email_name=" + std::string(address) +
         "&email_body=" + std::string(body);
}

// The two values of a request's query, decoded, when the query holds exactly the two keys.
std::vector<std::string> QueryValues(const std::string& target) {
  // Decode splits the query into ordered key/value pairs. A missing, extra or reordered key gives
  // an empty vector, so the comparison with the expected two values fails as a whole.
  const auto query = LocalHttpServer::Decode(target).query;
  if (query.size() != 2 || query[0].first != "email_name" || query[1].first != "email_body")
    return {};
  return {query[0].second, query[1].second};
}

class FeedbackTest : public ::testing::Test {
 protected:
  // Points Web/Site at the local server's root, which is where the send goes; the "nothing
  // listening" row rewrites this same entry and expects failure. Multi-line lets the text box hold
  // the line breaks that the CR LF cases send.
  FeedbackTest() {
    EXPECT_TRUE(WritePrivateProfileString("Web", "Site", server.Url(""), GetSettingsPath()));
    txtFeedback.SetMultiLine(true);
  }

  // The button goes in with the text box so that its enabled state can be watched during the
  // pause.
  void Send() { cmdSendFeedback_Click({txtFeedback, cmdSendFeedback}, timing); }
  void ReplyTo(const std::string& target, std::string body, int status = 200) {
    server.Reply(target, LocalHttpServer::Response(status, body));
  }
  // An ASSERT in this void helper returns only from the helper, so the calling test goes on to its
  // later checks. Message boxes must be OK-only with the given icon, and input prompts must start
  // empty.
  void ExpectBox(std::size_t index, Kind kind, std::string_view text, std::string_view title,
                 MsgIcon icon = MsgIcon::None) {
    ASSERT_LT(index, dialogs.Shown().size());
    const test::ShownBox& box = dialogs.Shown()[index];
    EXPECT_EQ(box.kind, kind);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    if (kind == Kind::Message) {
      EXPECT_EQ(box.buttons, MsgButtons::OKOnly);
      EXPECT_EQ(box.icon, icon);
    } else {
      EXPECT_EQ(box.defaultText, "");
    }
  }

  // Members are built in this order before the constructor body runs, so the folder and the
  // server's URL already exist when the settings entry is written.
  test::TempProgramFolder folder;
  test::ScriptedDialogs dialogs;
  LocalHttpServer server;
  Form panel{"frameAboutPanel"};
  TextBox txtFeedback{&panel, "txtFeedback"};
  CommandButton cmdSendFeedback{&panel, "cmdSendFeedback"};
  // A 10 ms pause and a 5000 ms timeout keep the ordinary cases quick; later tests lower timeoutMs
  // or lengthen pause.
  FeedbackTiming timing{10ms, 5000};
};

TEST(URLEncodeTest, EncodesEveryCharacterAsItsAnsiCodeInTwoUpperCaseHexDigits) {
  struct Case {
    const char* name;
    std::string text;
    std::string encoded;
  };
  // The inputs are UTF-8. Each expected output holds one code per character of the code page, and
  // the code of a question mark where the page has no such character.
  const std::vector<Case> cases = {
      {"letters too", "hello", "%68%65%6C%6C%6F"},
      {"empty", "", ""},
      {"blank, tab, line break", " \t\r\n", "%20%09%0D%0A"},
      {"characters of a query", "a&b=c?d#e%f+g/", "%61%26%62%3D%63%3F%64%23%65%25%66%2B%67%2F"},
      {"digits", "09", "%30%39"},
      {"one code per character, not per UTF-8 byte", "\xC3\xA9", "%E9"},
      {"the cent sign of the form's heading", "2\xC2\xA2", "%32%A2"},
      {"the last Latin-1 character", "\xC3\xBF", "%FF"},
      {"typographic characters of the code page", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x94",
       "%80%93%97"},
      {"a character the code page lacks is a question mark", "\xE6\x97\xA5", "%3F"},
      {"the NUL character", std::string("\x00", 1), "%00"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(URLEncode(row.text), row.encoded);
    // The whole result may use only %, digits and upper-case A to F, so no character passes
    // through unencoded and no hex digit is lower-case.
    EXPECT_EQ(URLEncode(row.text).find_first_not_of("%0123456789ABCDEF"), std::string::npos);
  }
}

TEST_F(FeedbackTest, OnlyMessagesOfThreeToAThousandCharactersAreSent) {
  struct Case {
    const char* name;
    std::string message;
    bool sent;
    std::string_view refusal;
  };
  // These are 2000 bytes but 1000 characters, and the row expects them to be sent, so the limit
  // counts characters, not bytes.
  std::string thousandAccents;
  for (int i = 0; i < 1000; ++i) thousandAccents += "\xC3\xA9";
  // In the line-break row, 499 + 1 + 500 is 1000 characters as typed. The newline counts as CR LF,
  // which makes 1001, so the message is refused.
  const std::vector<Case> cases = {
      {"2 characters", "ab", false, "Please fill out the feedback before sending."},
      {"empty", "", false, "Please fill out the feedback before sending."},
      {"3 characters", "abc", true, ""},
      {"1000 characters", std::string(1000, 'x'), true, ""},
      {"1001 characters", std::string(1001, 'x'), false,
       "Too much feedback. Please consider sending an email."},
      {"1000 characters of two bytes each", thousandAccents, true, ""},
      {"a line break counts as CR LF", std::string(499, 'x') + "\n" + std::string(500, 'x'), false,
       "Too much feedback. Please consider sending an email."},
      {"a million characters without a blank, kept whole", std::string(1 << 20, 'x'), false,
       "Too much feedback. Please consider sending an email."},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    dialogs.Clear();
    txtFeedback.SetText(row.message);
    // The server keeps requests across rows, so only the growth from this count is checked.
    const std::size_t before = server.Requests().size();
    // A sent message needs two answers, one for the address prompt (empty means cancelled) and one
    // OK for the result box. A refused message shows only the refusal box.
    if (row.sent) {
      dialogs.AnswerInput("").AnswerMessage(MsgResult::OK);
    } else {
      dialogs.AnswerMessage(MsgResult::OK);
    }
    Send();
    EXPECT_EQ(server.Requests().size(), before + (row.sent ? 1 : 0));
    if (!row.sent) {
      ASSERT_EQ(dialogs.Shown().size(), 1u);
      ExpectBox(0, Kind::Message, row.refusal, "Quillmoor", MsgIcon::Exclamation);
      EXPECT_EQ(txtFeedback.Text(), row.message) << "the text stays";
    }
  }
}

TEST_F(FeedbackTest, SendsTheAddressAndTheMessageEncoded) {
  struct Case {
    const char* name;
    std::string answer;
    std::string message;
    std::string target;  // as encoded by URLEncode
    std::vector<std::string> values;
  };
  // The placeholder is encoded with URLEncode itself, so the expected target matches whatever the
  // code sends for kNoSenderAddress. The rows show that an answer without @ is swapped for it,
  // while any answer with @ goes as typed.
  const std::string placeholder = URLEncode(kNoSenderAddress);
  const std::vector<Case> cases = {
      {"an address",
       std::string(kAddress),
       "hello",
       Target(kAddressEncoded, kHelloEncoded),
       {"a@b.c", "hello"}},
      {"a cancelled prompt sends the placeholder",
       "",
       "hello",
       Target(placeholder, kHelloEncoded),
       {std::string(kNoSenderAddress), "hello"}},
      {"a bare name is replaced",
       "bob",
       "hello",
       Target(placeholder, kHelloEncoded),
       {std::string(kNoSenderAddress), "hello"}},
      {"anything with @ goes as typed", "@", "hello", Target("%40", kHelloEncoded), {"@", "hello"}},
      {"two lines carry CR LF",
       std::string(kAddress),
       "ab\ncd",
       Target(kAddressEncoded, "%61%62%0D%0A%63%64"),
       {"a@b.c", "ab\r\ncd"}},
      {"query characters cannot add keys",
       "x@y&email_body=z",
       "a&b=c #1",
       Target("%78%40%79%26%65%6D%61%69%6C%5F%62%6F%64%79%3D%7A", "%61%26%62%3D%63%20%23%31"),
       {"x@y&email_body=z", "a&b=c #1"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    dialogs.Clear();
    // The reply holds lower-case "sent", which is what the delivery check looks for.
    ReplyTo(row.target, "Your message was sent.");
    txtFeedback.SetText(row.message);
    dialogs.AnswerInput(row.answer).AnswerMessage(MsgResult::OK);
    Send();
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(server.Requests().back(), LocalHttpServer::NormalForm(row.target))
        << "the request is the URI as encoded";
    // Decoding the request must give back the original values. In the last row, & and = inside the
    // values are encoded, so the query still holds exactly two keys.
    EXPECT_EQ(QueryValues(server.Requests().back()), row.values);
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    ExpectBox(0, Kind::Input, kPrompt, "Quillmoor");
    ExpectBox(1, Kind::Message, kSentText, "Quillmoor", MsgIcon::Information);
    EXPECT_EQ(txtFeedback.Text(), "") << "a sent message leaves the box";
  }
}

// Only a success status with a body that holds lower-case "sent" counts as delivered. Case, an
// empty body, error status, timeout and refused connections all report a problem.
TEST_F(FeedbackTest, OnlyAReplyContainingSentCountsAsDelivered) {
  struct Case {
    const char* name;
    std::function<void(const std::string& target)> arrange;
    bool delivered;
  };
  const std::vector<Case> cases = {
      {"sent inside a longer text",
       [&](const std::string& t) { ReplyTo(t, "<p>Thanks! Message sent at 12:00</p>"); }, true},
      {"Sent with a capital", [&](const std::string& t) { ReplyTo(t, "Message Sent"); }, false},
      {"an empty reply", [&](const std::string& t) { ReplyTo(t, ""); }, false},
      {"an error status, whatever its page says",
       [&](const std::string& t) { ReplyTo(t, "sent", 500); }, false},
      {"no answer in time", [&](const std::string& t) { server.NeverAnswer(t); }, false},
      {"a reply without end, sent again and again",
       [&](const std::string& t) {
         std::string sent;
         while (sent.size() < 64 * 1024) sent += "sent ";
         // Every chunk contains "sent", yet the row expects failure. A close-delimited reply that
         // runs past kMaxReplyBytes is not taken as delivered.
         server.Stream(t, LocalHttpServer::CloseDelimitedResponse(""), sent, 3 * kMaxReplyBytes);
       },
       false},
      {"nothing listening",
       [&](const std::string&) {
         // This is the last row, so replacing the site setting here leaves the earlier rows'
         // server in place.
         ASSERT_TRUE(WritePrivateProfileString(
             "Web", "Site", "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()),
             GetSettingsPath()));
       },
       false},
  };
  // The 300 ms timeout bounds the wait in the rows that never answer or that stream without end.
  timing.timeoutMs = 300;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    dialogs.Clear();
    row.arrange(Target(kAddressEncoded, kHelloEncoded));
    txtFeedback.SetText("hello");
    dialogs.AnswerInput(std::string(kAddress)).AnswerMessage(MsgResult::OK);
    Send();
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    if (row.delivered) {
      ExpectBox(1, Kind::Message, kSentText, "Quillmoor", MsgIcon::Information);
      EXPECT_EQ(txtFeedback.Text(), "");
    } else {
      ExpectBox(1, Kind::Message, kProblemText, "Error", MsgIcon::Critical);
      EXPECT_EQ(txtFeedback.Text(), "hello") << "kept for another try";
    }
  }
}

TEST_F(FeedbackTest, DuringThePauseTheWindowLivesAndTheMessageIsReadAfterIt) {
  timing.pause = 50ms;
  // The reply is set up for the text written during the pause, not for "hello". A request for it
  // proves that the message is read after the pause.
  ReplyTo(Target(kAddressEncoded, "%62%79%65%21"), "sent");
  txtFeedback.SetText("hello");
  bool buttonEnabled = true;
  bool hourglass = false;
  // A zero-delay timer fires only once Send's pause processes events. It records the button and
  // cursor in the middle of the send and then replaces the text.
  QTimer::singleShot(0, [&] {
    buttonEnabled = cmdSendFeedback.Enabled();
    hourglass = QApplication::overrideCursor() != nullptr &&
                QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    txtFeedback.SetText("bye!");
  });
  dialogs.AnswerInput(std::string(kAddress)).AnswerMessage(MsgResult::OK);
  Send();
  EXPECT_FALSE(buttonEnabled) << "Send cannot start a second send inside the first";
  EXPECT_TRUE(hourglass);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(QueryValues(server.Requests()[0]), (std::vector<std::string>{"a@b.c", "bye!"}));
  // Once Send returns, the button is enabled again and no override cursor is left.
  EXPECT_TRUE(cmdSendFeedback.Enabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back";
}

TEST(PauseTest, ReturnsOnlyAfterMoreThanItsLengthHandlingEvents) {
  struct Case {
    const char* name;
    std::chrono::milliseconds length;
  };
  const std::vector<Case> cases = {{"none", 0ms}, {"a short one", 30ms}, {"negative", -5ms}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    bool handled = false;
    // This is handled only if Pause runs the event loop, even for zero and negative lengths.
    QTimer::singleShot(0, [&] { handled = true; });
    const std::uint32_t start = GetTickCount();
    Pause(row.length);
    // The unsigned 32-bit subtraction stays right even if the tick count wraps between the two
    // reads.
    const std::uint32_t elapsed = GetTickCount() - start;
    // For 30 ms the bound is 29, so at least 30 ms must pass. For -5 ms it is max(-5, 0) - 1 = -1,
    // which any elapsed time beats.
    EXPECT_GT(static_cast<std::int64_t>(elapsed), std::max<std::int64_t>(row.length.count(), 0) - 1)
        << "more than the length has passed on the tick count";
    EXPECT_TRUE(handled) << "events are handled while it waits";
  }
}

}  // namespace
}  // namespace qm
