/*
 * Checks the teacher statuses, then the protection of predefined rows in four tables: statuses,
 * assignment modes, service modes and support natures. The first test looks up predefined statuses
 * by origin, label and kind, and tries creations that clash with them. The second adds one user
 * row to each table and puts the same questions to the four through their common base type.
 */
#include "school/personnels/Statut.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/personnels/ModaliteAffectation.h"
#include "school/personnels/ModaliteService.h"
#include "school/personnels/NatureSupport.h"
#include "school/personnels/OrigineCreationModaliteService.h"
#include "school/personnels/OrigineCreationStatutProfesseur.h"
#include "school/personnels/TypesProfesseur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Statut, StatutDefinitifEtLibelles) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiStatut &statuts = *base->XiStatut;
    const uint32_t definitif = statuts.NumeroStatutDefinitif();
    // Stops the test here if the row is missing, because the next line dereferences what Get
    // returns for this number.
    ASSERT_NE(definitif, 0u);
    EXPECT_EQ(statuts.Get(definitif)->Libelle, u"Définitif"_s);
    EXPECT_EQ(statuts.NumeroDeLibelle(u"Définitif"_s), definitif);
    EXPECT_TRUE(statuts.EstDeStatut(definitif, STP_Definitif));
    EXPECT_TRUE(
        statuts.EstDeStatut(statuts.NumeroDeOrigineCreation(OCST_Pre_Provisoire), STP_Provisoire));
    // The user origin can belong to several rows, so it designates none and gives 0. The answer is
    // still 0 below, once a user status exists.
    EXPECT_EQ(statuts.NumeroDeOrigineCreation(OCST_Utilisateur), 0u);

    // The predefined label is taken; another user label is not.
    EXPECT_THROW(statuts.Creer(TypeStatut{0, OCST_Utilisateur, u"Provisoire"_s, STP_Provisoire}),
                 EExceptionCreationImpossible);
    // The kind STP_Provisoire is already used by the predefined status; several rows may share a
    // kind, while labels and predefined origins must be unique.
    const uint32_t stagiaire =
        statuts.Creer(TypeStatut{0, OCST_Utilisateur, u"Stagiaire"_s, STP_Provisoire});
    EXPECT_EQ(statuts.NumeroDeOrigineCreation(OCST_Utilisateur), 0u);
    EXPECT_TRUE(statuts.EstModifiable(stagiaire));
    // A second row of a predefined origin is refused by the origin index.
    EXPECT_THROW(statuts.Creer(TypeStatut{0, OCST_Pre_Definitif, u"Titulaire"_s, STP_Definitif}),
                 EExceptionCreationImpossible);

    // Missing rows: no kind, and nothing to protect.
    for (const TypeStatutProfesseur s : {STP_Definitif, STP_Provisoire, STP_Aucun})
        EXPECT_FALSE(statuts.EstDeStatut(999, s));
    // The number of the definitive status must not outlive its row: after emptying, 0 is expected
    // rather than the number read at the start.
    statuts.Vider();
    EXPECT_EQ(statuts.NumeroStatutDefinitif(), 0u);
}

// In each of the four tables the predefined rows, with their labels as they stand, can be
// neither changed nor deleted; user rows and missing numbers can.
TEST(Statut, LignesPredefiniesDesQuatreTables) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TBaseEcoleEssai &B = *base;
    const uint32_t affectation =
        B.XiModaliteAffectation->Creer(TypeModaliteAffectation{0, OCMA_Utilisateur, u"DETACHE"_s});
    const uint32_t service =
        B.XiModaliteService->Creer(TypeModaliteService{0, OCMS_Utilisateur, u"TMPS 80"_s});
    const uint32_t support =
        B.XiNatureSupport->Creer(TypeNatureSupport{0, OCNS_Utilisateur, u"AUTRE"_s});
    const uint32_t statut =
        B.XiStatut->Creer(TypeStatut{0, OCST_Utilisateur, u"Stagiaire"_s, STP_Provisoire});
    // Each case lists the predefined labels in the order of their numbers, starting at 1, and the
    // number of the user row created above.
    const struct {
        const char *nom;
        TXiClientServeur_ *table;
        QStringList predefinis;
        uint32_t utilisateur;
    } cas[] = {
        {"statuts", B.XiStatut, {u"Provisoire"_s, u"Définitif"_s}, statut},
        {"affectations", B.XiModaliteAffectation, {u"POSTE DEF"_s, u"REMPLACEME"_s}, affectation},
        {"services", B.XiModaliteService, {u"TMPS PLEIN"_s, u"TMPS PART"_s, u"MI-TMPS"_s}, service},
        {"supports", B.XiNatureSupport, {u"BMP"_s, u"CH"_s, u"PEPS"_s, u"SNB"_s}, support},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // The loop below takes 1 to the size of the list as predefined numbers, so the count is
        // asserted first: for the statuses, 2 predefined and 1 user row make 3.
        ASSERT_EQ(c.table->NombreArticles(), c.predefinis.size() + 1);
        for (uint32_t n = 1; n <= uint32_t(c.predefinis.size()); ++n) {
            EXPECT_FALSE(c.table->EstModifiable(n));
            EXPECT_FALSE(c.table->EstSupprimable(n));
        }
        EXPECT_TRUE(c.table->EstModifiable(c.utilisateur));
        EXPECT_TRUE(c.table->EstSupprimable(c.utilisateur));
        EXPECT_TRUE(c.table->EstSupprimable(999));
        EXPECT_TRUE(c.table->EstModifiable(999));
    }
    QStringList supports;
    for (uint32_t n = 1; n <= 4; ++n) supports << B.XiNatureSupport->GetLibelle(n);
    // cas[3] is the supports case; a change in the order of the cases above must be carried over
    // to this index.
    EXPECT_EQ(supports, cas[3].predefinis);
    EXPECT_EQ(B.XiNatureSupport->GetLibelle(999), QString());
    // Row 3 is the last of the three predefined services, and the user row comes just outside
    // them.
    EXPECT_TRUE(B.XiModaliteService->EstPredefinie(3));
    EXPECT_FALSE(B.XiModaliteService->EstPredefinie(service));
}
