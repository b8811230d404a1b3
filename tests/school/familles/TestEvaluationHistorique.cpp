/*
 * Checks the table of past evaluations, whose author is given by a genre and a number together:
 * the genre names the table in which the number is looked up. The test creates one evaluation by a
 * former staff member and one by a former teacher, then tries rows with a bad reference. The final
 * lookups rely on just those two rows being stored, so the refused ones must leave nothing behind.
 */
#include "school/familles/EvaluationHistorique.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/personnels/PersonnelHistorique.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EvaluationsHistoriques, AuteursEtRefus) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEvaluationHistorique &E = *Base->XiEvaluationHistorique;
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"ANG"_s;
    const uint32_t ang = Base->XiMatiere->Creer(m);
    // Uses a level the test base already contains; first() needs that list not to be empty.
    const uint32_t niveau = Base->XiNiveau->TousLesNumeros().first();
    const uint32_t ancien =
        Base->XiPersonnelHistorique->Creer(TypePersonnelHistorique{0, u"DUPONT"_s, u"Léo"_s, 0, 0});
    const uint32_t prof =
        Base->XiProfesseurHistorique->Creer(TypeProfesseurHistorique{0, u"PIC"_s, u"Ana"_s, 0});

    TypeEvaluationHistorique r;
    E.ValeursParDefautDe(r);
    EXPECT_EQ(r.IdentifiantGUID, TGUID{});
    EXPECT_EQ(r.Coefficient, 1);
    EXPECT_TRUE(r.EstExtrait);
    r.NumeroMatiere = r.NumeroMatiereLVE = ang;
    r.NumeroNiveau = niveau;
    r.GenreIndividu = GIA_PersonnelHistorique;
    r.NumeroIndividu = ancien;
    // Changing D1 is enough to make a different GUID, which is how the rows below are told apart.
    r.IdentifiantGUID.D1 = 1;
    const uint32_t duPersonnel = E.Creer(r);
    EXPECT_THROW(E.Creer(r), EExceptionCreationImpossible); // the same GUID
    r.IdentifiantGUID.D1 = 2;
    // Genre and number have to change together, since a number means nothing without its table.
    r.GenreIndividu = GIA_ProfesseurHistorique;
    r.NumeroIndividu = prof;
    // The LVE subject is optional: 0 is accepted, and the row is then missing from the LVE search
    // below.
    r.NumeroMatiereLVE = 0;
    const uint32_t duProf = E.Creer(r);

    // Each case spoils one reference and keeps the others valid, so the exception can be put down
    // to that one.
    const struct {
        const char *Cas;
        uint32_t Matiere, Niveau, Auteur;
    } refus[] = {{"no subject", 0, niveau, prof},
                 {"no level", ang, 0, prof},
                 {"no author", ang, niveau, 0},
                 {"unknown author", ang, niveau, 999}};
    for (const auto &c : refus) {
        TypeEvaluationHistorique x = r;
        // A GUID not yet used rules out a refusal for a duplicate key.
        x.IdentifiantGUID.D1 = 3;
        x.NumeroMatiere = c.Matiere;
        x.NumeroNiveau = c.Niveau;
        x.NumeroIndividu = c.Auteur;
        EXPECT_THROW(E.Creer(x), EExceptionReferencementInvalide) << c.Cas;
    }

    EXPECT_TRUE(E.EstDUnPersonnel(duPersonnel));
    EXPECT_FALSE(E.EstDUnPersonnel(duProf));
    EXPECT_FALSE(E.EstDUnPersonnel(999));
    EXPECT_EQ(E.EvaluationsDeLAuteur(ancien, GIA_PersonnelHistorique),
              TableauCardinal({duPersonnel}));
    EXPECT_EQ(E.EvaluationsDeLaMatiere(ang), TableauCardinal({duPersonnel, duProf}));
    EXPECT_EQ(E.EvaluationsDeLaMatiereLVE(ang), TableauCardinal({duPersonnel}));
    EXPECT_EQ(E.EvaluationsDuNiveau(niveau).size(), 2);
    EXPECT_EQ(E.NumeroIndividu(duProf), prof);
    EXPECT_EQ(E.NumeroMatiere(999), 0u);
}
