#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>
#include <span>

// The links between a normal course and the substitute or history courses that stand for it
// over some weeks. Only three pairs are allowed (normal-substitute, normal-history,
// history-substitute); a substitute never stands for a normal course on a public holiday it
// does not hold. The normal course's labels follow the link's weeks. Creer and Supprimer
// open no transaction: their callers hold one.
class TServiceRelationCoursSubstitut : public TServiceDizudo,
                                       public IServiceRelationCoursSubstitut {
    TAV_INTERFACES(TServiceRelationCoursSubstitut, TServiceDizudo, IServiceRelationCoursSubstitut)
    TAV_CLASSE(TServiceRelationCoursSubstitut, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut,
               const TypeDomaine &ADomaine, uint32_t &ANumeroCree) override;
    // Left without weeks, the link goes; a single label over all its old weeks spreads onto
    // the added weeks.
    void ModifierDomaine(uint32_t ANumeroRelationCoursSubstitut, const TypeDomaine &ADomaineEnleve,
                         const TypeDomaine &ADomaineAjoute) override;
    // The date is kept.
    void ModifierAuteur(uint32_t ANumeroRelationCoursSubstitut, uint32_t ANumeroAuteur,
                        TypeGenreIndividuAuteur AGenreAuteur) override;
    // Nobody, the genre and the date kept.
    void SupprimerAuteur(uint32_t ANumeroRelationCoursSubstitut) override;
    // A transaction only under OOT_AnnulerSiErreur.
    TPtr<IResultat>
    SupprimerAuteurTableau(std::span<const uint32_t> ATableauRelationsCoursSubstitut,
                           TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationCoursSubstitut) override;
    // No transaction whatever the option: the links deleted before a failure stay deleted
    // unless the caller rolls back.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsCoursSubstitut,
                                     TypeOptionOperationTableau AOption) override;
    // The substitutes of the course lose ADomaine, whole when their link lies inside it;
    // history substitutes are left. A course without links opens no transaction.
    void EnleverSubstituts(uint32_t ANumeroCoursNormal, const TypeDomaine &ADomaine,
                           uint32_t ANumeroDeposant) override;

protected:
    void DefinirProxies() override;

private:
    // The label the course carries on every week of ADomaine, the same one; 0 when none.
    uint32_t EtiqueteUniqueSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const;
};
