// Passwords in connection strings, in the spellings the grammar allows.
#include <gtest/gtest.h>

#include "plat/secrets.h"

namespace {

// The mask has a fixed width, so it does not show the length of the password, and an empty
// password is masked as well.
TEST(Secrets, ConnectionPasswordsAreMaskedInEverySpelling) {
    struct Case {
        const char* given;
        const char* masked;
    };
    // Blanks around the key and after '=' survive, while quotes or braces around a value vanish
    // with it. Inside braces ';' is plain text and "}}" stands for one brace, so {se;c}}retC1} is
    // a single value. An unclosed brace runs to the end and takes UID=ann along. A key counts only
    // as a whole word in key position: OLDPWD and the PWD= inside the UID value stay.
    const Case cases[] = {
        {"DSN=x;PWD=SecretA1", "DSN=x;PWD=********"},
        {"DSN=x; PWD = SecretB3", "DSN=x; PWD = ********"},
        {"DSN=x;\tPWD=SecretB4", "DSN=x;\tPWD=********"},
        {"DSN=x;PWD=\t SecretB5 ;UID=ann", "DSN=x;PWD=\t ********;UID=ann"},
        {"DSN=x;PWD=\"SecretF1\"", "DSN=x;PWD=********"},
        {"DSN=x;PWD=\"Sec;retF2\";UID=ann", "DSN=x;PWD=********;UID=ann"},
        {"DSN=x;pwd={se;c}}retC1};UID=ann", "DSN=x;pwd=********;UID=ann"},
        {"DSN=x;PWD={unclosed;UID=ann", "DSN=x;PWD=********"},
        {"Password=SecretD1;DSN=x", "Password=********;DSN=x"},
        {"DSN=x;PassWord =SecretD2", "DSN=x;PassWord =********"},
        {"\"DSN=x;PWD=SecretE1\"", "\"DSN=x;PWD=********\""},
        {"\"DSN=x;PWD={se;cretE2};UID=ann\"", "\"DSN=x;PWD=********;UID=ann\""},
        {"DSN=x;PWD=a;UID=b;PWD=c", "DSN=x;PWD=********;UID=b;PWD=********"},
        {"connect to DSN=x;PWD=SecretG1", "connect to DSN=x;PWD=********"},
        {"login with PWD=SecretG2", "login with PWD=********"},
        {"DSN=x;PWD=", "DSN=x;PWD=********"},
        // values and other keys stay
        {"DSN=x;UID=PWD=", "DSN=x;UID=PWD="},
        {"DSN=x;OLDPWD=keep", "DSN=x;OLDPWD=keep"},
        {"DSN=PWD;UID=ann", "DSN=PWD;UID=ann"},
        {"PWD", "PWD"},
        {"", ""},
        {";;", ";;"},
    };
    // The input is printed on failure, which is harmless only as long as the table holds made-up
    // passwords.
    for (const Case& c : cases) EXPECT_EQ(plat::MaskConnectionPasswords(c.given), c.masked) << c.given;
    // Left out instead of masked: the key stays with an empty value.
    EXPECT_EQ(plat::MaskConnectionPasswords("DSN=x;PWD=SecretK1;UID=ann", ""), "DSN=x;PWD=;UID=ann");
}

}  // namespace
