#include "core/application/AttenteApplicationVcl.h"

#include "core/application/PompeMessages.h"

TAttenteApplicationVcl::TAttenteApplicationVcl(TPompeMessages &APompe)
    : TObjetInterfacable(true), FPompe(APompe) {
    FPompe.DefinirIntervalleMinuterie(0);
}

void TAttenteApplicationVcl::Attendre(const TPtr<IConditionFinDAttente> &ACondition,
                                      uint32_t AIntervalle) {
    uint32_t ancien = FPompe.IntervalleMinuterie();
    if (ancien == 0) ancien = IntervalleInfini;
    if (FPompe.FinDemandee())
        FPompe.DefinirIntervalleMinuterie(0);
    else if (AIntervalle < ancien)
        FPompe.DefinirIntervalleMinuterie(AIntervalle);
    ++FProfondeur;
    const auto restaurer = [&] {
        --FProfondeur;
        if (FPompe.FinDemandee())
            FPompe.DefinirIntervalleMinuterie(0);
        else if (AIntervalle < ancien)
            FPompe.DefinirIntervalleMinuterie(ancien == IntervalleInfini ? 0 : ancien);
    };
    try {
        while (!ACondition->FinAttente(FPompe.FinDemandee())) FPompe.TraiterMessage();
    } catch (...) {
        restaurer();
        throw;
    }
    restaurer();
}

void TAttenteApplicationVcl::ReveillerThreadPrincipal(const void *) { FPompe.Reveiller(); }

void TAttenteApplicationVcl::TraiterMessagesEnAttente() { FPompe.TraiterMessagesEnAttente(); }

TListeFenetres TAttenteApplicationVcl::DesactiverFenetres() { return FPompe.DesactiverFenetres(); }

void TAttenteApplicationVcl::ReactiverFenetres(const TListeFenetres &AListe) {
    FPompe.ReactiverFenetres(AListe);
}

void TAttenteApplicationVcl::Destroy() {
    FPompe.DefinirIntervalleMinuterie(0);
    TObjetInterfacable::Destroy();
}
