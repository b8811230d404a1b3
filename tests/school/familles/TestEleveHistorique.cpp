/*
 * Tests the search for historical pupils, classes and teachers whose spelling may differ from the
 * one sought. Pupil searches take a sought record and a mask of methods: national number, which
 * goes first, identity, and identity without date. Uniqueness ignores case in all three tables,
 * while the looser searches also ignore accents.
 */
#include "school/familles/ClasseHistorique.h"
#include "school/familles/EleveHistorique.h"
#include "school/familles/ProfesseurHistorique.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TElevesHistoriquesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEleveHistorique &E = *Base->XiEleveHistorique;
    uint32_t Creer(const QString &ANom, const QString &APrenom, TDateTime ADate,
                   const QString &ANumeroNational = QString()) {
        return E.Creer(TypeEleveHistorique{0, ANom, APrenom, ADate, ANumeroNational});
    }
    // Builds the record to search for; nothing is stored. It takes its arguments in the same order
    // as Creer(), so a test can vary one value between the row and the search.
    static TypeEleveHistorique Cherche(const QString &ANom, const QString &APrenom, TDateTime ADate,
                                       const QString &ANumeroNational = QString()) {
        return TypeEleveHistorique{0, ANom, APrenom, ADate, ANumeroNational};
    }
};
// Masks to be combined with |; 0 selects no method and finds nothing.
constexpr auto Identite = RechercheParIdentite, National = RechercheParNumeroNational,
               SansDate = RechercheParIdentiteSansDate;
} // namespace

TEST_F(TElevesHistoriquesEssai, NumeroNational) {
    const uint32_t sans = Creer(u"Durand"_s, u"Léa"_s, 40000);
    const uint32_t avec = Creer(u"Martin"_s, u"Tom"_s, 40000, u"123"_s);
    // A national number may repeat; an empty one is not in its key.
    Creer(u"Petit"_s, u"Tom"_s, 40000, u"123"_s);
    // The empty national number doesn't match the one in sans, though the identity is the same.
    EXPECT_EQ(E.Rechercher(Cherche(u"Durand"_s, u"Léa"_s, 40000), National), 0u);
    // Two rows hold 123 and the first one created is returned; name and date play no part.
    EXPECT_EQ(E.Rechercher(Cherche(u"Autre"_s, u"Nom"_s, 1, u"123"_s), National), avec);
    // The national number is tried first.
    EXPECT_EQ(E.Rechercher(Cherche(u"Durand"_s, u"Léa"_s, 40000, u"123"_s), National | Identite),
              avec);
    // No row holds 999, so the search falls back to the identity and finds sans.
    EXPECT_EQ(E.Rechercher(Cherche(u"Durand"_s, u"Léa"_s, 40000, u"999"_s), National | Identite),
              sans);
    EXPECT_EQ(E.Rechercher(Cherche(u"Durand"_s, u"Léa"_s, 40000), 0), 0u);
    EXPECT_THROW(Creer(u"DURAND"_s, u"Léa"_s, 40000), EExceptionCreationImpossible);
}

// Without the date of birth, only the rows whose stored date is 0 are found.
TEST_F(TElevesHistoriquesEssai, IdentiteSansDate) {
    Creer(u"Durand"_s, u"Léa"_s, 40000);
    EXPECT_EQ(E.Rechercher(Cherche(u"Durand"_s, u"Léa"_s, 40001), Identite | SansDate), 0u);
    // Same names as the first row but date 0: the date belongs to the key, so this isn't a
    // duplicate.
    const uint32_t sansDate = Creer(u"Durand"_s, u"Léa"_s, 0);
    EXPECT_EQ(E.Rechercher(Cherche(u"Durand"_s, u"Léa"_s, 40001), Identite | SansDate), sansDate);
    EXPECT_EQ(E.Rechercher(Cherche(u"Durand"_s, u"Léa"_s, 40001), Identite), 0u);
}

