/*
 * Checks two tables of credits: one row per pupil and year, and one row per pupil and pairing of a
 * period with a service. The fixture supplies a pupil and a mention, and the second test builds
 * the service and its period pairings itself, because a credit row can only point to a pairing
 * that exists. Both tests check the unique key, the required references and the order of the
 * lists.
 */
#include "school/notation/CreditAnnuel.h"
#include "school/notation/ECTSEleve.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/notation/Mention.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TCreditsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCreditAnnuel &C = *Base->XiCreditAnnuel;
    uint32_t Lea = Base->CreerEleve(u"Durand"_s);
    // Filled by a lambda called on the spot, which uses Base and therefore has to stay below it.
    uint32_t Mention = [this] {
        TypeMention m;
        Base->XiMention->ValeursParDefautDe(m);
        m.Libelle = u"Félicitations"_s;
        return Base->XiMention->Creer(m);
    }();
    // AMention may be left at 0 for a credit without a mention; any other value has to be an
    // existing one, as the refusal of 999 shows.
    uint32_t Credit(uint32_t AEleve, int32_t AAnnee, uint32_t AMention = 0) {
        return C.Creer(TypeCreditAnnuel{0, AEleve, AAnnee, 30, false, AMention, taaiNone});
    }
};
} // namespace

TEST_F(TCreditsEssai, UnCreditParEleveEtAnnee) {
    const uint32_t tom = Base->CreerEleve(u"Martin"_s, u"Tom"_s);
    // The later year is created first, so the list of the pupil's credits proves that sorting is
    // by year.
    const uint32_t c2024 = Credit(Lea, 2024, Mention), c2023 = Credit(Lea, 2023);
    const uint32_t tom2024 = Credit(tom, 2024, Mention);
    // No mention this time, but the pupil and year are already taken: the mention is not part of
    // the key.
    EXPECT_THROW(Credit(Lea, 2024), EExceptionCreationImpossible);
    EXPECT_THROW(Credit(0, 2022), EExceptionReferencementInvalide);
    EXPECT_THROW(Credit(Lea, 2022, 999), EExceptionReferencementInvalide);
    EXPECT_EQ(C.NumeroCreditAnnuel(Lea, 2024), c2024);
    EXPECT_EQ(C.NumeroCreditAnnuel(Lea, 2025), 0u);
    EXPECT_EQ(C.CreditsDeEleve(Lea), TableauCardinal({c2023, c2024})) << "by year";
    // The pupil's 2023 credit has no mention and so is not listed.
    EXPECT_EQ(C.CreditsDeMention(Mention), TableauCardinal({c2024, tom2024}));
    // Two credits still refer to the mention, so deleting it is refused.
    EXPECT_THROW(Base->XiMention->Supprimer(TCardinalDynArray{Mention}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TCreditsEssai, ECTSParRelationPeriodeService) {
    const uint32_t classe = Base->CreerClasse(u"6A"_s);
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"MATHS"_s;
    TypeService s;
    Base->XiService->ValeursParDefautDe(s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = Base->XiMatiere->Creer(m);
    s.NumeroClasse = classe;
    s.NumeroProfesseur = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Petit"_s, u"Ana"_s));
    const uint32_t service = Base->XiService->Creer(s);
    // Ties the service to one of the base's official periods and returns the number of that
    // pairing, which is what a credit row stores in place of a period and a service.
    const auto relation = [&](TypePeriodeNotationOfficielle APeriode) {
        TypeRelationPeriodeNotationService r;
        Base->XiRelationPeriodeNotationService->ValeursParDefautDe(r);
        r.NumeroService = service;
        r.NumeroPeriodeNotation = Base->XiPeriodeNotation->GetPeriodeOfficielle(APeriode);
        return Base->XiRelationPeriodeNotationService->Creer(r);
    };
    const uint32_t t1 = relation(PremierTrimestre), t2 = relation(SecondTrimestre);
    TXiECTSEleve &E = *Base->XiECTSEleve;
    const uint32_t tom = Base->CreerEleve(u"Martin"_s, u"Tom"_s);
    // The second term is entered before the first, yet the pupil's list below starts with the
    // first.
    const uint32_t leaT2 = E.Creer(TypeECTSEleve{0, Lea, t2, 3});
    const uint32_t leaT1 = E.Creer(TypeECTSEleve{0, Lea, t1, 2});
    const uint32_t tomT1 = E.Creer(TypeECTSEleve{0, tom, t1, 2});
    // The value 5 differs from the stored 2, but the pupil and pairing are the same, so the row
    // counts as a duplicate.
    EXPECT_THROW(E.Creer(TypeECTSEleve{0, Lea, t1, 5}), EExceptionCreationImpossible);
    EXPECT_THROW(E.Creer(TypeECTSEleve{0, Lea, 0, 5}), EExceptionReferencementInvalide);
    EXPECT_EQ(E.ECTSDeEleve(Lea), TableauCardinal({leaT1, leaT2}));
    // Two pupils may share a pairing. The list holds both of them and leaves out leaT2, which
    // belongs to the other term.
    EXPECT_EQ(E.ECTSDeRelationPeriodeNotationService(t1), TableauCardinal({leaT1, tomT1}));
}
