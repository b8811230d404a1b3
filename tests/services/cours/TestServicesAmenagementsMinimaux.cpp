#include "services/cours/ServiceMemoCours.h"
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"
#include "school/enseignements/AnnulationCours.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TEssaiMinimaux : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceSubstitutDirectMinimal> Substituts;
    TPtr<TServiceAnnulationCoursMinimal> Annulations;
    TPtr<TServiceCahierDeTexteMinimal> Cdt;
    TPtr<TServiceRelationCoursSubstitutMinimal> Liens;
    uint32_t Cours = 0;

    TEssaiMinimaux() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceMemoCours>(&Liste, Base.get());
        Substituts = ::Creer<TServiceSubstitutDirectMinimal>(&Liste, Base.get());
        Annulations = ::Creer<TServiceAnnulationCoursMinimal>(&Liste, Base.get());
        Cdt = ::Creer<TServiceCahierDeTexteMinimal>(&Liste, Base.get());
        Liens = ::Creer<TServiceRelationCoursSubstitutMinimal>(&Liste, Base.get());
        TypeCours r = Base->XiCours->Defaut();
        r.Duree = 1;
        r.DomainePotentiel = DomainePlein;
        Cours = Base->XiCours->Creer(r);
    }
    ~TEssaiMinimaux() override {
        Substituts.reset();
        Annulations.reset();
        Cdt.reset();
        Liens.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
};

// Without rows of their kind the operations do their work; with rows they refuse, naming
// the operation and the course, and change nothing.
TEST_F(TEssaiMinimaux, RienAFaireOuRefusNomme) {
    TCardinalDynArray detaches;
    struct TCas {
        const char *Operation;
        std::function<void()> Appel;
    };
    const TCas cas[] = {
        {"SupprimerAmenagementsAuCycle",
         [&] {
             Substituts->SupprimerAmenagementsAuCycle(Cours, false, false, false, false,
                                                      DomainePlein);
         }},
        {"EnleverSubstituts", [&] { Liens->EnleverSubstituts(Cours, DomainePlein, 0); }},
        {"DetacherCDTsDuCours", [&] { Cdt->DetacherCDTsDuCours(Cours, DomainePlein, detaches); }},
    };
    for (const TCas &k : cas) {
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        EXPECT_NO_THROW(k.Appel()) << k.Operation;
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    }
    Annulations->AjouterPourLeCours(Cours, cacPourFairePlace, 0, TypeDomaine());
    Substituts->CompacterTousSubstituts(true);

    // Rows of their kind: a cancellation, a homework entry.
    TypeAnnulationCours a = Base->XiAnnulationCours->Defaut();
    a.NumeroCours = Cours;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = DomainePlein;
    const uint32_t annulation = Base->XiAnnulationCours->Creer(a);
    TypeCahierDeTexte e = Base->XiCahierDeTexte->Defaut();
    e.NumeroCours = Cours;
    e.NumeroCycle = 3;
    Base->XiCahierDeTexte->Creer(e);
    // The cancellation's weeks unchanged: nothing to do.
    Annulations->ModifierDomaine(annulation, TypeDomaine(), DomainePlein);
    const QString cours = QString::number(Cours);
    const TCas refus[] = {
        {"SupprimerAmenagementsAuCycle",
         [&] {
             Substituts->SupprimerAmenagementsAuCycle(Cours, false, false, false, false,
                                                      DomainePlein);
         }},
        {"AjouterPourLeCours",
         [&] { Annulations->AjouterPourLeCours(Cours, cacPourFairePlace, 0, DomainePlein); }},
        {"ModifierDomaine", [&] { Annulations->ModifierDomaine(annulation, DomainePlein, {}); }},
        {"DetacherCDTsDuCours", [&] { Cdt->DetacherCDTsDuCours(Cours, DomainePlein, detaches); }},
    };
    for (const TCas &k : refus) {
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        try {
            k.Appel();
            ADD_FAILURE() << k.Operation;
        } catch (const EOperationNonApplicable &x) {
            EXPECT_EQ(x.Message(), QStringLiteral("non implémenté : %1 sur le cours %2")
                                       .arg(QString::fromLatin1(k.Operation), cours));
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    }
    // The memos not kept are removed for good through the memo service.
    Base->XiMemoCours->Creer(TypeMemoCours{0, QStringLiteral("m"), Cours, DomainePlein});
    Substituts->SupprimerAmenagementsAuCycle(Cours, true, false, false, false, DomainePlein);
    EXPECT_TRUE(Base->XiMemoCours->MemosDeCours(Cours).isEmpty());
}

} // namespace
