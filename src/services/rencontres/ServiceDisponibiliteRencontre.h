#pragma once

#include "services/contrats/ServicesRelationsRencontre.h"
#include "services/socle/ServiceDizudo.h"

// The unavailability masks of a session's participants, one row per element. A mask is read
// as exactly 45 words: a shorter one is refused before any change, wherever it comes from.
class TServiceDisponibiliteRencontre : public TServiceDizudo,
                                       public IServiceDisponibiliteRencontre {
    TAV_INTERFACES(TServiceDisponibiliteRencontre, TServiceDizudo, IServiceDisponibiliteRencontre)
    TAV_CLASSE(TServiceDisponibiliteRencontre, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre,
               uint32_t ANumeroRencontre, std::span<const BitSet> AIndisponibilites,
               uint32_t &ANumeroCree) override;
    void ModifierIndisponibilite(uint32_t ANumeroDisponibiliteRencontre,
                                 std::span<const BitSet> AIndisponibilites) override;
    void Supprimer(uint32_t ANumeroDisponibiliteRencontre) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDisponibilitesRencontre,
                                     TypeOptionOperationTableau AOption) override;
    // No check of the session or the element; clearing minutes of an element without a row
    // makes none.
    void AjouterModifierOuSupprimer(uint32_t ANumeroSessionRencontre,
                                    TypeGenreRencontre AGenreElement, uint32_t ANumeroElement,
                                    std::span<const BitSet> AMasqueIndisponibilites,
                                    bool AOn) override;
    // A failed element is reported by its row's number for the session (0 without one).
    TPtr<IResultat>
    AjouterModifierOuSupprimerTableau(uint32_t ANumeroSessionRencontre,
                                      TypeGenreRencontre AGenreElement,
                                      std::span<const uint32_t> ATableauNumerosElement,
                                      std::span<const BitSet> AMasqueIndisponibilites, bool AOn,
                                      TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
