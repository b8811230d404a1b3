/*
 * Declares the service through which the school year's dates, weeks, frequencies and colours are
 * changed. Public methods come from IServiceParametresAnnee, and the private ones carry a change
 * to class relations, free periods, courses and listeners. No date is cached here: the methods
 * read the settings again at each call.
 */
#pragma once

#include "services/contrats/ServiceParametresAnnee.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/DescriptionDateEffet.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

struct IParametresAnneeRW;

class TServiceParametresAnnee : public TServiceDizudo, public IServiceParametresAnnee {
    TAV_INTERFACES(TServiceParametresAnnee, TServiceDizudo, IServiceParametresAnnee)
    TAV_CLASSE(TServiceParametresAnnee, TServiceDizudo)
public:
    TServiceParametresAnnee(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    // Does nothing beyond storing the dates when both equal the present ones; a new first date
    // resets far more than a new last date alone.
    void ModifierPremiereEtDerniereDate(double APremiereDate, double ADerniereDate) override;
    void ModifierNombreSemaines(uint32_t AValeur) override;
    // Without AvecActualisationDomainesCours, only the setting changes and placed courses keep
    // their weeks.
    void ModifierDomainesFrequences(const TypeDateEffet &ADateEffet, TypeFrequencePlace AFreqPlace,
                                    const TypeDomaine &AValeur,
                                    bool AvecActualisationDomainesCours) override;
    void ModifierCouleursFrequences(TypeFrequencePlace AFreqPlace, int32_t AValeur,
                                    bool AMAJPeriodesHebdo,
                                    TypeOptionOperationTableau AOptionMAJPeriodesHebdo) override;
    void ModifierFrequencesActives(bool AValeur) override;
    void ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode,
                                                  double ADate) override;
    // This method and the next keep the start no later than the end by exchanging roles when the
    // requested date crosses the other bound.
    void ModifierDateNotationDebut(double ADateNotationDebut) override;
    void ModifierDateNotationFin(double ADateNotationFin) override;
    void ModifierAnneeScolaire(const QString &AAnneeScolaire) override;
    // AElevesEnErreur is purely an output: its previous content is dropped.
    void AffecterPremiereDateEtDerniere(
        const TypeDateEffet &ADateEffet, double APremiereDate, double ADerniereDate,
        bool AForcerAnneeScolaire, bool APourConstructionBaseExemple,
        bool ASupprimerCoursDeDomaineVide, bool ASansNotificationInformation,
        TypePartiesAvecDatesDEleveDynArray &AElevesEnErreur) override;
    // ADerniereDate has no counterpart here: the stored last date is kept if it fits, otherwise
    // the longest year is used.
    TPtr<IResultat>
    AffecterPremiereDate(const TypeDateEffet &ADateEffet, double APremiereDate,
                         bool AffecterDerniereDate, bool AForcerAnneeScolaire,
                         bool APourConstructionBaseExemple, bool ASupprimerCoursDeDomaineVide,
                         bool ASansNotificationInformation,
                         TypePartiesAvecDatesDEleveDynArray &AElevesEnErreur) override;
    void ReinitialiserLesDatesPublicationReleveDesRelationPeriodeNotationClasse(
        TypePeriodeNotationOfficielle ATypeDate, double ADate) override;

protected:
    void DefinirProxies() override;

private:
    // The class relations of the official period APeriode follow its end from AAncienne to
    // ANouvelle (the reference days, not the stored ends).
    void SuivreRelationsClasses(TypePeriodeNotationOfficielle APeriode, double AAncienne,
                                double ANouvelle);
    // The free marking periods clipped into the year, their class relations checked.
    void BornerPeriodesLibres();
    // Expects the new weeks of the frequency, and returns without effect if the course is no
    // longer placed. Raises EEtapeRefusee when an emptied course cannot be unplaced.
    void ActualiserCoursPose(const TypeDateEffet &ADateEffet, uint32_t ACours,
                             TypeDomaine ADomaine);
    void NotifierDatesAnnee();

    // Write access to the year settings, obtained once in the constructor from the base's own
    // object.
    TPtr<IParametresAnneeRW> FParametres;
};
