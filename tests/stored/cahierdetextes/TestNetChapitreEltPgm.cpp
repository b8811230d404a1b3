/*
 * Checks how a chapter and its owner are stored. The round trip writes chapters made in a base,
 * whereas the owner test builds records by hand, in the current or the older layout, and reads
 * them into a prepared target. What the owner field means depends on the genre beside it, so each
 * case pairs a genre with the owner and the error text expected after reading.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetChapitreEltPgm.h"

#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/Palier.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagChapitre = QStringLiteral("CHAPITREELTPGM");

uint32_t PalierDesChapitres(TBaseEcoleEssai &AB) {
    return AB.XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 3"), 3, OCPA_Cycle3});
}

} // namespace

// A teacher's shared chapter and a chapter of the ministry, which owns no row.
TEST(NetChapitreEltPgm, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const uint32_t palier = PalierDesChapitres(e);
    // On an empty list value(0) gives 0 instead of reading out of range.
    const uint32_t meta = e.XiMetaMatiere->TousLesNumeros().value(0);
    e.XiChapitreEltPgm->Creer(
        TypeChapitreEltPgm{0, QStringLiteral("Géométrie 😀"), meta, palier, GPC_Professeur,
                           e.XiProfesseur->NumeroProfesseurNonDesigne(), true});
    e.XiChapitreEltPgm->Creer(
        TypeChapitreEltPgm{0, QStringLiteral("Nombres"), meta, palier, GPC_Ministere, 0, false});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The owner by genre, in the current layout and before 27.0.2 (a teacher's only, never shared).
TEST(NetChapitreEltPgm, Proprietaires) {
    const struct {
        TypeVersion Version;
        TypeGenreProprietaireChapitreEltPgm Genre;
        bool IdentProfesseur; // else 5
        bool AvecProprietaire;
        const char *Erreur;
    } cas[] = {
        {TNetBase::VersionProgramme(), GPC_Professeur, true, true, ""},
        {TNetBase::VersionProgramme(), GPC_CompetenceImporteeDeGrilles, false, false, ""},
        {TNetBase::VersionProgramme(), TypeGenreProprietaireChapitreEltPgm(7), false, false,
         "Article ProprietaireChapitreEltPgm inexistant pour le genre"},
        {TNetBase::VersionProgramme(), GPC_Personnel, false, false, "IDENT = 5"},
        {{27, 0, 1, 0}, GPC_Professeur, true, true, ""},
        {{27, 0, 1, 0}, GPC_Personnel, false, false, ""},
    };
    for (const auto &c : cas) {
        TBasesEcole cible(false, c.Version);
        // The initial rows must exist before the lookups below: the record refers to the
        // undesignated teacher and to a group of subjects of this same target.
        cible.Base->TraiterArticlesInitiaux(nullptr, false);
        TBaseEcoleEssai &e = *cible.Base;
        const uint32_t prof = e.XiProfesseur->NumeroProfesseurNonDesigne();
        // Records refer to other rows by identifier while rows in memory use numbers, so every
        // reference is converted before it goes into the file.
        const uint32_t palier = e.XiPalier->IdentDeNumero(PalierDesChapitres(e));
        const uint32_t meta =
            e.XiMetaMatiere->IdentDeNumero(e.XiMetaMatiere->TousLesNumeros().value(0));
        const uint32_t proprietaire = c.IdentProfesseur ? e.XiProfesseur->IdentDeNumero(prof) : 5;
        QString erreurs;
        // The record type has to match the version the target was built for, because the two
        // layouts differ by the sharing flag.
        if (c.Version < TypeVersion{27, 0, 2, 0})
            erreurs = cible.Lire(FichierAncien(KTagChapitre, QList{TypeNetChapitreEltPgmAvant27_0_2{
                                                                 1, QStringLiteral("Ancien"), meta,
                                                                 palier, c.Genre, proprietaire}}));
        else
            erreurs = cible.Lire(FichierAncien(
                KTagChapitre, QList{TypeNetChapitreEltPgm{1, QStringLiteral("Actuel"), meta, palier,
                                                          c.Genre, proprietaire, true}}));
        const QString attendu = QString::fromUtf8(c.Erreur);
        if (attendu.isEmpty())
            EXPECT_EQ(erreurs.toStdString(), "");
        else
            EXPECT_EQ(erreurs.count(attendu), 1) << erreurs.toStdString();
        // The row is expected even in the cases with an error: a bad owner costs the reference,
        // not the chapter.
        const TypeChapitreEltPgm *l = e.XiChapitreEltPgm->Get(e.XiChapitreEltPgm->NumeroDeIdent(1));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->NumeroProprietaire, c.AvecProprietaire ? prof : 0u);
        // The current record is written with the flag set, so true must come back; the older
        // record has no such field and reads as false.
        EXPECT_EQ(l->Partage, !(c.Version < TypeVersion{27, 0, 2, 0}));
        // The other references must still be translated when the owner is refused.
        EXPECT_NE(l->NumeroPalier, 0u);
    }
}
