/*
 * Checks programme elements, whose owner, like that of the chapters, is read according to a genre.
 * Most tests build a chapter in the target first, because each element refers to one by
 * identifier. Records in the current or the older layout are then read, and the resulting row is
 * compared with the numbers known in that base. The last test checks which layout each version
 * selects, since the two record types are not interchangeable.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetElementProgramme.h"

#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/Palier.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagElementProgramme = QStringLiteral("ELEMENTPROGRAMME");
// The refusal is raised under the name of the chapters' owner, although these records are
// elements: both use the same genre.
const QString KRefusGenre =
    QStringLiteral("Article ProprietaireChapitreEltPgm inexistant pour le genre");

// A chapter of the ministry, on the fixture's group of subjects and a new stage.
uint32_t CreerChapitreDesElements(TBasesEcole &AB) {
    // The stage comes first because the chapter holds its number. The chapter has no owner row, so
    // the owner of an element is the only one that can cause an error in these tests.
    const uint32_t palier =
        AB.Base->XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 4"), 4, OCPA_Cycle4});
    return AB.Base->XiChapitreEltPgm->Creer(TypeChapitreEltPgm{0, QStringLiteral("Nombres 😀"),
                                                               PremiereMetaMatiere(*AB.Base),
                                                               palier, GPC_Ministere, 0, false});
}

// Gives null unless there is exactly one row, so a missing and a duplicated element both fail the
// caller's assertion.
const TypeElementProgramme *SeulElementProgramme(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiElementProgramme->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiElementProgramme->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

// A teacher's shared element and elements of owners that name no row.
TEST(NetElementProgramme, AllerRetour) {
    TBasesEcole b;
    const uint32_t chapitre = CreerChapitreDesElements(b);
    ASSERT_NE(chapitre, 0u);
    // The reserved teacher: made by its manager in every base, read from the file in this one.
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    // An owner of 0 would make the first element look like the ones that name no row.
    ASSERT_NE(prof, 0u);
    TXiElementProgramme &t = *b.Base->XiElementProgramme;
    t.Creer(TypeElementProgramme{0, QStringLiteral("N1"), QStringLiteral("Fractions 😀"), chapitre,
                                 GPC_Professeur, prof, true});
    // This element has a null code, so an empty text must travel as well as a filled one.
    t.Creer(TypeElementProgramme{0, QString(), QStringLiteral("Calcul"), chapitre, GPC_Ministere, 0,
                                 false});
    t.Creer(TypeElementProgramme{0, QStringLiteral("S"), QStringLiteral("Suggestion"), chapitre,
                                 GPC_SuggestionsLSUNov2016, 0, false});
    // The chapters and their stage come from the file.
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

TEST(NetElementProgramme, OctetsDeLEnregistrement) {
    const TypeNetElementProgramme e{
        4, QStringLiteral("C"), QStringLiteral("L"), 8, GPC_Personnel, 9, true};
    // Fields follow one another without padding: identifier, code, label, chapter, genre on one
    // byte, owner, and the sharing flag on one byte. The distinct values 4, 8 and 9 make a swap of
    // two numbers visible.
    EXPECT_EQ(OctetsEnregistrement(e).toHex().toStdString(),
              (OctetsU32(4) + OctetsChaine(QStringLiteral("C")) +
               OctetsChaine(QStringLiteral("L")) + OctetsU32(8) +
               QByteArray(1, char(GPC_Personnel)) + OctetsU32(9) + QByteArray(1, char(1)))
                  .toHex()
                  .toStdString());
}

// Owners that name no row read as 0 whatever the file held, without error; a genre beyond the
// enumeration reads as 0 with the genre's error.
TEST(NetElementProgramme, ProprietaireSelonLeGenre) {
    const struct {
        TypeGenreProprietaireChapitreEltPgm genre;
        bool refus;
    } cas[] = {{GPC_Ministere, false},
               {GPC_SuggestionsLSUNov2016, false},
               {GPC_CompetenceImporteeDeGrilles, false},
               {TypeGenreProprietaireChapitreEltPgm(5), true},
               {TypeGenreProprietaireChapitreEltPgm(200), true}};
    for (const auto &c : cas) {
        TBasesEcole cible(false);
        const uint32_t chapitre = CreerChapitreDesElements(cible);
        // Owner 77 matches nothing made by the test. For the genres that name no row it must be
        // dropped without a lookup, otherwise an error would appear.
        const TypeNetElementProgramme e{1,
                                        QStringLiteral("C"),
                                        QStringLiteral("L"),
                                        cible.Base->XiChapitreEltPgm->IdentDeNumero(chapitre),
                                        c.genre,
                                        77,
                                        true};
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetElementProgramme>(KTagElementProgramme, {e}));
        EXPECT_EQ(erreurs.contains(KRefusGenre), c.refus) << int(c.genre) << erreurs.toStdString();
        // An accepted genre must give no error at all, which is stricter than the absence of the
        // refusal text above.
        if (!c.refus) {
            EXPECT_EQ(erreurs.toStdString(), "");
        }
        // The element is kept even when its genre is refused; only the owner is lost.
        const TypeElementProgramme *lu = SeulElementProgramme(cible);
        ASSERT_NE(lu, nullptr) << int(c.genre);
        EXPECT_EQ(lu->NumeroProprietaire, 0u);
        // The identifier written in the record must lead back to the number of the chapter made in
        // this target.
        EXPECT_EQ(lu->NumeroChapitre, chapitre);
        EXPECT_TRUE(lu->Partage);
    }
}

// Below 27.0.2 nothing is shared and only a teacher owner is translated.
TEST(NetElementProgramme, LuAvant27_0_2) {
    // Both versions lie below the change of layout, so the same older record type serves for each.
    for (const TypeVersion &version : {TypeVersion{27, 0, 0, 0}, TypeVersion{27, 0, 1, 0}}) {
        TBasesEcole cible(false, version);
        const uint32_t chapitre = CreerChapitreDesElements(cible);
        CreerReserveesDesCours(*cible.Base);
        // The teacher is made in the target before reading, so that the first record names an
        // owner that can be found.
        const uint32_t prof = cible.Base->XiProfesseur->Creer(
            cible.Base->NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Ana")));
        const uint32_t identChapitre = cible.Base->XiChapitreEltPgm->IdentDeNumero(chapitre);
        const uint32_t identProf = cible.Base->XiProfesseur->IdentDeNumero(prof);
        // Two owners in one file: the first is a real teacher, the second is 55 with the staff
        // genre, which matches nothing made here. The empty error text expected below shows that
        // 55 is not looked up.
        const QString erreurs = cible.Lire(FichierAncien<TypeNetElementProgrammeAvant27_0_2>(
            KTagElementProgramme, {{1, QStringLiteral("A"), QStringLiteral("Du prof"),
                                    identChapitre, GPC_Professeur, identProf},
                                   {2, QStringLiteral("B"), QStringLiteral("Du personnel"),
                                    identChapitre, GPC_Personnel, 55}}));
        EXPECT_EQ(erreurs.toStdString(), "") << version.EnChaine().toStdString();
        const TXiElementProgramme &t = *cible.Base->XiElementProgramme;
        // Rows are found by the identifiers 1 and 2 of the records, so the checks do not rely on
        // the order of the table.
        const uint32_t a = t.NumeroDeIdent(1), b = t.NumeroDeIdent(2);
        ASSERT_NE(a, 0u);
        ASSERT_NE(b, 0u);
        EXPECT_EQ(t.GetArticleExistant(a)->NumeroProprietaire, prof);
        EXPECT_FALSE(t.GetArticleExistant(a)->Partage);
        // The genre is kept as read even though its owner becomes 0.
        EXPECT_EQ(t.GetArticleExistant(b)->GenreProprietaire, GPC_Personnel);
        EXPECT_EQ(t.GetArticleExistant(b)->NumeroProprietaire, 0u);
        EXPECT_EQ(t.GetArticleExistant(a)->NumeroChapitre, chapitre);
    }
}

TEST(NetElementProgramme, FormeEtVersionMinimale) {
    // Versions are compared part by part from the first: 27.0.1 is still below 27.0.2 and takes
    // the older layout, while 2017 is above it and takes the current one.
    const struct {
        TypeVersion version;
        bool stocke;
        bool ancienne;
    } cas[] = {
        {{26, 0, 0, 0}, false, false}, {{27, 0, 0, 0}, true, true},    {{27, 0, 1, 0}, true, true},
        {{27, 0, 2, 0}, true, false},  {{2017, 0, 0, 0}, true, false},
    };
    for (const auto &c : cas) {
        TBasesEcole b(true, c.version, PKV_DIZUDO);
        TNetXi *t = b.Net->Table(KTagElementProgramme);
        EXPECT_EQ(t != nullptr, c.stocke) << c.version.EnChaine().toStdString();
        // Without a table there is no layout to ask for, so the third value of the 26 case is not
        // used.
        if (t) {
            // The class name is the only sign here of which layout was chosen; the tag is the same
            // for both.
            EXPECT_EQ(t->ClassName() == QStringLiteral("TNetElementProgrammeAvant27_0_2"),
                      c.ancienne)
                << c.version.EnChaine().toStdString();
        }
    }
}
