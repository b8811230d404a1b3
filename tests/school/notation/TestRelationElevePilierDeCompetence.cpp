/*
 * Checks the results a pupil obtains on a pillar at a level, optionally narrowed to a service and
 * a period. The tests cover the key and the lookups built on it, when a result counts as filled
 * in, and which services are kept for language pillars. The last test follows the dependency with
 * the finer results per element, which refer to a pillar result and prevent its deletion while
 * they exist. The fixture adds a pupil, a period and an acquisition level to the shared competence
 * base.
 */
#include "school/notation/RelationElevePilierDeCompetence.h"

#include "school/notation/ReferentielsCompetenceEssai.h"
#include "school/notation/RelationEleveElementPilier.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/GenrePilierDeCompetence.h"
#include "school/cours/OrigineCreationPilier.h"
#include "school/etablissement/GenreFiliere.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/OrigineCreationNiveauDAcquisition.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TResultatsPilierEssai : TReferentielsCompetenceEssai {
    TXiRelationElevePilierDeCompetence &R = *Base->XiRelationElevePilierDeCompetence;
    TXiPeriodeNotation &P = *Base->XiPeriodeNotation;
    // Read through P, which must therefore stay declared above.
    uint32_t T1 = P.GetPeriodeOfficielle(PremierTrimestre);
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s);
    uint32_t Acquis = Niveau(OCNDA_Acquis, 1, 3, u"A"_s);
};

TEST_F(TResultatsPilierEssai, UnResultatParServiceEtPeriode) {
    const uint32_t maths = Service(Matiere(u"MATHS"_s), Classe);
    // Created directly because this row needs a date, read back below. With service 0 and period 0
    // it is the result for the level as a whole.
    const uint32_t palier = R.Creer(
        TypeRelationElevePilierDeCompetence{0, Eleve, Pilier, Cycle3, 0, 0, 0, {}, 45000.0});
    const uint32_t service = ResultatPilier(Eleve, Pilier, Cycle3, maths);
    // Same pupil, pillar and level as the two rows above: the service sets the second apart from
    // the first, and the period sets this one apart from the second.
    const uint32_t periode = ResultatPilier(Eleve, Pilier, Cycle3, maths, T1, Acquis);
    const uint32_t cycle4 = ResultatPilier(Eleve, Pilier, Cycle4, 0, 0, Acquis);
    // The existing row has an acquisition level and this one has none, but that level is not part
    // of the key, so it is still a duplicate.
    EXPECT_THROW(ResultatPilier(Eleve, Pilier, Cycle3, maths, T1), EExceptionCreationImpossible);
    EXPECT_THROW(ResultatPilier(Eleve, 0, Cycle3), EExceptionReferencementInvalide);
    // Service 0 is allowed and means none, but any other number must exist.
    EXPECT_THROW(ResultatPilier(Eleve, Pilier, Cycle3, 999), EExceptionReferencementInvalide);

    EXPECT_EQ(R.RelationElevePilier(Eleve, Pilier, Cycle3, maths, T1), periode);
    // Period 0 is matched exactly: the row for T1 is not returned in place of the one without a
    // period.
    EXPECT_EQ(R.RelationElevePilierSansPeriode(Eleve, Pilier, Cycle3, maths), service);
    EXPECT_EQ(R.RelationElevePilierSansPeriode(Eleve, Pilier, Cycle3, 0), palier);
    // By level, then service, then period.
    EXPECT_EQ(R.RelationsElevePilierDEleve(Eleve),
              TCardinalDynArray({palier, service, periode, cycle4}));
    EXPECT_EQ(R.RelationsElevePilierDEleveEtPilierEtPalier(Eleve, Pilier, Cycle3),
              TCardinalDynArray({palier, service, periode}));
    EXPECT_EQ(R.RelationsElevePilierDePilierEtPalier(Pilier, Cycle4), TCardinalDynArray({cycle4}));
    EXPECT_EQ(R.RelationsElevePilierDeNiveau(Acquis), TCardinalDynArray({periode, cycle4}));
    EXPECT_EQ(R.RelationsElevePilierDEleveEtNiveau(Eleve, Acquis),
              TCardinalDynArray({periode, cycle4}));
    EXPECT_EQ(R.RelationsElevePilierDEleveEtPalier(Eleve, Cycle4), TypeEnsembleCardinal({cycle4}));
    // Level 0 matches nothing here; it is not a wildcard, unlike in the ReferentielsDeClasse query
    // on class links.
    EXPECT_TRUE(R.RelationsElevePilierDEleveEtPalier(Eleve, 0).IsEmpty());
    EXPECT_EQ(R.RelationsElevePilierDeService(maths), TCardinalDynArray({service, periode}));
    EXPECT_EQ(R.PiliersDEleve(Eleve), TypeEnsembleCardinal({Pilier}));
    EXPECT_EQ(R.DateDeRelationElevePilier(palier), 45000.0);
    EXPECT_EQ(R.ReferentielDeRelationElevePilier(cycle4),
              TypeReferentielEtendu::Create(Cycle4, GR_PilierDeCompetence, Pilier));
    // A missing result gives an empty reference, and period 0 below, rather than an exception.
    EXPECT_EQ(R.ReferentielDeRelationElevePilier(999), TypeReferentielEtendu{});
    EXPECT_EQ(R.PeriodeDeRelationElevePilier(999), 0u);
}

