#pragma once

// The MEF rows of next year's classes with their planned headcounts. The forecast services
// follow them: a new row makes those its MEF calls for, a new headcount is passed on to the
// services that matched the old one, a deleted row takes the services only it called for.

#include "services/socle/ServiceDizudo.h"

#include "school/previsionnel/RelationClassePrevMEF.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

#define TAV_METHODES_IServiceRelationClassePrevMEF(METHODE)                                        \
    METHODE(void, CreerSurModele, (VAR, TypeRelationClassePrevMEF, ARelationClassePrevMEF),        \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroClassePrev), (ENTREE, uint32_t, ANumeroMEF),    \
            (ENTREE, uint32_t, AEffectif), (SORTIE, uint32_t, ANumeroCree))                        \
    METHODE(void, ModifierEffectif, (ENTREE, uint32_t, ANumeroRelationClassePrevMEF),              \
            (ENTREE, uint32_t, AEffectif))                                                         \
    METHODE(TPtr<IResultat>, ModifierEffectifTableau,                                              \
            (OUVERT, uint32_t, ATableauRelationsClassePrevMEF), (ENTREE, uint32_t, AEffectif),     \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationClassePrevMEF))                     \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelationsClassePrevMEF), \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationClassePrevMEF, IInterface,
                      "{7B695A5F-2072-4D28-849E-144F14B90656}",
                      TAV_METHODES_IServiceRelationClassePrevMEF)

class TServiceRelationClassePrevMEF : public TServiceDizudo, public IServiceRelationClassePrevMEF {
    TAV_INTERFACES(TServiceRelationClassePrevMEF, TServiceDizudo, IServiceRelationClassePrevMEF)
    TAV_CLASSE(TServiceRelationClassePrevMEF, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The row alone, no service made.
    void CreerSurModele(TypeRelationClassePrevMEF &ARelationClassePrevMEF,
                        uint32_t &ANumeroCree) override;
    void Creer(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF, uint32_t AEffectif,
               uint32_t &ANumeroCree) override;
    // The services whose headcount was the computed one are recomputed; the father services
    // that had the class's old total get the new total.
    void ModifierEffectif(uint32_t ANumeroRelationClassePrevMEF, uint32_t AEffectif) override;
    // Successes are not counted.
    TPtr<IResultat>
    ModifierEffectifTableau(std::span<const uint32_t> ATableauRelationsClassePrevMEF,
                            uint32_t AEffectif, TypeOptionOperationTableau AOption) override;
    // A father service loses its subject-MEF links of that MEF, and goes when it had no other.
    void Supprimer(uint32_t ANumeroRelationClassePrevMEF) override;
    // Successes are not counted.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsClassePrevMEF,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    // The class's services whose headcount is the one the forecast computes for them.
    TCardinalDynArray ServicesAEffectifCalcule(uint32_t AClassePrev) const;
};
