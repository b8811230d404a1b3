/*
 * Tests three tables that hang on a service: its links to assessments, its settings for a period,
 * and a pupil's bonus. They form a chain, because a bonus points to a settings row and that row
 * points to a service and a period. Lier and Reglage create the rows, and the tests check
 * uniqueness, references and lookups. For marking, a class share has no settings of its own and is
 * answered with those of the group service it belongs to.
 */
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationEleveService.h"
#include "school/notation/RelationPeriodeNotationService.h"

#include "school/notation/ServicesNotationEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/enseignements/GenreService.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/notation/Devoir.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"
#include "school/types/TypesBrevet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TLiensDeServiceEssai : TServicesNotationEssai {
    TXiRelationDevoirService &RD = *Base->XiRelationDevoirService;
    TXiRelationPeriodeNotationService &RP = *Base->XiRelationPeriodeNotationService;
    TXiPeriodeNotation &P = *Base->XiPeriodeNotation;
    // Read when the fixture is built, so T1 keeps its number even after a test empties the
    // first-trimester slot.
    uint32_t T1 = P.GetPeriodeOfficielle(PremierTrimestre);
    uint32_t T2 = P.GetPeriodeOfficielle(SecondTrimestre);
    uint32_t T3 = P.GetPeriodeOfficielle(TroisiemeTrimestre);

    uint32_t Lier(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale,
                  uint32_t ASecondaire = 0) {
        return RD.Creer(TypeRelationDevoirService{0, ADevoir, AService, APrincipale, ASecondaire});
    }
    uint32_t Reglage(uint32_t APeriode, uint32_t AService, bool AActive = true,
                     bool AParSousMatiere = false) {
        TypeRelationPeriodeNotationService r;
        // Starting from the defaults keeps the coefficients at 1.0 and the rounding off, so a
        // settings row differs by the four fields set here.
        RP.ValeursParDefautDe(r);
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroService = AService;
        r.PeriodeActive = AActive;
        r.MoyenneParSousMatiere = AParSousMatiere;
        return RP.Creer(r);
    }
};

TEST_F(TLiensDeServiceEssai, NouveauLienDeDevoir) {
    // If T1 were 0, the first expectation below would compare 0 with 0 and prove nothing.
    ASSERT_NE(T1, 0u);
    TypeRelationDevoirService r;
    RD.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, T1);
    EXPECT_EQ(r.NumeroPeriodeNotationSecondaire, 0u);
    EXPECT_EQ(r.NumeroDevoir, 0u);
    // Without a period in the first-trimester slot, no main period.
    P.SetPeriodeOfficielle(0, PremierTrimestre);
    // r still holds T1 from the first call, so the 0 expected next shows that the defaults
    // overwrite the field even when the slot is empty.
    RD.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, 0u);
}

