#pragma once

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceGestionDEPVerifie.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/DemiJournee.h"
#include "school/viescolaire/DateEtDemiJournee.h"

#include "core/dates/DateHeure.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// A closed half-day as it crosses a call.
TAV_INFO_TYPE_ENREGISTREMENT(TypeDateEtDemiJournee, TAV_CHAMP_DATE(Date), TAV_CHAMP(DemiJournee))

// The refusals of the closed half-days; the parent is never raised by itself.
TAV_EXCEPTION_SERIALISABLE(EErreurDEP, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurDEPDateHorsAnneeScolaire, EErreurDEP)

// The half-days the school was closed, with the settings of the statistics of teaching lost
// to teachers' absences.
#define TAV_METHODES_IServiceGestionDEP(METHODE)                                                   \
    METHODE(void, ModifierSeuil, (CONST, double, AValeurSeuil))                                    \
    METHODE(void, ModifierNbDemiJourneesOuvrees, (CONST, int32_t, AValeur))                        \
    METHODE(void, AjouterUneDemiJourneeFermee, (CONST, TDateTime, ADate),                          \
            (CONST, TypeDemiJournee, ADemiJournee), (SORTIE, uint32_t, ANumeroCree))               \
    METHODE(void, ModifierDemiJourneesFermeesDuMois, (ENTREE, uint16_t, AAnnee),                   \
            (ENTREE, uint16_t, AMois), (OUVERT, TypeDateEtDemiJournee, ADemiJourneesFermees))      \
    METHODE(TPtr<IResultat>, SupprimerDemiJourneesFermeesHorsDates, (CONST, TDateTime, ADateMin),  \
            (CONST, TDateTime, ADateMax), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceGestionDEP, IInterface, "{C41E7B93-2D58-4A06-8F1C-95E3B0A7D264}",
                      TAV_METHODES_IServiceGestionDEP)

// It also answers the closed half-days' check through IServiceGestionDEPVerifie, with the same
// deletion outside the dates.
class TServiceGestionDEP : public TServiceDizudo,
                           public IServiceGestionDEP,
                           public IServiceGestionDEPVerifie {
    TAV_INTERFACES(TServiceGestionDEP, TServiceDizudo, IServiceGestionDEP,
                   IServiceGestionDEPVerifie)
    TAV_CLASSE(TServiceGestionDEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Any value, unchecked.
    void ModifierSeuil(const double &AValeurSeuil) override;
    void ModifierNbDemiJourneesOuvrees(const int32_t &AValeur) override;
    // A date outside the school year: EErreurDEPDateHorsAnneeScolaire. The time of day is
    // dropped.
    void AjouterUneDemiJourneeFermee(const TDateTime &ADate, const TypeDemiJournee &ADemiJournee,
                                     uint32_t &ANumeroCree) override;
    // The month's closed half-days become those of the list, in one transaction: the pairs
    // outside the year are skipped, those of other months added like the others.
    void ModifierDemiJourneesFermeesDuMois(
        uint16_t AAnnee, uint16_t AMois,
        std::span<const TypeDateEtDemiJournee> ADemiJourneesFermees) override;
    // Every row dated outside [ADateMin, ADateMax]; a transaction only with
    // OOT_AnnulerSiErreur.
    TPtr<IResultat>
    SupprimerDemiJourneesFermeesHorsDates(const TDateTime &ADateMin, const TDateTime &ADateMax,
                                          TypeOptionOperationTableau AOption) override;

    static void DeclarerRefus();

protected:
    void DefinirProxies() override;

private:
    void SupprimerDemiJourneeFermee(uint32_t ANumero);
};
