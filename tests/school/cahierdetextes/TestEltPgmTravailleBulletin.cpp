/*
 * Checks the table that records which programme elements were worked on, by service and period,
 * against a freshly built test base. SetUp creates the rows a mark points to, in dependency order:
 * level and chapter before the elements, subject and teacher before the services. The tests then
 * add marks through Marquer and compare the numbers returned by the lookups, including their
 * order. Each test gets its own base, so the rows and numbers of one do not reach the other.
 */
#include "school/cahierdetextes/EltPgmTravailleBulletin.h"

#include "school/cahierdetextes/ChapitreEltPgm.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/cahierdetextes/GenreProprietaireChapitreEltPgm.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/notation/Palier.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Two ministry elements of one chapter, two services and the first two trimesters.
struct TEltPgmTravailleBulletinEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // M refers to a table held by Base, so Base must stay declared above it: members are
    // initialised in declaration order.
    TXiEltPgmTravailleBulletin &M = *Base->XiEltPgmTravailleBulletin;
    uint32_t Prof = 0, E1 = 0, E2 = 0, S1 = 0, S2 = 0, T1 = 0, T2 = 0;

    void SetUp() override {
        TypeMetaMatiere m;
        Base->XiMetaMatiere->ValeursParDefautDe(m);
        m.Libelle = u"Mathématiques"_s;
        const uint32_t meta = Base->XiMetaMatiere->Creer(m);
        const uint32_t palier = Base->XiPalier->Creer(TypePalier{0, u"Cycle 4"_s, 4, OCPA_Cycle4});
        const uint32_t chapitre = Base->XiChapitreEltPgm->Creer(
            TypeChapitreEltPgm{0, u"Nombres"_s, meta, palier, GPC_Ministere, 0, false});
        E1 = Base->XiElementProgramme->Creer(
            TypeElementProgramme{0, u"N1"_s, u"Fractions"_s, chapitre, GPC_Ministere, 0, false});
        E2 = Base->XiElementProgramme->Creer(
            TypeElementProgramme{0, u"N2"_s, u"Puissances"_s, chapitre, GPC_Ministere, 0, false});
        TypeMatiere matiere;
        Base->XiMatiere->ValeursParDefautDe(matiere);
        matiere.Code = matiere.Libelle = u"MATHS"_s;
        const uint32_t maths = Base->XiMatiere->Creer(matiere);
        // Prof must be set before the first call to Service, which copies it into the new row.
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        S1 = Service(maths);
        // The same record serves for the second subject; the code and label change, the other
        // defaults stay.
        matiere.Code = matiere.Libelle = u"PHYS"_s;
        S2 = Service(Base->XiMatiere->Creer(matiere));
        T1 = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
        T2 = Base->XiPeriodeNotation->GetPeriodeOfficielle(SecondTrimestre);
    }
    uint32_t Service(uint32_t AMatiere) {
        TypeService r;
        Base->XiService->ValeursParDefautDe(r);
        r.GenreService = GS_Matiere;
        r.NumeroMatiere = AMatiere;
        r.NumeroProfesseur = Prof;
        return Base->XiService->Creer(r);
    }
    uint32_t Marquer(uint32_t AService, uint32_t APeriode, uint32_t AElement) {
        return M.Creer(TypeEltPgmTravailleBulletin{0, AService, APeriode, AElement});
    }
};

// One mark per service, period and element; the lookups by key, element, period and service.
TEST_F(TEltPgmTravailleBulletinEssai, MarquesEtRecherches) {
    // A period of 0 is refused by the table, so the test stops here rather than failing on each
    // mark below.
    ASSERT_NE(T1, 0u);
    ASSERT_NE(T2, 0u);
    // E2 is marked before E1 so that an answer in creation order would differ from the sorted one
    // expected below.
    const uint32_t a = Marquer(S1, T1, E2), b = Marquer(S1, T1, E1), c = Marquer(S1, T2, E1),
                   d = Marquer(S2, T1, E1);
    EXPECT_THROW(Marquer(S1, T1, E2), EExceptionCreationImpossible);
    // Service 0 is accepted. This fifth row has no variable, but it counts in the lookup by
    // element further down.
    EXPECT_NE(Marquer(0, T1, E1), 0u);

    EXPECT_EQ(M.NumeroDeCle(S1, T1, E2), a);
    EXPECT_EQ(M.NumeroDeCle(S2, T2, E1), 0u);
    // A service's marks come by period, then element (the numbers' order).
    ASSERT_LT(T1, T2);
    // The expected lists rest on these two comparisons: with T1 < T2 and E1 < E2, S1 gives b (T1,
    // E1), a (T1, E2), then c (T2, E1).
    ASSERT_LT(E1, E2);
    EXPECT_EQ(M.DeService(S1), (TCardinalDynArray{b, a, c}));
    EXPECT_EQ(M.DeServiceEtPeriode(S1, T1), (TCardinalDynArray{b, a}));
    EXPECT_EQ(M.DeElementProgramme(E2), TCardinalDynArray{a});
    EXPECT_EQ(M.DePeriodeNotation(T2), TCardinalDynArray{c});
    // The four marks of E1 are b, c, d and the one without a service; the refused duplicate
    // concerned E2 and added nothing.
    EXPECT_EQ(M.DeElementProgramme(E1).size(), 4);
    EXPECT_TRUE(M.DeService(9999).isEmpty());
    (void)d;
}

// An element and a period are required; the service may be 0 but must exist otherwise.
TEST_F(TEltPgmTravailleBulletinEssai, References) {
    EXPECT_THROW(Marquer(S1, T1, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Marquer(S1, 0, E1), EExceptionReferencementInvalide);
    // 9999 is no service, unlike 0, which stands for the absence of one.
    EXPECT_THROW(Marquer(9999, T1, E1), EExceptionReferencementInvalide);
}

} // namespace
