/*
 * Declares the service that attaches elements to sub-families, one at a time or in bulk, and
 * detaches them. The bulk methods return a result object for the whole array, whereas the single
 * ones return nothing and report a refusal by exception.
 */
#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

// The elements' memberships of sub-families (the rules are listed with the interface).
class TServiceRelationFamille : public TServiceDizudo, public IServiceRelationFamille {
    TAV_INTERFACES(TServiceRelationFamille, TServiceDizudo, IServiceRelationFamille)
    TAV_CLASSE(TServiceRelationFamille, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // ANumeroCree is 0 when the creation is refused.
    void Creer(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamilleElement,
               uint32_t ANumeroElement, uint32_t &ANumeroCree) override;
    // ARelationFamille is given the stored identifier and written whole, its genre unchecked.
    void ModifierSurModele(uint32_t ANumeroRelationFamille,
                           TypeRelationFamille &ARelationFamille) override;
    void Supprimer(uint32_t ANumeroRelationFamille) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsFamille,
                                     TypeOptionOperationTableau AOption) override;
    // Works element by element: memberships of the genre go unless their sub-family is in
    // ANumerosSousFamillesALaisser, then the new ones are created. An empty list to leave clears
    // them first.
    TPtr<IResultat>
    MettreAJourSousFamillesElements(TypeGenreFamille AGenreElements,
                                    std::span<const uint32_t> ANumerosElements,
                                    std::span<const uint32_t> ANouveauxNumerosSousFamilles,
                                    std::span<const uint32_t> ANumerosSousFamillesALaisser,
                                    TypeOptionOperationTableau AOption) override;
    // The one genre holds for both elements, and the destination keeps the memberships it already
    // had.
    TPtr<IResultat> CopierArticles(TypeGenreFamille AGenreFamilleElement,
                                   uint32_t ANumeroElementSrc, uint32_t ANumeroElementDest,
                                   TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
