/*
 * Checks that yearly results keep their marks and references through a file, and how the layouts
 * before 26 and 27 are read. The pupil must exist in the base that reads, since a record names it
 * only by identifier; the tests create it there first. Old records come from the Ligne template,
 * then receive the values under test.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetHistorique.h"

#include "school/classes/Eleve.h"
#include "school/familles/Historique.h"
#include "school/requetes/RequetesCalculMoyenne.h"
#include "school/types/Note.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The pupils have no stored form yet: the base read into makes the same one.
uint32_t Eleve(TBasesEcole &AB) { return AB.Base->CreerEleve(QStringLiteral("Durand")); }

// Serves several old layouts, provided they have these fields; the other fields stay at zero. The
// identifier doubles as the occurrence, which keeps rows distinct.
template <class TNet> TNet Ligne(const TBasesEcole &AB, uint32_t AIdent, uint32_t AEleve) {
    TNet h{};
    h.Ident = AIdent;
    h.Annee = 2020;
    h.GenreEleveHistorique = EH_Eleve;
    h.IdentEleve = AB.Base->XiEleve->IdentDeNumero(AEleve);
    h.Occurrence = AIdent;
    return h;
}

} // namespace

TEST(NetHistorique, AllerRetour) {
    TBasesEcole b;
    TypeHistorique h{};
    h.EstPere = true;
    h.Annee = 2021;
    h.NumeroEleve = Eleve(b);
    h.GenreProfesseurHistorique = PH_Professeur;
    h.GenreClasseHistorique = CH_Classe;
    h.Occurrence = 2;
    h.MoyenneEleve = 12.5;
    h.MoyenneEleveDeliberee = 13;
    h.MoyenneClasse = NoteVide;
    h.AppreciationAnnuelle = QStringLiteral("Bien 😀");
    h.Coefficient = 2;
    h.Bareme = 20;
    h.Positionnement = POS_Echelle;
    b.Base->XiHistorique->Creer(h);
    // The callback gives the target base the same pupil, without which the record's reference
    // could not resolve.
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      Eleve(ACible);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 26 the packed marks (226 low: none; (12, 14) 12.14; (140, 14) -12.14); below 27 the
// empty deliberated mark, a coefficient of 1 and the base's default scale.
TEST(NetHistorique, AnciennesFormes) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    const uint32_t eleve = Eleve(cible);
    // The high byte holds the whole part and the low byte the hundredths: 12 << 8 | 14 is 3086. In
    // the last row the high byte 140 is 128 + 12, which gives the negative mark.
    const struct {
        uint16_t stockee;
        double attendue; // NaN: the empty mark
    } cas[] = {
        {uint16_t(226), NAN}, {uint16_t(12 << 8 | 14), 12.14}, {uint16_t(140 << 8 | 14), -12.14}};
    QList<TypeNetHistoriqueAvant26_0_0> lignes;
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        lignes.append(Ligne<TypeNetHistoriqueAvant26_0_0>(cible, i + 1, eleve));
        lignes.last().MoyenneEleve = cas[i].stockee;
        lignes.last().MoyenneClasse = cas[i].stockee;
        // Replaces the common year 2020 with 2000, 2001 and 2002.
        lignes.last().Annee = 2000 + i; // one row per pupil, year and subject
    }
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetHistoriqueAvant26_0_0>(u"HISTORIQUE"_qs, lignes))
                  .toStdString(),
              "");
    TXiHistorique &t = *cible.Base->XiHistorique;
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        const TypeHistorique *h = t.Get(t.NumeroDeIdent(i + 1));
        ASSERT_NE(h, nullptr);
        // NaN never equals itself, so the empty mark needs its own test; the others allow a tiny
        // gap because 12.14 has no exact binary form.
        if (std::isnan(cas[i].attendue))
            EXPECT_TRUE(std::isnan(h->MoyenneEleve));
        else
            EXPECT_NEAR(h->MoyenneEleve, cas[i].attendue, 1e-9);
        EXPECT_EQ(h->Coefficient, 1.0);
        EXPECT_TRUE(std::isnan(h->MoyenneEleveDeliberee));
        EXPECT_EQ(h->Positionnement, POS_Moyenne);
        EXPECT_EQ(h->Bareme, cible.Base->RequetesCalculMoyenne->BaremeParDefaut());
    }

    // A pupil whose identifier names no one is reported; the reading goes on.
    TBasesEcole autre(false, {26, 0, 0, 0});
    // The pupil number 0 is only a filler: the next line replaces the identifier with one that no
    // pupil has.
    TypeNetHistoriqueAvant27_0_0 inconnu = Ligne<TypeNetHistoriqueAvant27_0_0>(autre, 1, 0);
    inconnu.IdentEleve = 999999;
    const QString erreurs =
        autre.Lire(FichierAncien<TypeNetHistoriqueAvant27_0_0>(u"HISTORIQUE"_qs, {inconnu}));
    EXPECT_TRUE(erreurs.contains(u"HISTORIQUE"_qs)) << erreurs.toStdString();
}
