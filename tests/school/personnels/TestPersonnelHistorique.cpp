/*
 * Checks the table of historical personnel on a fresh school base: creation, refused creations,
 * lookup by name and by function, and access through the author kind. The three rows made first
 * are what the later lookups expect, so a refused creation must leave nothing behind that these
 * lookups could find.
 */
#include "school/personnels/PersonnelHistorique.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/Civilite.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PersonnelsHistoriques, NomsFonctionsEtRefus) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPersonnelHistorique &P = *Base->XiPersonnelHistorique;
    const uint32_t fonction = Base->XiFonctionPersonnel->TousLesNumeros().first();
    const uint32_t civilite = Base->XiCivilite->TousLesNumeros().first();
    const auto creer = [&](const QString &ANom, const QString &APrenom, uint32_t AFonction = 0,
                           uint32_t ACivilite = 0) {
        return P.Creer(TypePersonnelHistorique{0, ANom, APrenom, ACivilite, AFonction});
    };
    const uint32_t jean = creer(u"MARTIN"_s, u"Jean"_s, fonction, civilite);
    const uint32_t paul = creer(u"MARTIN"_s, u"Paul"_s);
    // An empty first name is a key value like another: the lookup of MARTIN with no first name
    // must give this row, not the first MARTIN found.
    const uint32_t seul = creer(u"MARTIN"_s, QString(), fonction);

    // The pair of names decides alone: this row differs from jean by its function and civility,
    // both 0, and is still refused.
    EXPECT_THROW(creer(u"MARTIN"_s, u"Jean"_s), EExceptionCreationImpossible);
    const struct {
        const char *Cas;
        uint32_t Fonction, Civilite;
    } references[] = {{"unknown function", 999, 0}, {"unknown civility", 0, 999}};
    // One reference is wrong at a time, and the name is new, so a duplicate name cannot be the
    // cause of the refusal. A 0 means no reference and passes, as for paul.
    for (const auto &c : references)
        EXPECT_THROW(creer(u"DURAND"_s, u"Luc"_s, c.Fonction, c.Civilite),
                     EExceptionReferencementInvalide)
            << c.Cas;

    const struct {
        QString Nom, Prenom;
        uint32_t Attendu;
    } noms[] = {
        {u"MARTIN"_s, u"Paul"_s, paul},
        {u"MARTIN"_s, QString(), seul},
        {u"MARTIN"_s, u"Luc"_s, 0},
        {u"DURAND"_s, u"Jean"_s, 0},
    };
    for (const auto &c : noms)
        EXPECT_EQ(P.NumeroPersonnelHistoriqueDeNom(c.Nom, c.Prenom), c.Attendu)
            << c.Prenom.toStdString();
    EXPECT_EQ(P.PersonnelsHistoriquesDeLaFonction(fonction), TableauCardinal({jean, seul}));
    EXPECT_EQ(P.PersonnelsHistoriquesDeLaFonction(0), TableauCardinal({paul}));
    EXPECT_EQ(Base->XiDeGenreIndividuAuteur(GIA_PersonnelHistorique), &P);
}