// Step 2 forgives the first name's case and accents, step 3 the surname's too; the date of
// birth always compares exactly.
TEST_F(TElevesHistoriquesEssai, IdentiteSansCasseNiAccents) {
    const uint32_t lea = Creer(u"Durand"_s, u"Léa"_s, 40000);
    EXPECT_EQ(E.RechercherParIdentite(Cherche(u"Durand"_s, u"LEA"_s, 40000)), lea);
    EXPECT_EQ(E.RechercherParIdentite(Cherche(u"Durand"_s, u"lea"_s, 40000)), lea);
    EXPECT_EQ(E.RechercherParIdentite(Cherche(u"Durand"_s, u"lea"_s, 40001)), 0u);

    // All 16 pairs of stored and sought spellings must match. Each pair runs in a transaction that
    // is undone, as the rows of one round would otherwise make those of the next duplicates.
    const QString formes[] = {u"ERIC"_s, u"Eric"_s, u"eric"_s, u"Éric"_s};
    for (const QString &stocke : formes)
        for (const QString &cherche : formes)
            FaireEtAnnuler(*Base, [&] {
                // Erica and EricZ begin like the sought name, so a match by prefix could return
                // the wrong row.
                Creer(u"Erica"_s, u"Paul"_s, 40000);
                Creer(u"Eric"_s + u"Z"_s, u"Paul"_s, 40000);
                const uint32_t n = Creer(stocke, u"Paul"_s, 40000);
                // PAUL against the stored Paul keeps an exact comparison from answering, even
                // where both surnames are spelled alike.
                EXPECT_EQ(E.RechercherParIdentite(Cherche(cherche, u"PAUL"_s, 40000)), n)
                    << stocke.toStdString() << " / " << cherche.toStdString();
                EXPECT_EQ(E.RechercherParIdentite(Cherche(cherche, u"Paul"_s, 40001)), 0u);
                EXPECT_EQ(E.RechercherParIdentite(Cherche(cherche, u"Pierre"_s, 40000)), 0u);
            });
}

TEST(HistoriquesIdentite, ClassesEtProfesseurs) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiClasseHistorique &C = *Base->XiClasseHistorique;
    // Takes a level the new base already has; the list must not be empty, since first() needs an
    // element.
    const uint32_t niveau = Base->XiNiveau->TousLesNumeros().first();
    const uint32_t elite = C.Creer(TypeClasseHistorique{0, u"Élite"_s, niveau});
    EXPECT_THROW(C.Creer(TypeClasseHistorique{0, u"ÉLITE"_s, niveau}),
                 EExceptionCreationImpossible);
    EXPECT_THROW(C.Creer(TypeClasseHistorique{0, u"6A"_s, 0}), EExceptionReferencementInvalide);
    EXPECT_EQ(C.NumeroDeNom(u"Élite"_s), elite);
    // With true, case and accents are ignored; with false, elite and Élite stay different.
    EXPECT_EQ(C.TrouverNumero(u"elite"_s, true), elite);
    EXPECT_EQ(C.TrouverNumero(u"elite"_s, false), 0u);
    EXPECT_EQ(C.GetNom(elite), u"Élite"_s);
    EXPECT_EQ(C.GetNom(99), QString());

    TXiProfesseurHistorique &P = *Base->XiProfesseurHistorique;
    const uint32_t p = P.Creer(TypeProfesseurHistorique{0, u"Lefèvre"_s, u"Anne"_s, 0});
    EXPECT_THROW(P.Creer(TypeProfesseurHistorique{0, u"LEFÈVRE"_s, u"anne"_s, 0}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(P.NumeroDeNomPrenom(u"Lefèvre"_s, u"Anne"_s), p);
    // Only the accent differs here, whereas elite above also differs in case.
    EXPECT_EQ(P.TrouverNumero(u"Lefevre"_s, u"Anne"_s, true), p);
    EXPECT_EQ(P.TrouverNumero(u"Lefevre"_s, u"Anne"_s, false), 0u);
}
