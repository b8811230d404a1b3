/*
 * Covers the verifiers of rows that attach something to a pupil, such as a class, a responsible
 * adult or a service. Two tests work on data: one on the dates of attachment classes, which must
 * lie within the school year and in order, the other on the legal rank of a responsible adult.
 * Both create sound and faulty rows side by side, read the report row by row, correct, and check
 * that a new report is empty. The last test builds no faulty data and only compares numbers of
 * correctors.
 */
#include "verify/eleves/VerificateursRattachementsEleve.h"

#include "verify/VerificationEssai.h"

#include "school/familles/FamillesEssai.h"
#include "school/requetes/AnneeScolaireEssai.h"

#include "school/cours/RelationMatiereEleve.h"
#include "school/familles/RelationBourseEleve.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/familles/RelationEleveEngagement.h"
#include "school/familles/RelationEleveJeuCoefficient.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/notation/RelationClassePilierDeCompetence.h"
#include "school/notation/RelationEleveService.h"
#include "school/notation/RelationExamenScolaireMetaMatiere.h"
#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"
#include "school/suivi/ProjetIndividuelEleve.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct VerificateursRattachementsEleve : TAnneeScolaireEssai {};

TEST_F(VerificateursRattachementsEleve, DatesDansLAnneeEtDansLOrdre) {
    // These must equal the bounds of the fixture's school year, since the corrected dates are
    // compared with them.
    const TDateTime premiere = J(2021, 9, 1), derniere = J(2022, 7, 1);
    const uint32_t classe = Base->CreerClasse(u"4A"_s);
    auto &rattachements = *Base->XiRelationEleveClasseRattachement;
    // One pupil a row: a pupil has one attachment class.
    const QString noms[] = {u"DURAND"_s, u"MARTIN"_s, u"PETIT"_s, u"ROUX"_s, u"SIMON"_s};
    const auto rattacher = [&](TDateTime E, TDateTime S) {
        // The number of rows already present picks the next name, from 0 to 4. The table must be
        // empty at the start, and a sixth call would need a sixth name.
        const uint32_t eleve = Base->CreerEleve(noms[rattachements.NombreArticles()]);
        return rattachements.Creer(TypeRelationEleveClasseRattachement{0, eleve, classe, E, S});
    };
    const uint32_t dansLAnnee = rattacher(J(2021, 9, 6), J(2022, 6, 30));
    // An exit date of 0 means that none was given. It must be taken neither for a date before the
    // entry nor for one outside the year.
    const uint32_t sansSortie = rattacher(J(2021, 10, 4), 0);
    // Enters on 20 August, before the year starts on 1 September; its exit is inside the year.
    const uint32_t avant = rattacher(J(2021, 8, 20), J(2021, 12, 17));
    // The opposite case: the entry is fine, but the exit on 31 August 2022 falls after 1 July.
    const uint32_t apres = rattacher(J(2022, 1, 3), J(2022, 8, 31));
    // Both dates lie inside the year, so the order is the only fault: the exit comes a month
    // before the entry.
    const uint32_t inverse = rattacher(J(2022, 3, 1), J(2022, 2, 1));
    const QString test =
        VerifierTable<TVerificateurRelationEleveClasseRattachement>(*Base, &rattachements, false);
    for (const uint32_t n : {dansLAnnee, sansSortie})
        EXPECT_EQ(EntreesDeLArticle(test, u"TXiRelationEleveClasseRattachement"_s, n), QString())
            << n << "\n"
            << test.toStdString();
    // The row is the third one created, hence PETIT, the third name. The message is rebuilt with
    // the row's number, pupil and class.
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiRelationEleveClasseRattachement"_s, avant)
                    .contains(u"Date entrée antérieure à année scolaire sur relation eleve-classe "
                              u"de rattachement No %1 (PETIT Léa - 4A)"_s.arg(avant)));
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiRelationEleveClasseRattachement"_s, apres)
                    .contains(u"Date sortie postérieure à année scolaire"));
    EXPECT_TRUE(
        EntreesDeLArticle(test, u"TXiRelationEleveClasseRattachement"_s, inverse)
            .contains(u"Incohérence dates sur relation eleve-classe de rattachement No %1"_s.arg(
                inverse)));
    VerifierTable<TVerificateurRelationEleveClasseRattachement>(*Base, &rattachements, true);
    // A date outside the year is brought back to the nearest bound: 20 August becomes 1 September,
    // and below, 31 August becomes 1 July.
    EXPECT_EQ(rattachements.GetExistant(avant).DateEntree, premiere);
    EXPECT_EQ(rattachements.GetExistant(apres).DateSortie, derniere);
    // Swapped dates are not put back in order; the attachment is deleted.
    EXPECT_FALSE(rattachements.Existe(inverse));
    // The missing exit is no reason for deletion.
    EXPECT_TRUE(rattachements.Existe(sansSortie));
    EXPECT_EQ(
        VerifierTable<TVerificateurRelationEleveClasseRattachement>(*Base, &rattachements, false),
        QString());
}

