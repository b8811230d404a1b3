/*
 * Declares the service for the insurance companies, whose rows are handled here through a name
 * alone. It derives directly from TServiceDizudo and not from the shared template of the labelled
 * lists, so it declares its own setter, array deletion and proxy.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/eleves/Mutuelle.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The pupils' insurance companies. A deleted one is cleared from its pupils first, in the
// deletion's transaction. The array deletion holds one transaction under OOT_AnnulerSiErreur only.
#define TAV_METHODES_IServiceMutuelle(METHODE)                                                     \
    METHODE(void, Creer, (CONST, QString, ANom), (SORTIE, uint32_t, ANumeroCree))                  \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroMutuelle), (CONST, QString, ANom))        \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroMutuelle))                                  \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauMutuelles),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
// There is no creation from a record in this list, so the proxy needs no row serialiser.
TAV_INTERFACE_DECRITE(IServiceMutuelle, IInterface, "{F2A46C18-93D7-4E05-B81C-6D0E9A372B5F}",
                      TAV_METHODES_IServiceMutuelle)

class TServiceMutuelle : public TServiceDizudo, public IServiceMutuelle {
    TAV_INTERFACES(TServiceMutuelle, TServiceDizudo, IServiceMutuelle)
    TAV_CLASSE(TServiceMutuelle, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Gives back the new row's number, or 0 if the creation throws.
    void Creer(const QString &ANom, uint32_t &ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroMutuelle, const QString &ANom) override;
    // Also changes pupils, whose reference to the company is reset.
    void Supprimer(uint32_t ANumeroMutuelle) override;
    // Returns the result built while the array is walked, one Supprimer per number.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMutuelles,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
