#include "services/substituts/CorrectionCoursEssai.h"
#include "services/support/InstantaneBase.h"

#include "services/cours/ServiceCoursDirect.h"
#include "services/socle/RefusServices.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/Cours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include <gtest/gtest.h>

namespace {

struct DeplacementsSubstitut : TEssaiSubstitutionCorrigee {
    uint32_t Durand = 0;
    void SetUp() override {
        TEssaiSubstitutionCorrigee::SetUp();
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        Durand = Prof(QStringLiteral("Durand"));
    }
    TypeDomaine DomaineDe(uint32_t ACours) const {
        const TypeCours *c = Base->XiCours->Get(ACours);
        return c ? c->DomaineCours : TypeDomaine();
    }
};

// Two courses moved two places later from week 4 to week 5, the later one first; an unplaced
// course answers 0 and stays as it is; the preventive rows are gone at the end.
TEST_F(DeplacementsSubstitut, DeplacerCoursSolidairement) {
    const uint32_t premier = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t second = Placer(EnseignementNormal, 1, Toutes, Durand);
    const uint32_t nonPlace = Placer(EnseignementNormal, 3, Toutes, Prof(QStringLiteral("Roux")));
    Modifier(nonPlace, [](TypeCours &c) { c.Etat = APoser; });
    const uint32_t liste[] = {premier, nonPlace, second};
    const uint32_t potentiels[] = {premier};
    const TCardinalDynArray r = Service->DeplacerCoursSolidairement(
        liste, potentiels, Cycles({4}), Cycles({5}), 2, false, cForcerNon, false);
    ASSERT_EQ(r.size(), 3);
    // By place, latest first: the unplaced one (0), the second course, then the first.
    EXPECT_EQ(r[0], 0u);
    EXPECT_EQ(Base->XiCours->GetPlace(r[1]), 3u);
    EXPECT_EQ(Ressources(r[1], G::Professeur), TCardinalDynArray{Durand});
    EXPECT_EQ(Base->XiCours->GetPlace(r[2]), 2u);
    EXPECT_EQ(Ressources(r[2], G::Professeur), TCardinalDynArray{Professeur});
    EXPECT_EQ(DomaineDe(r[1]), Cycles({5}));
    EXPECT_EQ(Base->XiRelationCoursSubstitut->CoursNormalDuSubstitut(r[1]), second);
    EXPECT_EQ(Lire(nonPlace).Etat, APoser);
    EXPECT_TRUE(Base->XiAnnulationCours->AnnulationsDeCause(cacTemporaire).isEmpty());
    EXPECT_EQ(Compteur().Compteur(), 0);
}

// All or nothing: a shift that takes the last course past the day's end is refused for the
// whole group, and a course that cannot be placed rolls the others back.
TEST_F(DeplacementsSubstitut, DeplacerCoursSolidairementRefus) {
    const uint32_t ppj = PlacesParJour();
    const uint32_t premier = Placer(EnseignementNormal, ppj - 4, Toutes);
    const uint32_t dernier = Placer(EnseignementNormal, ppj - 2, Toutes, Durand);
    Modifier(dernier, [](TypeCours &c) { c.Duree = 2; });
    // Where the last course would land one place earlier, on the target week.
    const uint32_t genant =
        Placer(EnseignementNormal, ppj - 3, Cycles({5}), Prof(QStringLiteral("Roux")));
    Lier(genant, G::Professeur, Durand);
    const uint32_t liste[] = {premier, dernier};
    const struct {
        const char *Cas;
        int32_t Delta;
        bool Etape;
    } cas[] = {{"hors de la journée", 1, true}, {"gênant", -1, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        try {
            Service->DeplacerCoursSolidairement(liste, liste, Cycles({4}), Cycles({5}), c.Delta,
                                                true, cForcerNon, false);
            ADD_FAILURE();
        } catch (const EEtapeRefusee &e) {
            EXPECT_TRUE(c.Etape);
            EXPECT_EQ(e.Message(), QStringLiteral("TAPISubstitut.DeplacerCoursSolidairement avec "
                                                  "ADeltaPlace non applicable à tous les cours"));
        } catch (const EErreurDeplacerSolidairementPoseSubstituts &e) {
            EXPECT_FALSE(c.Etape);
            EXPECT_TRUE(e.CoursGenants().contains(genant));
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
        EXPECT_EQ(Compteur().Compteur(), 0);
    }
}

} // namespace
