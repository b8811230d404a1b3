#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/cours/ModificationCours.h"

#include "core/dates/DateHeure.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

class TServiceModificationCours : public TServiceDizudo, public IServiceModificationCours {
    TAV_INTERFACES(TServiceModificationCours, TServiceDizudo, IServiceModificationCours)
    TAV_CLASSE(TServiceModificationCours, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The course's row is rewritten (keeping its number), or made from the table's empty
    // row; no transaction of its own.
    void Ajouter(uint32_t ANumeroCours, TypeOperationCours AOperationCours,
                 const TDateTime &ADateModification, TypeGenreIndividuAuteur AGenreModifiant,
                 uint32_t ANumeroModifiant, uint32_t &ANumero) override;
    void ModifierModifiant(uint32_t ANumeroModificationCours, uint32_t ANumeroModifiant,
                           TypeGenreIndividuAuteur AGenreModifiant) override;
    // The author's number only: the genre stays.
    void SupprimerModifiant(uint32_t ANumeroModificationCours) override;
    // One transaction under OOT_AnnulerSiErreur (a failure leaves no element changed), none
    // otherwise; one success counted per element.
    TPtr<IResultat> SupprimerModifiantTableau(std::span<const uint32_t> ATableauModificationsCours,
                                              TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroModificationCours) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauModificationsCours,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    TPtr<IResultat> SurTableau(void (TServiceModificationCours::*AElement)(uint32_t),
                               std::span<const uint32_t> ANumeros,
                               TypeOptionOperationTableau AOption,
                               const TPtr<IEditionResultatOperationTableau> &APartiel);
};
