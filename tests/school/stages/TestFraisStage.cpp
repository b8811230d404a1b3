/*
 * Covers the kinds of internship expenses and the amounts entered for them. The first test creates
 * the four predefined kinds, then user kinds, and checks which may be changed and which labels
 * clash. The second enters amounts that join an internship, a kind and an optional currency, then
 * checks the lookups and the refusals. Both go through the fixture's shortcuts, which return the
 * number of the new row.
 */
#include "school/stages/FraisStage.h"
#include "school/stages/NatureFrais.h"

#include "school/stages/StagesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/stages/Devise.h"
#include "school/stages/OrigineCreationNatureFrais.h"

using namespace Qt::StringLiterals;

namespace {
struct TFraisStageEssai : TStagesBaseEssai {
    TXiNatureFrais &N = *Base->XiNatureFrais;
    TXiFraisStage &F = *Base->XiFraisStage;
    // Can use Base because the members of the base fixture are initialised before those of this
    // one.
    uint32_t Euro = Base->XiDevise->Creer(TypeDevise{0, u"EUR"_s, u"Euro"_s, u"978"_s, u"€"_s});

    uint32_t Nature(TypeOrigineCreationNatureFrais AOrigine, const QString &ALibelle) {
        return N.Creer(TypeNatureFrais{0, AOrigine, ALibelle});
    }
    uint32_t Frais(uint32_t AStage, uint32_t ANature, double AMontant, uint32_t ADevise) {
        return F.Creer(TypeFraisStage{0, AStage, ANature, AMontant, ADevise});
    }
};
} // namespace

TEST_F(TFraisStageEssai, NaturesPredefiniesEtUtilisateur) {
    const struct {
        TypeOrigineCreationNatureFrais Origine;
        QString Libelle;
    } predefinies[] = {{OCNF_Transport, u"Transport"_s},
                       {OCNF_Restauration, u"Restauration"_s},
                       {OCNF_Hebergement, u"Hébergement"_s},
                       {OCNF_Veture, u"Vêture"_s}};
    for (const auto &cas : predefinies) {
        EXPECT_TRUE(EstNatureFraisPredefinie(cas.Origine));
        EXPECT_EQ(LibelleOrigineNatureFrais(cas.Origine), cas.Libelle);
        // Once created, a predefined kind is found by its origin and is closed to editing and
        // deletion.
        const uint32_t n = Nature(cas.Origine, LibelleOrigineNatureFrais(cas.Origine));
        EXPECT_EQ(N.NumeroNatureDOrigine(cas.Origine), n);
        EXPECT_FALSE(N.EstModifiable(n));
        EXPECT_FALSE(N.EstSupprimable(n));
    }
    // The user origin has no label of its own: the label is whatever the user enters.
    EXPECT_FALSE(EstNatureFraisPredefinie(OCNF_Utilisateur));
    EXPECT_TRUE(LibelleOrigineNatureFrais(OCNF_Utilisateur).isEmpty());
    // Each predefined kind once, under any label.
    EXPECT_THROW(Nature(OCNF_Transport, u"Car"_s), EExceptionCreationImpossible);

    const uint32_t peage = Nature(OCNF_Utilisateur, u"Péage"_s);
    const uint32_t parking = Nature(OCNF_Utilisateur, u"Parking"_s);
    EXPECT_NE(parking, 0u);
    EXPECT_TRUE(N.EstModifiable(peage));
    EXPECT_TRUE(N.EstSupprimable(peage));
    // An unknown number answers false, the same as a predefined kind.
    EXPECT_FALSE(N.EstModifiable(999));
    // Two user kinds exist by now, yet the answer is 0: this origin does not identify a single
    // row.
    EXPECT_EQ(N.NumeroNatureDOrigine(OCNF_Utilisateur), 0u);
    // Labels are compared without regard to case, accented letters included, and across origins:
    // TRANSPORT clashes with the predefined Transport.
    for (const QString &doublon : {u"PÉAGE"_s, u"péage"_s, u"TRANSPORT"_s})
        EXPECT_THROW(Nature(OCNF_Utilisateur, doublon), EExceptionCreationImpossible)
            << doublon.toStdString();
}

TEST_F(TFraisStageEssai, FraisDeStage) {
    const uint32_t transport = Nature(OCNF_Transport, u"Transport"_s);
    const uint32_t repas = Nature(OCNF_Restauration, u"Restauration"_s);
    const uint32_t autre = NouveauStage(Session);
    const uint32_t repasStage = Frais(Stage, repas, 12.5, Euro);
    // A currency number of 0 is accepted and means that none was given.
    const uint32_t sansDevise = Frais(Stage, transport, 30, 0);
    const uint32_t transportAutre = Frais(autre, transport, 45, Euro);
    EXPECT_NE(sansDevise, 0u);

    EXPECT_EQ(F.NumeroFraisDeStageEtNature(Stage, transport), sansDevise);
    EXPECT_EQ(F.NumeroFraisDeStageEtNature(autre, repas), 0u);
    // In this list and the next, the row created later comes first.
    EXPECT_EQ(F.NumerosFraisDeNature(transport), (TCardinalDynArray{transportAutre, sansDevise}));
    EXPECT_EQ(F.NumerosFraisDeStage(Stage), (TCardinalDynArray{sansDevise, repasStage}));

    // One amount per kind and internship; the kind and the internship are required.
    EXPECT_THROW(Frais(Stage, repas, 1, Euro), EExceptionCreationImpossible);
    // The kind 0 is refused, whereas 0 was accepted as a currency above.
    EXPECT_THROW(Frais(Stage, 0, 1, Euro), EExceptionReferencementInvalide);
    EXPECT_THROW(Frais(0, repas, 1, Euro), EExceptionReferencementInvalide);
    // autre has no meal expense yet, so the pair is free and the refusal comes from currency 999
    // alone.
    EXPECT_THROW(Frais(autre, repas, 1, 999), EExceptionReferencementInvalide);
}