TEST_F(TResultatsPilierEssai, Renseignee) {
    const struct {
        const char *cas;
        uint32_t niveau;
        QString observation;
        bool attendu;
    } cas[] = {
        {"ni niveau ni observation", 0, {}, false},
        {"une observation seule", 0, u"Bon travail"_s, true},
        {"un niveau seul", Acquis, {}, true},
    };
    // Each case needs a level of its own, ranked 11, 12 and 13: pupil, pillar, service and period
    // are the same throughout, so a shared level would make the second creation a duplicate.
    int32_t rang = 10;
    for (const auto &c : cas) {
        ++rang;
        const uint32_t palier = Palier(u"P"_s + QString::number(rang), rang);
        const uint32_t n = ResultatPilier(Eleve, Pilier, palier, 0, 0, c.niveau, 0, c.observation);
        EXPECT_EQ(R.EstRelationElevePilierRenseignee(n), c.attendu) << c.cas;
    }
    EXPECT_FALSE(R.EstRelationElevePilierRenseignee(0));
}

TEST_F(TResultatsPilierEssai, ServicesDeLangueVivante) {
    const uint32_t lve = PilierDOrigine(u"LV"_s, 20, OCPIL_Utilisateur, TGPC_LVE);
    const uint32_t anglais = Service(Matiere(u"ANGLAIS"_s), Classe);
    const uint32_t espagnol = Service(Matiere(u"ESPAGNOL"_s), Classe);
    // This service is attached to a group with class 0, which is what excludes it below.
    const uint32_t sansClasse = Service(Matiere(u"ALLEMAND"_s), 0, Groupe(u"LV2"_s));
    ResultatPilier(Eleve, lve, Cycle4, anglais);
    ResultatPilier(Eleve, lve, Cycle4, espagnol, T1); // a period: left out
    ResultatPilier(Eleve, lve, Cycle4, sansClasse);   // no class: left out
    ResultatPilier(Eleve, lve, Cycle4);               // no service
    ResultatPilier(Eleve, lve, Cycle3, espagnol);     // another level
    ResultatPilier(Eleve, Pilier, Cycle4, espagnol);  // not a language pillar

    // Only the English service meets every condition. Spanish appears in three rows, each failing
    // a different one: it has a period, the wrong level, or a pillar that is not for languages.
    EXPECT_EQ(R.ServicesLVEDEleveDePalier(Eleve, Cycle4, lve), TypeEnsembleCardinal({anglais}));
    EXPECT_TRUE(R.AServicesLVE(Eleve, Cycle4, lve));
    // A result with a service does exist for this pillar at cycle 4, so the empty set comes from
    // the pillar's kind.
    EXPECT_TRUE(R.ServicesLVEDEleveDePalier(Eleve, Cycle4, Pilier).IsEmpty());
    EXPECT_TRUE(R.ServicesLVEDEleveDePalier(0, Cycle4, lve).IsEmpty());
    // No result was created at this level, so there is no service to find.
    EXPECT_FALSE(R.AServicesLVE(Eleve, Lycee, lve));
}

TEST_F(TResultatsPilierEssai, UnResultatReferenceNEstPasSupprime) {
    TXiRelationEleveElementPilier &E = *Base->XiRelationEleveElementPilier;
    const uint32_t element = Element(u"Lire"_s, 1);
    const uint32_t pilier = ResultatPilier(Eleve, Pilier, Cycle3);
    const uint32_t libre = ResultatPilier(Eleve, Pilier, Cycle4);
    // This finer result refers to the pupil, the element, the pillar result and the level, and it
    // is what blocks the deletions below.
    const uint32_t fin =
        E.Creer(TypeRelationEleveElementPilier{0, Eleve, element, pilier, Acquis, 45000.5, {}});
    EXPECT_THROW(E.Creer(TypeRelationEleveElementPilier{0, Eleve, element, 0, 0, 0, {}}),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(R.Supprimer(TCardinalDynArray{pilier}),
                 EExceptionReferencementArticleSurSuppression);
    // A refused deletion must leave the row in place.
    EXPECT_TRUE(R.Existe(pilier));
    // The counterpart without a finer result can be deleted, which shows that the refusal above
    // came from the reference alone.
    R.Supprimer(TCardinalDynArray{libre});
    EXPECT_FALSE(R.Existe(libre));
    // The finer result's element and level are held too.
    EXPECT_THROW(Elements.Supprimer(TCardinalDynArray{element}),
                 EExceptionReferencementArticleSurSuppression);
    // The order matters: the finer result goes first, which releases the pillar result so that the
    // same deletion now succeeds.
    E.Supprimer(TCardinalDynArray{fin});
    R.Supprimer(TCardinalDynArray{pilier});
    EXPECT_FALSE(R.Existe(pilier));
}
} // namespace
