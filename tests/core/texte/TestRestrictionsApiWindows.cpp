/*
 * Checks that the global restriction record is filled by the first call only: a value changed
 * afterwards survives a second call.
 */
#include "core/texte/RestrictionsApiWindows.h"

#include <gtest/gtest.h>

TEST(RestrictionsApiWindows, RempliUneSeuleFois) {
    DefinirRestrictionsApiWindows();
    const TypeRestrictionsApiWindows &r = RestrictionsApiWindows;
    EXPECT_TRUE(r.Definies);
    EXPECT_FALSE(r.InterdireModeExclusif);
    EXPECT_FALSE(r.UtiliserVersionsTLSDuSysteme);
    EXPECT_FALSE(r.UrlEscapeAnsi);
    EXPECT_TRUE(r.PreferencesLinguistiquesUtilisateur);
    EXPECT_TRUE(r.InformationsComplementairesUserAgent.isEmpty());
    RestrictionsApiWindows.UrlEscapeAnsi = true;
    DefinirRestrictionsApiWindows();
    EXPECT_TRUE(RestrictionsApiWindows.UrlEscapeAnsi);
    // The record is global, so the default goes back for whatever test runs next.
    RestrictionsApiWindows.UrlEscapeAnsi = false;
}
