#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/GenreRessource.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The rows of the group-component table, written as asked: the component service keeps the
// courses and the pupils' data in step. In process only (a local proxy).
#define TAV_METHODES_IServiceRelationGroupeComposante(METHODE)                                     \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, uint32_t, ANumeroComposante), \
            (ENTREE, TypeGenreRessource, AGenreComposante), (SORTIE, uint32_t, ANumeroCree))       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationGroupeComposante))                  \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsGroupeComposante),                                 \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationGroupeComposante, IInterface,
                      "{9B4E2C71-5A08-4F3D-B6E9-27D1C4A0F853}",
                      TAV_METHODES_IServiceRelationGroupeComposante)

class TServiceRelationGroupeComposante : public TServiceDizudo,
                                         public IServiceRelationGroupeComposante {
    TAV_INTERFACES(TServiceRelationGroupeComposante, TServiceDizudo,
                   IServiceRelationGroupeComposante)
    TAV_CLASSE(TServiceRelationGroupeComposante, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The table enforces the references and that a component stands once in a group.
    void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
               TypeGenreRessource AGenreComposante, uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationGroupeComposante) override;
    // No transaction around the loop: under OOT_AnnulerSiErreur the rows deleted before the
    // failure stay deleted.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsGroupeComposante,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
