/*
 * Checks the deletion, by array of row numbers, of the links between a forecast class and its main
 * teachers, under the three error options. The function works directly on the base, without a
 * service. The fixture creates one class and three links, and Restants counts what is left after
 * each call. Calls that may delete rows run inside FaireEtAnnuler, whose changes are undone
 * afterwards, so each option starts again from three rows.
 */
#include "services/previsionnel/SuppressionRelationsClassePrevPP.h"

#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationClassePrevPP.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One forecast class with three main teachers.
struct TSuppressionPPEssai : ::testing::Test {
    // The order of these fields matters: PP refers to a table of Base and Classe is a row created
    // in it, so Base must be initialised first.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationClassePrevPP &PP = *Base->XiRelationClassePrevPP;
    uint32_t Classe = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2A"_s, 0, false});
    // Link numbers in order of creation; the tests use them as the array to delete.
    std::vector<uint32_t> Lignes;

    TSuppressionPPEssai() {
        for (const QString &nom : {u"MARTIN"_s, u"DURAND"_s, u"PETIT"_s}) {
            const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(nom, u"A"_s));
            Lignes.push_back(PP.Creer(TypeRelationClassePrevPP{0, Classe, prof}));
        }
    }
    int32_t Restants() const { return PP.RelationsDeClassePrev(Classe).size(); }
};

} // namespace

// Every row goes, whatever the option; nil unless the caller asked for the success result.
TEST_F(TSuppressionPPEssai, SupprimeToutesLesLignes) {
    for (const auto option :
         {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
        // Without the undoing, the second option would find the rows already gone, and the last
        // could not count three successes.
        FaireEtAnnuler(*Base, [&] {
            const TPtr<IResultat> r = SupprimerRelationsClassePrevPPTableau(*Base, Lignes, option);
            EXPECT_EQ(Restants(), 0) << option;
            if (option == OOT_ContinuerSiErreurRetourSucces) {
                // A failed ASSERT leaves the lambda only, so the loop still goes on to the next
                // option.
                ASSERT_TRUE(r) << option;
                EXPECT_FALSE(r->EstErreur());
                EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NombreSucces(), 3);
            } else
                EXPECT_FALSE(r) << option;
        });
    }
}

// A missing row: under cancel everything stays; otherwise the others go and it is listed.
TEST_F(TSuppressionPPEssai, LigneInexistante) {
    // Beyond the last number created, so no link has it.
    const uint32_t absente = Lignes.back() + 100;
    // The missing row sits between two real ones: under cancel the first must survive, and
    // otherwise the one after the failure must still be deleted.
    const std::vector<uint32_t> liste{Lignes[0], absente, Lignes[1]};
    FaireEtAnnuler(*Base, [&] {
        EXPECT_THROW(SupprimerRelationsClassePrevPPTableau(*Base, liste, OOT_AnnulerSiErreur),
                     Exception);
        EXPECT_EQ(Restants(), 3);
    });
    for (const auto option : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
        FaireEtAnnuler(*Base, [&] {
            const TPtr<IResultat> r = SupprimerRelationsClassePrevPPTableau(*Base, liste, option);
            ASSERT_TRUE(r) << option;
            EXPECT_TRUE(r->EstErreur());
            const auto tableau = Interroger<IResultatOperationTableau>(r);
            EXPECT_EQ(tableau->NombreSucces(), 2);
            // The result names the row that failed. Two of the three links are deleted, which
            // leaves one.
            EXPECT_EQ(tableau->NumerosEchecs(), QList<uint32_t>{absente});
            EXPECT_EQ(Restants(), 1);
        });
    }
}

// An empty list deletes nothing: nil, or an empty success result when asked for one.
TEST_F(TSuppressionPPEssai, ListeVide) {
    // No undoing is needed here, as nothing may be deleted; the count at the end confirms it.
    EXPECT_FALSE(SupprimerRelationsClassePrevPPTableau(*Base, {}, OOT_AnnulerSiErreur));
    EXPECT_FALSE(SupprimerRelationsClassePrevPPTableau(*Base, {}, OOT_ContinuerSiErreur));
    const TPtr<IResultat> r =
        SupprimerRelationsClassePrevPPTableau(*Base, {}, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NombreSucces(), 0);
    EXPECT_EQ(Restants(), 3);
}