TEST_F(VerificateursRattachementsEleve, UnRangDeResponsableLegalInconnuDevientZero) {
    auto &liens = *Base->XiRelationEleveResponsable;
    const uint32_t responsable = CreerResponsableEssai(*Base, u"DURAND"_s);
    // Maps each link to the rank it was created with, so the original value is still known after
    // correction.
    QHash<uint32_t, uint32_t> rangs;
    int32_t k = 0;
    // 0, 1 and 2 are the accepted ranks, 3 is the first one refused and 255 a distant one.
    for (const uint32_t rang : {0u, 1u, 2u, 3u, 255u}) {
        TypeRelationEleveResponsable r{};
        // A new pupil for each rank, all tied to the same responsible adult, so no pair of pupil
        // and adult occurs twice.
        r.NumeroEleve = Base->CreerEleve(u"E%1"_s.arg(++k));
        r.NumeroResponsable = responsable;
        r.ResponsableLegal = rang;
        rangs.insert(liens.Creer(r), rang);
    }
    const QString test = VerifierTable<TVerificateurRelationEleveResponsable>(*Base, &liens, false);
    // The comparison works both ways: ranks above 2 must carry the message, and the others must
    // not.
    for (auto it = rangs.cbegin(); it != rangs.cend(); ++it)
        EXPECT_EQ(EntreesDeLArticle(test, u"TXiRelationEleveResponsable"_s, it.key())
                      .contains(u"ResponsableLegal inavlide"),
                  it.value() > 2)
            << it.value() << "\n"
            << test.toStdString();
    VerifierTable<TVerificateurRelationEleveResponsable>(*Base, &liens, true);
    // Ranks 3 and 255 fall to 0, while 1 and 2 keep their value. The links themselves remain, as
    // GetExistant reads each of them.
    for (auto it = rangs.cbegin(); it != rangs.cend(); ++it)
        EXPECT_EQ(liens.GetExistant(it.key()).ResponsableLegal, it.value() > 2 ? 0u : it.value());
    EXPECT_EQ(VerifierTable<TVerificateurRelationEleveResponsable>(*Base, &liens, false),
              QString());
}

TEST(VerificateursRattachementsEleveReferences, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    // Each row names a relation and the number of correctors expected for it. When a reference is
    // added to one of these verifiers, its figure here has to follow.
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, RelationEleveClasseRattachement, 2),
        TAV_CAS_CORRECTEURS(b, RelationEleveResponsable, 3),
        TAV_CAS_CORRECTEURS(b, RelationEvaluationSousItem, 2),
        TAV_CAS_CORRECTEURS(b, RelationClassePilierDeCompetence, 3),
        TAV_CAS_CORRECTEURS(b, RelationEleveEngagement, 2),
        TAV_CAS_CORRECTEURS(b, RelationEleveGroupeCompatibilite, 2),
        TAV_CAS_CORRECTEURS(b, RelationEleveJeuCoefficient, 3),
        TAV_CAS_CORRECTEURS(b, RelationEleveService, 2),
        TAV_CAS_CORRECTEURS(b, RelationBourseEleve, 2),
        TAV_CAS_CORRECTEURS(b, RelationMatiereEleve, 2),
        TAV_CAS_CORRECTEURS(b, ProjetIndividuelEleve, 2),
        TAV_CAS_CORRECTEURS(b, RelationExamenScolaireMetaMatiere, 2),
    };
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
