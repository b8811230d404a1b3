#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>
#include <span>

// The reasons of resource absences. Creer checks nothing of its own; the label and its course
// label check that the row may change. Deleting a reason deletes its absences through the
// absence service in the same transaction, going on past those it fails to delete: the
// table's reference check then refuses the reason and everything rolls back.
class TServiceMotifAbsenceRessource : public TServiceDizudo, public IServiceMotifAbsenceRessource {
    TAV_INTERFACES(TServiceMotifAbsenceRessource, TServiceDizudo, IServiceMotifAbsenceRessource)
    TAV_CLASSE(TServiceMotifAbsenceRessource, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeMotifAbsenceRessource &AMotifAbsence, uint32_t &ANumeroCree) override;
    void Creer(TColor ACouleurMotif, const TypeTableauStatutsMotifs &AStatutMotif,
               const QString &ALibelle, uint32_t &ANumeroCree) override;
    void ModifierCouleurMotif(uint32_t ANumeroMotifAbsenceRessource, TColor ACouleurMotif) override;
    // A class's status is its groups' and class parts' too.
    void ModifierStatutMotifDeGenre(uint32_t ANumeroMotifAbsenceRessource,
                                    TypeGenreRessource AGenre,
                                    TypeStatutMotif AStatutMotif) override;
    void ModifierStatutDEP(uint32_t ANumeroMotifAbsenceRessource,
                           TypeStatutDEP AStatutDEP) override;
    void ModifierLibelle(uint32_t ANumeroMotifAbsenceRessource, const QString &ALibelle) override;
    // The course label's number is not tested.
    void ModifierEtiquette(uint32_t ANumeroMotifAbsenceRessource,
                           uint32_t ANumeroEtiquette) override;
    TPtr<IResultat> ModifierEtiquetteTableau(std::span<const uint32_t> ATableauMotifs,
                                             uint32_t ANumeroEtiquette,
                                             TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroMotifAbsenceRessource) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMotifs,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
