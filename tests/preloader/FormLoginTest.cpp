/*
 * Drives the sign-in form with clicks and keys, with a callback in the place of the sign-in flow.
 * The form passes what was typed to the callback in the shared configuration, and the answer comes
 * back through processResult. An empty answer shows the connection message when both fields are
 * filled, and marks the password field when that was left blank; an answer with success false is a
 * refusal. A try without an answer stays under way, which lets a test look at the form in between.
 */
#include "preloader/forms/FormLogin.h"
#include "preloader/PreloaderSharedConfig.h"
#include "support/ControlsTest.h"

using namespace vistrel;
using preloader::FormLogin;

namespace {

class FormLoginTest : public ControlsTest {
protected:
    Ref<FormLogin> showForm()
    {
        shared->setLang({{"titleLogin", "Sign in"},
                         {"btnLogin", "Go"},
                         {"inputUsername", "E-mail"},
                         {"inputPassword", "Password"},
                         {"rememberLogin", "Remember me"},
                         {"loginError", "Wrong password"},
                         {"connectionError", "Cannot be reached"}});
        // Uses the form member, which is set only when show returns, so it can answer no try
        // before that. With a password given it just counts, and the test itself has to answer.
        shared->loginClickedCallback = {unowned, [this](const QString&, const QString& password, bool) {
                                            ++tries;
                                            // As the sign-in flow answers a blank password: with nothing.
                                            if (password.isEmpty())
                                                form->processResult({});
                                        }};
        form = show(make<FormLogin>(shared, Callback<void()>()), {100, 100});
        form->setVisible(true);
        form->updateLang();
        form->activate();
        return form;
    }

    Ref<preloader::PreloaderSharedConfig> shared = make<preloader::PreloaderSharedConfig>();
    Ref<FormLogin> form;
    int tries = 0;
};

TEST_F(FormLoginTest, EnterInTheAddressGoesOnToThePasswordAndABlankFieldLosesNothingThatWasTyped)
{
    showForm();
    click(findByText("E-mail"));
    type("ann@school.test");
    click(findByText("Remember me"));
    const auto remember = find<ZdCheckbox>();
    ASSERT_TRUE(remember->selected());

    click(findByText("ann@school.test"));
    key(Keyboard::ENTER);
    // Enter with a blank password only moves the focus; the sign-in callback is not called.
    EXPECT_EQ(tries, 0);
    const auto fields = findAll<ZdInputField>();
    ASSERT_EQ(fields.size(), 2U);
    // The fields are found in the order of the form: 0 is the address, 1 the password.
    EXPECT_EQ(stage->focus(), fields[1]->textField());
    type("secret");
    EXPECT_TRUE(findByText("ann@school.test"));
    EXPECT_TRUE(remember->selected());

    // With the password given, Enter in the address signs in.
    click(findByText("ann@school.test"));
    key(Keyboard::ENTER);
    EXPECT_EQ(tries, 1);
}

TEST_F(FormLoginTest, ASignInWithABlankFieldKeepsWhatWasTypedAndMarksTheBlankField)
{
    showForm();
    click(findByText("E-mail"));
    type("ann@school.test");
    click(findByText("Remember me"));
    const auto button = findByName("login").as<ZdButton>();

    click(button);
    // Unlike Enter in the address, the button does start a try. The callback answers it at once,
    // so the form is already past the answer when click returns.
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(findByText("ann@school.test"));
    EXPECT_TRUE(find<ZdCheckbox>()->selected());
    // The try is over, so the user must be able to press again.
    EXPECT_TRUE(button->buttonEnabled());
    const auto fields = findAll<ZdInputField>();
    ASSERT_EQ(fields.size(), 2U);
    EXPECT_FALSE(fields[0]->showsError());
    EXPECT_TRUE(fields[1]->showsError());
    EXPECT_EQ(stage->focus(), fields[1]->textField());
    saveScreenshot("sign-in-without-password");
}

TEST_F(FormLoginTest, ASignInTryThatRunsSaysNothingOfTheOneBeforeThatFoundNoOne)
{
    showForm();
    click(findByText("E-mail"));
    type("ann@school.test");
    click(findByText("Password"));
    type("secret");
    const auto button = findByName("login").as<ZdButton>();

    click(button);
    // The empty answer ends the first try; until then the button would stay off.
    form->processResult({});
    EXPECT_TRUE(findByText("Cannot be reached"));
    EXPECT_TRUE(button->buttonEnabled());

    // Nothing answers this second try, so the checks below see the form while it waits: the old
    // message gone, the button off.
    click(button);
    EXPECT_EQ(tries, 2);
    EXPECT_FALSE(findByText("Cannot be reached"));
    EXPECT_FALSE(button->buttonEnabled());
    EXPECT_TRUE(findByText("ann@school.test"));
    saveScreenshot("sign-in-try-under-way");

    // A refusal is still shown until the next answer, with the marks on the fields.
    form->processResult({{"success", false}});
    // A third try, again without an answer. The connection message went away at this point, but
    // the refusal stays.
    click(button);
    EXPECT_TRUE(findByText("Wrong password"));
    EXPECT_FALSE(button->buttonEnabled());
}

} // namespace
