#pragma once

#include "verify/contrats/ServiceAuthentifiant.h"

#include "services/socle/ServiceDizudo.h"

// The credential rows. The tables' unique login index refuses a login taken in the same kind
// and connection kind.
class TServiceAuthentifiant : public TServiceDizudo, public IServiceAuthentifiant {
    TAV_INTERFACES(TServiceAuthentifiant, TServiceDizudo, IServiceAuthentifiant)
    TAV_CLASSE(TServiceAuthentifiant, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(TypeAuthentifiant &AAuthentifiant, uint32_t &ANumeroCree) override;
    // The row keeps its identifier.
    void Modifier(uint32_t ANumeroAuthentifiant, TypeAuthentifiant &AAuthentifiant,
                  bool AActualiserDate) override;
    void ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre &ALogin) override;
    // The digest of the former password goes with it.
    void ModifierMotDePasse(uint32_t ANumeroAuthentifiant,
                            const TypeMotDePasseChiffre &AMotDePasse) override;
    void ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) override;
    void FaireSurChangement(uint32_t AAncienNumero, uint32_t ANouveauNumero) override;
    void Supprimer(uint32_t ANumeroAuthentifiant) override;

protected:
    void DefinirProxies() override;
};
