/*
 * Checks the storage of time labels, the text made for them on reading, and how a base without
 * labels gets its defaults. The defaults are asked of a service whose test double records each
 * requested start time in Demandes, so the tests count requests as well as labels.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/calendrier/NetLibelleHoraire.h"

#include "school/calendrier/LibelleHoraire.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/Locale.h"

#include <gtest/gtest.h>

TEST(NetLibelleHoraire, AllerRetour) {
    TBasesEcole b;
    // An empty table would pass the round trip without testing anything.
    ASSERT_GT(b.Base->XiLibelleHoraire->NombreArticles(), 0);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The time's text is made on reading: noon reads as "12", the separator, "00".
TEST(NetLibelleHoraire, TexteDeLHoraire) {
    TBasesEcole cible(false);
    // Times are fractions of a day, so 0.5 is noon. The record carries no text, which is why
    // StrHoraire has to be built.
    cible.Lire(FichierAncien<TypeNetLibelleHoraire>(QStringLiteral("LIBELLEHORAIRE"),
                                                    {{1, 0, H_Debut, 0.5, true, false}}));
    const uint32_t n = cible.Base->XiLibelleHoraire->NumeroDeIdent(1);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(cible.Base->XiLibelleHoraire->GetArticleExistant(n)->StrHoraire,
              QStringLiteral("12") + ParametresLocale().SeparateurHeure + QStringLiteral("00"));
}

// A base without time labels gets the defaults from 8:00 once; one with a label gets nothing;
// without the service the step says so under the table.
TEST(NetLibelleHoraire, LibellesParDefaut) {
    TBasesEcole vide(false);
    ASSERT_EQ(vide.Base->XiLibelleHoraire->NombreArticles(), 0);
    // Requests recorded while the base was being built must not be counted below.
    vide.InitialisationLibellesHoraires->Demandes.clear();
    vide.Base->TraiterArticlesInitiaux(TXiLibelleHoraire::ClassType(), true);
    EXPECT_TRUE(vide.InitialisationLibellesHoraires->Demandes.isEmpty());
    vide.Base->TraiterArticlesInitiaux(TXiLibelleHoraire::ClassType(), false);
    // 8:00 is 8/24 of a day, that is 1.0 / 3.
    EXPECT_EQ(vide.InitialisationLibellesHoraires->Demandes, QList<TDateTime>{1.0 / 3});
    vide.Base->TraiterArticlesInitiaux(TXiLibelleHoraire::ClassType(), false);
    EXPECT_EQ(vide.InitialisationLibellesHoraires->Demandes.size(), 1);

    TBasesEcole une(false);
    // 0.3 of a day is 7.2 hours, hence 07h12. This one label is enough to stop the defaults.
    une.Base->XiLibelleHoraire->Creer(
        TypeLibelleHoraire{0, 0, H_Debut, 0.3, QStringLiteral("07h12"), true, true});
    une.InitialisationLibellesHoraires->Demandes.clear();
    une.Base->TraiterArticlesInitiaux(TXiLibelleHoraire::ClassType(), false);
    EXPECT_TRUE(une.InitialisationLibellesHoraires->Demandes.isEmpty());
    EXPECT_EQ(une.Base->XiLibelleHoraire->NombreArticles(), 1);

    TBasesEcole sans(false);
    sans.Base->DictionnaireExtensions().SupprimerExtension(IInitialisationLibellesHoraires::IID);
    // The handler is made directly, after the service is removed, so that its errors can be taken
    // from it and examined.
    const auto gestionnaire = Creer<TGestionnaireArticlesInitiauxLibelleHoraire>(
        sans.Base.get(), QStringLiteral("LIBELLEHORAIRE"));
    gestionnaire->CreerArticlesInitiaux(false);
    EXPECT_TRUE(
        TexteErreur(gestionnaire->PrendreErreurs()).contains(QStringLiteral("LIBELLEHORAIRE")));
    EXPECT_EQ(sans.Base->XiLibelleHoraire->NombreArticles(), 0);
}
