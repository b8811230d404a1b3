#include "school/cahierdetextes/ModeleTravailAFaire.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TModelesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiModeleTravailAFaire &M = *Base->XiModeleTravailAFaire;
    uint32_t Dupont = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DUPONT"_s, u"Jean"_s));
    uint32_t Durand = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DURAND"_s, u"Anne"_s));

    uint32_t Modele(uint32_t AProfesseur, const QString &ALibelle,
                    TypeOrigineCreationModeleTravailAFaire AOrigine = OCMTAF_Utilisateur) {
        TypeModeleTravailAFaire r;
        M.ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.NumeroProfesseur = AProfesseur;
        r.Libelle = ALibelle;
        return M.Creer(r);
    }
};
} // namespace

// A new row is a user's; each teacher owns a wording once, two teachers may share one; a
// teacher's templates come by wording; the reference refuses a teacher that does not exist.
TEST_F(TModelesEssai, ModelesDesProfesseurs) {
    TypeModeleTravailAFaire defaut;
    M.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.OrigineCreation, OCMTAF_Utilisateur);
    EXPECT_EQ(defaut.NumeroProfesseur, 0u);

    const uint32_t b = Modele(Dupont, u"Relire le cours"_s);
    const uint32_t a = Modele(Dupont, u"Apprendre la leçon"_s);
    const uint32_t autre = Modele(Durand, u"Relire le cours"_s);
    EXPECT_THROW(Modele(Dupont, u"Relire le cours"_s), EExceptionCreationImpossible);
    EXPECT_EQ(M.ModelesDuProfesseur(Dupont), (TCardinalDynArray{a, b}));
    EXPECT_EQ(M.ModelesDuProfesseur(Durand), (TCardinalDynArray{autre}));
    EXPECT_TRUE(M.ModelesDuProfesseur(9999).isEmpty());
    EXPECT_ANY_THROW(Modele(9999, u"Orphelin"_s));
}

// Only a user's template may be changed or deleted; the predefined index holds the
// predefined ones alone.
TEST_F(TModelesEssai, PredefinisProteges) {
    const uint32_t lecon = Modele(0, u"Leçon du jour"_s, OCMTAF_Pre_LeconDuJour);
    const uint32_t redaction = Modele(0, u"Rédaction"_s, OCMTAF_Pre_Redaction);
    const uint32_t perso = Modele(Dupont, u"Fiche"_s);
    EXPECT_EQ(M.ModelesPredefinis(), (TCardinalDynArray{lecon, redaction}));
    const struct {
        uint32_t numero;
        bool attendu;
    } cas[] = {{lecon, false}, {redaction, false}, {perso, true}, {0, false}, {9999, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(M.EstModifiable(c.numero), c.attendu) << c.numero;
        EXPECT_EQ(M.EstSupprimable(c.numero), c.attendu) << c.numero;
    }
}
