#pragma once

// The pairs of pupils marked compatible or incompatible for the distribution over classes. A
// pair has one row, the smaller pupil first, and a pupil is never paired with himself.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The bulk compatibility operations skip a pair that fails and answer only whether the list
// was long enough; under OOT_AnnulerSiErreur one transaction holds the whole call.
#define TAV_METHODES_IServiceCoupleCompatibiliteEleve(METHODE)                                     \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroEleve1), (ENTREE, uint32_t, ANumeroEleve2),     \
            (ENTREE, bool, ACompatibilite), (SORTIE, uint32_t, ANumeroCree))                       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCoupleCompatibiliteEleve))                  \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauCouplesCompatibiliteEleve),                                 \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(bool, CreerOuModifierCompatibilite, (ENTREE, uint32_t, ANumeroEleve1),                 \
            (ENTREE, uint32_t, ANumeroEleve2), (ENTREE, bool, ACompatibilite))                     \
    METHODE(bool, CreerOuModifierCompatibiliteTableau, (OUVERT, uint32_t, ATableauEleve),          \
            (ENTREE, bool, ACompatibilite), (ENTREE, TypeOptionOperationTableau, AOption))         \
    METHODE(bool, CreerOuModifierCompatibiliteEleveEtTableau, (ENTREE, uint32_t, ANumeroEleve),    \
            (OUVERT, uint32_t, ATableauEleve), (ENTREE, bool, ACompatibilite),                     \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceCoupleCompatibiliteEleve, IInterface,
                      "{607D4066-14C3-4C38-9596-4433D3CCE3E6}",
                      TAV_METHODES_IServiceCoupleCompatibiliteEleve)

class TServiceCoupleCompatibiliteEleve : public TServiceDizudo,
                                         public IServiceCoupleCompatibiliteEleve {
    TAV_INTERFACES(TServiceCoupleCompatibiliteEleve, TServiceDizudo,
                   IServiceCoupleCompatibiliteEleve)
    TAV_CLASSE(TServiceCoupleCompatibiliteEleve, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A pair already stored is the table's unique-key refusal.
    void Creer(uint32_t ANumeroEleve1, uint32_t ANumeroEleve2, bool ACompatibilite,
               uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroCoupleCompatibiliteEleve) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCouplesCompatibiliteEleve,
                                     TypeOptionOperationTableau AOption) override;
    // Whether a row was created or changed.
    bool CreerOuModifierCompatibilite(uint32_t ANumeroEleve1, uint32_t ANumeroEleve2,
                                      bool ACompatibilite) override;
    // Every pair of the list, the earlier pupil first; False for fewer than two pupils.
    bool CreerOuModifierCompatibiliteTableau(std::span<const uint32_t> ATableauEleve,
                                             bool ACompatibilite,
                                             TypeOptionOperationTableau AOption) override;
    // The pupil with each of the list; True even for an empty list.
    bool CreerOuModifierCompatibiliteEleveEtTableau(uint32_t ANumeroEleve,
                                                    std::span<const uint32_t> ATableauEleve,
                                                    bool ACompatibilite,
                                                    TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    // One pair, its failure swallowed: the bulk forms go on past it.
    void TenterCompatibilite(uint32_t ANumeroEleve1, uint32_t ANumeroEleve2, bool ACompatibilite);
};
