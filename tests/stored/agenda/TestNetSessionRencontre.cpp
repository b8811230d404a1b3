/*
 * Checks the stored form of meeting sessions in three ways: a full record written and read back, a
 * record of the layout before 27 read into a base of version 26, and the products and versions
 * that store the table. An empty text means success in each of them.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/agenda/NetSessionRencontre.h"

#include "school/agenda/SessionRencontre.h"
#include "school/calendrier/PeriodeCalendrier.h"

#include <gtest/gtest.h>

namespace {

const QString KTagSession = QStringLiteral("SESSIONRENCONTRE");

} // namespace

TEST(NetSessionRencontre, AllerRetour) {
    TBasesEcole b;
    TXiSessionRencontre &sessions = *b.Base->XiSessionRencontre;
    TypeSessionRencontre s = sessions.Defaut();
    // The emoji needs two UTF-16 units, so a stored text that counts or cuts characters wrongly
    // would show.
    s.Libelle = QStringLiteral("Rencontres 3e 😀");
    s.Jour = 45200;
    s.DebutSession = 17 * 60;
    s.Duree = 180;
    s.DureeRencontreParDefaut = 10;
    s.DureeInterRencontresProfesseurs = 2;
    s.DureeInterRencontresResponsables = 3;
    s.DoublerDureeRencontreParDefaut = s.DoublerDureeRencontrePPx = s.AvecCoursGAEV = true;
    // False is the opposite of what a record of the older layout gives in the next test, so a
    // value that was not really stored would be noticed.
    s.IntegrerElevesRattaches = false;
    s.ChoixMatiereRencontre = TypeGenreChoixMatiereRencontre(3);
    s.ChoixClasseRencontre = TypeGenreChoixClasseRencontre(2);
    s.VoeuDefautProfesseurs = Indispensable;
    s.VoeuDefautResponsables = PasRencontre;
    s.PublicationDesiderata = s.PublicationPlanning = true;
    s.DebutPublicationDesiderata = 45190;
    s.FinPublicationDesiderata = 45195.5;
    s.DebutPublicationPlanning = 45198;
    sessions.Creer(s);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A base of 26: the fields the older layout lacks take their fixed values, and the Booleans
// around the missing one land on their own fields.
TEST(NetSessionRencontre, Avant27) {
    TBasesEcole cible(false, TypeVersion{26, 0, 0, 0});
    // The period is taken from a default session, so it exists in the target base. The check for 0
    // below keeps the later comparison from passing on two missing references.
    const uint32_t periode = cible.Base->XiPeriodeCalendrier->IdentDeNumero(
        cible.Base->XiSessionRencontre->Defaut().NumeroPeriodeCalendrier);
    ASSERT_NE(periode, 0u);
    TypeNetSessionRencontreAvant2700 r{};
    r.Ident = 8;
    r.Libelle = QStringLiteral("Rencontres 2nde");
    r.Jour = 45210;
    r.DebutSession = 1020;
    r.Duree = 120;
    r.IdentPeriode = periode;
    r.DureeRencontreParDefaut = 5;
    r.DureeInterRencontresProfesseurs = 1;
    r.DureeInterRencontresResponsables = 4;
    // The four Booleans alternate false, true, false, true, so a reading shifted by one place
    // gives a wrong value in the checks below.
    r.DoublerDureeRencontreParDefaut = false;
    r.AvecCoursExceptionnels = true;
    r.AvecCoursGAEV = false;
    r.SansProfesseurAbsent = true;
    r.ChoixMatiereRencontre = TypeGenreChoixMatiereRencontre(1);
    r.ChoixClasseRencontre = TypeGenreChoixClasseRencontre(2);
    r.PublicationDesiderata = true;
    r.DebutPublicationDesiderata = 45200;
    r.FinPublicationDesiderata = 45205;
    r.PublicationPlanning = true;
    r.DebutPublicationPlanning = 45207;
    EXPECT_EQ(cible.Lire(FichierAncien(KTagSession, QList{r})).toStdString(), "");
    const TXiSessionRencontre &sessions = *cible.Base->XiSessionRencontre;
    const TypeSessionRencontre *s = sessions.Get(sessions.NumeroDeIdent(8));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NumeroPeriodeCalendrier, cible.Base->XiPeriodeCalendrier->NumeroDeIdent(periode));
    EXPECT_EQ(s->DureeInterRencontresResponsables, 4u);
    EXPECT_FALSE(s->DoublerDureeRencontreParDefaut);
    EXPECT_FALSE(s->DoublerDureeRencontrePPx);
    EXPECT_TRUE(s->AvecCoursExceptionnels);
    EXPECT_FALSE(s->AvecCoursGAEV);
    EXPECT_TRUE(s->SansProfesseurAbsent);
    EXPECT_TRUE(s->IntegrerElevesRattaches);
    EXPECT_EQ(int(s->ChoixMatiereRencontre), 1);
    EXPECT_EQ(int(s->ChoixClasseRencontre), 2);
    // Nothing above sets a default wish, yet both come out as Souhaite; DoublerDureeRencontrePPx
    // and IntegrerElevesRattaches are not set either and come out as false and true.
    EXPECT_EQ(s->VoeuDefautProfesseurs, Souhaite);
    EXPECT_EQ(s->VoeuDefautResponsables, Souhaite);
    EXPECT_TRUE(s->PublicationDesiderata);
    EXPECT_EQ(s->FinPublicationDesiderata, 45205.0);
    EXPECT_EQ(s->DebutPublicationPlanning, 45207.0);
}

// The last value of a case says whether the table is expected: PKV_DIZUDO at 19 has none, while
// PKV_TAV has it as early as 5.
TEST(NetSessionRencontre, Presence) {
    EXPECT_EQ(CasStockageFaux(KTagSession, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                            {PKV_DORVANE, {20, 0, 0, 0}, true},
                                            {PKV_TAV, {5, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
