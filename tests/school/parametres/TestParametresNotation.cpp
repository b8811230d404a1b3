/*
 * Checks the grading settings: the numbers under which changes are recorded and applied, the place
 * of the precision in the stored bytes, and the values given to a new base. Applying a change by
 * number goes through the same recording as a setter, so both kinds appear in one list, in the
 * order of the calls.
 */
#include "school/parametres/ParametresNotation.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using TNotationEssai = TBlocEssai<TParametresNotation>;

// The precision is the eighth property but carries 16; the properties after it keep the
// numbers 7 to 15, the appraisal lengths being 7.
TEST(ParametresNotation, NumerosDesSetters) {
    TNotationEssai t;
    TParametresNotation &b = *t.Bloc;
    TDictionnaireParametres precision;
    precision.Ajouter(NouveauParametre<TParametreInteger>(u"AInvPrecisionNotation"_s, 10));
    b.AppliquerModification(16, precision);
    EXPECT_EQ(b.GetInvPrecisionNotation(), 10);
    TDictionnaireParametres taille;
    // 10 is the last appraisal genre, GA_BulletinCompetence_CPE. Its neighbour must stay 0, which
    // shows that the subscript and the value are not mixed up.
    taille.Ajouter(
        NouveauParametre<TParametreInteger>(u"AGenreAppreciationTailleMaxAppreciation"_s, 10));
    taille.Ajouter(NouveauParametre<TParametreCardinal>(u"ATailleMaxAppreciation"_s, 500));
    b.AppliquerModification(7, taille);
    EXPECT_EQ(b.GetTailleMaxAppreciation(GA_BulletinCompetence_CPE), 500u);
    EXPECT_EQ(b.GetTailleMaxAppreciation(GA_BulletinCompetence_Generale), 0u);
    b.SetNoteSeuil(10.0);
    b.SetNbMaxElementsTravaillesBulletin(4);
    EXPECT_EQ(
        t.Partenaire->FChangements,
        (QStringList{
            u"16: AInvPrecisionNotation=10 | 0"_s,
            u"7: AGenreAppreciationTailleMaxAppreciation=10, ATailleMaxAppreciation=500 | 1"_s,
            u"15: ANoteSeuil=10 | 0"_s, u"21: ANbMaxElementsTravaillesBulletin=4 | 0"_s}));
    // The precision streams eighth, after the scale: bytes 34 to 37.
    EXPECT_EQ(t.Champs().mid(34, 4), Hex("0A000000"));
    // The subscript ends at 10, so 11 raises instead of reading past the lengths.
    EXPECT_THROW(b.GetTailleMaxAppreciation(TypeGenreAppreciation(11)), ERangeError);
}

TEST(ParametresNotation, NouvelleBase) {
    TNotationEssai t;
    TypeParametresSelonPays pays = ParametresSelonPays(FRANCE);
    // These country values are set by hand, so the expectations below hold whatever the defaults
    // for France are.
    pays.NotationParDefaut = TypeGenreNotation::Semestrielle;
    pays.BaremeNotationParDefaut = 20.0;
    pays.NoteSeuilParDefaut = 10.0;
    pays.AfficherMoyenneAnnuelleDesServices = true;
    t.Bloc->InitialiserNouvelleBase(pays);
    TParametresNotation &b = *t.Bloc;
    EXPECT_EQ(b.GetGenreHyperNoteParDefaut(), SurLEtablissement);
    EXPECT_EQ(b.GetEcartHyperNoteHaut(), 2.0);
    EXPECT_EQ(b.GetEcartHyperNoteBas(), 2.0);
    EXPECT_TRUE(b.GetAfficherMoyenneGenerale());
    EXPECT_EQ(b.GetNotationParDefaut(), TypeGenreNotation::Semestrielle);
    EXPECT_EQ(b.GetBaremeServiceNotation(), 20.0);
    EXPECT_EQ(b.GetInvPrecisionNotation(), 100);
    // One length, 255, is given to the whole range of appraisal genres, both ends included.
    for (int32_t g = GA_Bulletin_Professeur; g <= GA_BulletinCompetence_CPE; ++g)
        EXPECT_EQ(t.Bloc->GetTailleMaxAppreciation(TypeGenreAppreciation(g)), 255u) << g;
    EXPECT_TRUE(b.GetAfficherMoyenneAnnuelleDesServices());
    EXPECT_TRUE(b.GetAfficherMoyenneGeneraleSuiviPluriannuel());
    EXPECT_EQ(b.GetVerrouApresNbJours(), 1);
    EXPECT_EQ(b.GetNoteSeuil(), 10.0);
    EXPECT_EQ(b.GetNbMaxElementsTravaillesBulletin(), 5);
    // The block also keeps the country settings it was initialised from and hands them back.
    EXPECT_EQ(b.ParametresPays().BaremeNotationParDefaut, 20.0);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
}
