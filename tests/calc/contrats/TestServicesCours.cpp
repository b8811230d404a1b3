/*
 * Checks how calculation code reaches the course and substitute services of a base: the accessors
 * raise an exception while no service is registered. Once the fake is installed, both accessors
 * lead to it; it writes the placement to the base and records the calls of both services in one
 * list.
 */
#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

// Gives these tests their own suite name over the shared calculation fixture.
struct ServicesCours : TEcoleCalculEssai {};

TEST_F(ServicesCours, SansServiceLAccesLeveNonRecense) {
    EXPECT_THROW(AccesServiceCours(*Base), EProxyNonRecense_GraveNePasIgnorer);
    EXPECT_THROW(AccesServiceSubstitut(*Base), EProxyNonRecense_GraveNePasIgnorer);
}

TEST_F(ServicesCours, LesAppelsAtteignentLeServiceEnregistre) {
    const TPtr<TFauxServicesCours> faux = TFauxServicesCours::Installer(*Base);
    uint32_t c = 0;
    Construire([&] { c = Cours(2, Semaines(1, 4)); });
    const TypeResultatPlacement r = AccesServiceCours(*Base)->Placer(
        TypeDateEffet{}, c, 7, TypeGenrePeriode::SemaineAB, 0, Semaines(1, 4),
        TypeOptionsPlacementCours{cRespecterPropFixe});
    EXPECT_FALSE(r.EstUnRefus());
    EXPECT_EQ(Base->XiCours->GetExistant(c).Place, 7u);
    EXPECT_EQ(Base->XiCours->GetExistant(c).Etat, Pose);
    AccesServiceSubstitut(*Base)->AnnulerCours(c, Semaines(1, 2), cacTemporaire, 0, {});
    EXPECT_EQ(faux->Appels, (QStringList{QStringLiteral("Placer %1").arg(c),
                                         QStringLiteral("AnnulerCours %1").arg(c)}));
}

} // namespace
