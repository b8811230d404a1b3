#pragma once

#include "services/contrats/ChangementDatesAnnee.h"
#include "services/socle/ServiceDizudo.h"

// The change of the year's dates behind the year-parameters service: the refusals, then, in
// one transaction, the new dates and every dated row of the base brought into them. Callable
// in the process only.
class TServiceChangementDatesAnnee : public TServiceDizudo, public IServiceChangementDatesAnnee {
    TAV_INTERFACES(TServiceChangementDatesAnnee, TServiceDizudo, IServiceChangementDatesAnnee)
    TAV_CLASSE(TServiceChangementDatesAnnee, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void AffecterPremiereDateEtDerniere(
        const TypeDateEffet &ADateEffet, TDateTime APremiereDate, TDateTime ADerniereDate,
        bool AForcerAnneeScolaire, bool APourConstructionBaseExemple,
        bool ASupprimerCoursDeDomaineVide, bool ASansNotificationInformation,
        TypePartiesAvecDatesDEleveDynArray &AElevesEnErreur) override;

protected:
    void DefinirProxies() override;

private:
    void Changer(const TypeDateEffet &ADateEffet, TDateTime APremiereDate, TDateTime ADerniereDate,
                 bool AForcerAnneeScolaire, bool APourConstructionBaseExemple,
                 bool ASupprimerCoursDeDomaineVide, bool ASansNotificationInformation);
};
