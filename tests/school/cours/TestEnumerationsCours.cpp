/*
 * Pins the display texts, codes and conversions of the course enumerations. Several checks pass a
 * value cast from a number, or a code with no match, to fix the fallback result.
 */
#include "school/cours/EtatCours.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/ModeRepartition.h"
#include "school/cours/OperationCours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EtatCours, Textes) {
    EXPECT_EQ(StrEtatCours(Impose), u"Verrouillé"_s);
    EXPECT_EQ(StrEtatCoursFeminin(APoser), u"Non placée"_s);
    // A state without a text gives an empty string and does not throw.
    EXPECT_EQ(StrEtatCours(TypeEtatCours(4)), QString());
    EXPECT_TRUE(EstEtatImpose(Impose));
    EXPECT_FALSE(EstEtatImpose(Pose));
    // The image depends on the course status as well as the state: the same uiVSouple gives a blue
    // lock for a replacement and a yellow one for normal teaching.
    EXPECT_EQ(NomImageEtatUICours(uiVSouple, EnseignementRemplacement), u"VerrouBleu"_s);
    EXPECT_EQ(NomImageEtatUICours(uiVSouple, EnseignementNormal), u"VerrouJaune"_s);
    EXPECT_EQ(NomImageEtatUICours(TypeEtatUICours(9), EnseignementNormal), QString());
}

TEST(ModaliteDElection, Textes) {
    EXPECT_EQ(StrModaliteDElection(SansModalite, 0, true), QString());
    EXPECT_EQ(StrModaliteDElection(Sans, 0, true), u"(S)"_s);
    EXPECT_EQ(StrModaliteDElection(Extra, 2),
              u"Option facultative à caractère d'aide personnalisée"_s);
    EXPECT_EQ(StrCodeEtLibelleModaliteDElection(Academique), u"L - Académique"_s);
    EXPECT_EQ(StrCodeEtLibelleModaliteDElection(SansModalite), u"Sans modalité"_s);
    // The codes come out as S then F although Facultative is listed first, and SansModalite adds
    // neither a code nor a separator.
    EXPECT_EQ(CodesModalitesDElection({Facultative, Sans, SansModalite}, u", "_s), u"S, F"_s);
}

TEST(ModaliteDElection, Codes) {
    // Codes are case sensitive, so "s" is not recognised. The second conversion has its own rules:
    // it answers Facultative for unknown codes and even for "R", and it knows "D", which the first
    // one does not.
    const struct {
        const char16_t *code;
        TypeModaliteDElection modalite, livret;
    } cas[] = {{u"S", Sans, Sans},
               {u"s", SansModalite, Facultative},
               {u"", SansModalite, Facultative},
               {u"R", Religieux, Facultative},
               {u"O", Obligatoire, Obligatoire},
               {u"D", SansModalite, Normale}};
    for (const auto &c : cas) {
        EXPECT_EQ(ModaliteDElectionDeCode(QString::fromUtf16(c.code)), c.modalite);
        EXPECT_EQ(ModaliteDElectionDeCodeLS(QString::fromUtf16(c.code)), c.livret);
    }
}

TEST(ModeRepartition, Conversions) {
    // Starts from a value that neither call should leave behind. This shows that a false return
    // still writes the standard mode to the output.
    TypeModeRepartitionCours m = rModeRepartitionQuelconque;
    EXPECT_FALSE(ModeCoursDeModeRepartition(TypeModeRepartition::Aucun, m));
    EXPECT_EQ(m, rModeRepartitionStd);
    EXPECT_TRUE(ModeCoursDeModeRepartition(TypeModeRepartition::QUnProf, m));
    EXPECT_EQ(m, rModeRepartitionQuinzaines);
    EXPECT_EQ(ModeRepartitionDeModeCours(rModeRepartitionProfParPeriode),
              TypeModeRepartition::Personnalise);
    EXPECT_EQ(ModeRepartitionDeModeCours(rModeRepartitionAlternanceQuinzaines),
              TypeModeRepartition::AlterneQ);
}

TEST(OperationCours, TextesEtCodes) {
    EXPECT_EQ(StrOperationCours(opcNulle), QString());
    EXPECT_EQ(StrOperationCours(opcPlaceAmenager), u"Placer / Aménager"_s);
    EXPECT_EQ(StrOperationCours(opcAlignement), u"Alignement de cours"_s);
    EXPECT_EQ(CodeOperationUtilisateur(opcNulle), 8u);
    EXPECT_EQ(CodeOperationUtilisateur(opcDuplication), 9u);
    EXPECT_EQ(CodeOperationUtilisateur(opcSalle), 31u);
    // A code of 0 does not mean opcNulle, which has its own code 8.
    EXPECT_EQ(CodeOperationUtilisateur(opcClasse), 0u);
}