TEST_F(TLiensDeServiceEssai, LiensDeDevoir) {
    const uint32_t devoir = CreerDevoir(Maths, 45000.0), autre = CreerDevoir(Maths, 45001.0);
    const uint32_t maths = Lier(devoir, Maths, T1, T2);
    const uint32_t francais = Lier(devoir, Francais, T1);
    const uint32_t seul = Lier(autre, Maths, T3);
    // Another main period does not make another link: the assessment and the service alone form
    // the key.
    EXPECT_THROW(Lier(devoir, Maths, T2), EExceptionCreationImpossible);
    // Anglais is not linked yet, so the main period 0 is the cause. A secondary period of 0 is
    // accepted, as in the link francais.
    EXPECT_THROW(Lier(devoir, Anglais, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(0, Anglais, T1), EExceptionReferencementInvalide);
    // Two links with one main period give it once.
    EXPECT_EQ(RD.PeriodesDeDevoir(devoir), TypeEnsembleCardinal({T1, T2}));
    EXPECT_EQ(RD.PeriodesDeDevoir(autre), TypeEnsembleCardinal({T3}));
    EXPECT_TRUE(RD.PeriodesDeDevoir(999).IsEmpty());
    EXPECT_EQ(RD.RelationDeDevoirEtService(devoir, Francais), francais);
    EXPECT_EQ(RD.RelationsDeDevoir(devoir), TableauCardinal({maths, francais}));
    // The numbers of the services, where the line above gives those of the links.
    EXPECT_EQ(RD.ServicesDeDevoir(devoir), TableauCardinal({Maths, Francais}));
    EXPECT_EQ(RD.PremierServiceDeDevoir(devoir), Maths);
    EXPECT_EQ(RD.PremierServiceDeDevoir(999), 0u);
    EXPECT_EQ(RD.DevoirsDeService(Maths), TableauCardinal({devoir, autre}));
    EXPECT_EQ(RD.RelationsDeService(Maths), TableauCardinal({seul, maths}));
    EXPECT_EQ(RD.RelationsDePeriodePrincipale(T1), TableauCardinal({maths, francais}));
    EXPECT_EQ(RD.RelationsDePeriodeSecondaire(T2), TableauCardinal({maths}));
    EXPECT_EQ(RD.PeriodePrincipaleDeDevoirEtService(devoir, Maths), T1);
    EXPECT_EQ(RD.PeriodeSecondaireDeDevoirEtService(devoir, Maths), T2);
    // 0 means that no link exists. For a secondary period it can also mean a link without one, so
    // 0 does not tell the two apart.
    EXPECT_EQ(RD.PeriodePrincipaleDeDevoirEtService(devoir, Anglais), 0u);
    EXPECT_EQ(RD.GetPeriodeSecondaire(999), 0u);
    // Goes from the link to its service and then to that service's class; an unknown link gives 0.
    EXPECT_EQ(RD.ClasseDuServiceDeRelation(maths), Classe);
    EXPECT_EQ(RD.ClasseDuServiceDeRelation(999), 0u);
    // An assessment in use is not deleted.
    EXPECT_THROW(Base->XrEverer->Supprimer(TCardinalDynArray{devoir}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TLiensDeServiceEssai, NouveauReglage) {
    TypeRelationPeriodeNotationService r;
    RP.ValeursParDefautDe(r);
    EXPECT_TRUE(r.PeriodeActive);
    // With 1.0 on the service and on the highest and lowest marks, a new row leaves the weights as
    // they are.
    EXPECT_EQ(r.CoefficientService, 1.0);
    EXPECT_EQ(r.CoefficientNoteHaute, 1.0);
    EXPECT_EQ(r.CoefficientNoteBasse, 1.0);
    EXPECT_EQ(r.Arrondi, PasDArrondi);
    EXPECT_EQ(r.ArrondiMoyClasseGroupe, PasDArrondi);
    EXPECT_FALSE(r.AvecBonus || r.UniquementNotesSupA10 || r.MoyenneParSousMatiere);
    EXPECT_EQ(r.SeuilAcquisitionECTS, 10.0);
    EXPECT_EQ(r.NombreECTS, 0);
}

TEST_F(TLiensDeServiceEssai, ReglagesEtPartsDeClasse) {
    const uint32_t groupe = Groupe(u"LV2"_s);
    const uint32_t espagnol = Matiere(u"ESPAGNOL"_s);
    const uint32_t enGroupe = Service(GS_Matiere, espagnol, 0, groupe);
    // The class share carries both the class and the group, and its last argument names enGroupe
    // as the service it depends on.
    const uint32_t partie = Service(GS_Matiere, espagnol, Classe, groupe, enGroupe);
    const uint32_t duGroupe = Reglage(T1, enGroupe, true, true);
    // This row exists but is inactive, which separates the lookups that filter on activity from
    // those that list the rows.
    Reglage(T2, enGroupe, false);
    Reglage(T3, enGroupe);
    const uint32_t propre = Reglage(T1, Maths);
    EXPECT_THROW(Reglage(T1, Maths), EExceptionCreationImpossible);
    // Period 0 is accepted for a settings row, unlike the main period of an assessment link, and
    // it is found again under the key (0, Maths).
    const uint32_t sansPeriode = Reglage(0, Maths, false);

    const struct {
        const char *cas;
        uint32_t periode, service, attendu;
    } reglages[] = {
        {"part de classe: le service du groupe", T1, partie, duGroupe},
        {"service du groupe", T1, enGroupe, duGroupe},
        {"service ordinaire", T1, Maths, propre},
        {"sans réglage", T2, Maths, 0},
        {"période 0", 0, Maths, sansPeriode},
    };
    // The first case follows the redirection: (T1, partie) is looked up as (T1, enGroupe) and
    // gives duGroupe. A service that is not a share is looked up under its own number.
    for (const auto &c : reglages)
        EXPECT_EQ(RP.RelationDePeriodeEtServiceDeNotation(c.periode, c.service), c.attendu)
            << c.cas;
    // The plain lookup reads the service it is given.
    EXPECT_EQ(RP.RelationDePeriodeEtService(T1, partie), 0u);

    EXPECT_TRUE(RP.EstMoyenneParSousMatiere(T1, enGroupe));
    EXPECT_FALSE(RP.EstMoyenneParSousMatiere(T1, Maths));
    // Anglais has no settings row, which reads as false.
    EXPECT_FALSE(RP.EstMoyenneParSousMatiere(T2, Anglais));

    // Inactive periods left out, each once; a class share reads its father's settings.
    EXPECT_EQ(RP.PeriodesActivesDeService(enGroupe), TypeEnsembleCardinal({T1, T3}));
    EXPECT_EQ(RP.PeriodesActivesDeService(partie), TypeEnsembleCardinal({T1, T3}));
    // The row for period 0 is left out because it is inactive, whereas PeriodesDeService below
    // lists it.
    EXPECT_EQ(RP.PeriodesActivesDeService(Maths), TypeEnsembleCardinal({T1}));
    EXPECT_TRUE(RP.PeriodesActivesDeService(Anglais).IsEmpty());
    EXPECT_EQ(RP.PeriodesDeService(Maths), TableauCardinal({0, T1}));
    // duGroupe and propre. The share partie adds nothing, having no row of its own.
    EXPECT_EQ(RP.RelationsDePeriode(T1).size(), 2);
}

TEST_F(TLiensDeServiceEssai, BonusDEleve) {
    TXiRelationEleveService &RE = *Base->XiRelationEleveService;
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s), autre = Base->CreerEleve(u"Martin"_s);
    const uint32_t reglage = Reglage(T1, Maths);
    const uint32_t bonus = RE.Creer(TypeRelationEleveService{0, eleve, reglage, 1.5});
    // A bonus of 0.0 is still a row: it is listed under the settings and counts as a reference to
    // them.
    const uint32_t deAutre = RE.Creer(TypeRelationEleveService{0, autre, reglage, 0.0});
    // The bonus value is not part of the key, so 2.0 in place of 1.5 is still a duplicate of the
    // pupil and settings row.
    EXPECT_THROW(RE.Creer(TypeRelationEleveService{0, eleve, reglage, 2.0}),
                 EExceptionCreationImpossible);
    EXPECT_THROW(RE.Creer(TypeRelationEleveService{0, eleve, 0, 2.0}),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(RE.RelationsDEleve(eleve), TableauCardinal({bonus}));
    EXPECT_EQ(RE.RelationsDeRelationPeriodeNotationService(reglage),
              TableauCardinal({bonus, deAutre}));
    // The settings row is held by the two bonuses, so the bonuses would have to go first.
    EXPECT_THROW(RP.Supprimer(TCardinalDynArray{reglage}),
                 EExceptionReferencementArticleSurSuppression);
}
} // namespace
