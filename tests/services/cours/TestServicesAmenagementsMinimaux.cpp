#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cours/Cours.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

struct TEssaiMinimaux : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceCahierDeTexteMinimal> Cdt;
    uint32_t Cours = 0;

    TEssaiMinimaux() {
        Base->SetListeProxies(&Liste);
        Cdt = ::Creer<TServiceCahierDeTexteMinimal>(&Liste, Base.get());
        TypeCours r = Base->XiCours->Defaut();
        r.Duree = 1;
        r.DomainePotentiel = DomainePlein;
        Cours = Base->XiCours->Creer(r);
    }
    ~TEssaiMinimaux() override {
        Cdt.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
};

// Without an entry on the weeks the detachment does its work; with one it refuses, naming
// the operation and the course, and changes nothing.
TEST_F(TEssaiMinimaux, RienAFaireOuRefusNomme) {
    TCardinalDynArray detaches;
    const TInstantaneBase vide = TInstantaneBase::Prendre(*Base);
    EXPECT_NO_THROW(Cdt->DetacherCDTsDuCours(Cours, DomainePlein, detaches));
    EXPECT_TRUE(detaches.isEmpty());
    EXPECT_EQ(TInstantaneBase::Difference(vide, TInstantaneBase::Prendre(*Base)), QString());

    TypeCahierDeTexte e = Base->XiCahierDeTexte->Defaut();
    e.NumeroCours = Cours;
    e.NumeroCycle = 3;
    Base->XiCahierDeTexte->Creer(e);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    try {
        Cdt->DetacherCDTsDuCours(Cours, DomainePlein, detaches);
        ADD_FAILURE() << "DetacherCDTsDuCours";
    } catch (const EOperationNonApplicable &x) {
        EXPECT_EQ(
            x.Message(),
            QStringLiteral("non implémenté : DetacherCDTsDuCours sur le cours %1").arg(Cours));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

} // namespace
