#pragma once

#include "services/socle/ServiceBase.h"

#include "school/tables/O365.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// The Office 365 accounts of the base. A new account waits for its creation on the other
// side; the modifications check the row first (a missing one raises
// EExceptionArticleInexistant) and answer no result object.
#define TAV_METHODES_IServiceO365(METHODE)                                                         \
    METHODE(void, Creer, (CONST, QString, AEmail), (CONST, QString, AImmutableID),                 \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(TPtr<IResultat>, ModifierSurSuccesCreation, (ENTREE, uint32_t, ANumeroO365))           \
    METHODE(TPtr<IResultat>, ModifierSurEchecCreation, (ENTREE, uint32_t, ANumeroO365),            \
            (CONST, QString, AErreur))                                                             \
    METHODE(TPtr<IResultat>, ModifierEmail, (ENTREE, uint32_t, ANumeroO365),                       \
            (CONST, QString, AEmail))                                                              \
    METHODE(TPtr<IResultat>, ModifierMotDePasse, (ENTREE, uint32_t, ANumeroO365),                  \
            (CONST, TypeMotDePasseChiffre, AMotDePasse))
TAV_INTERFACE_DECRITE(IServiceO365, IInterface, "{2F7B9D13-5A6C-4E81-B3D4-8C1E0A6F5B92}",
                      TAV_METHODES_IServiceO365)

class TServiceO365 : public TServiceBaseTransactionnel, public IServiceO365 {
    TAV_INTERFACES(TServiceO365, TServiceBaseTransactionnel, IServiceO365)
    TAV_CLASSE(TServiceO365, TServiceBaseTransactionnel)
public:
    // The table belongs to the base.
    TServiceO365(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase, TXiO365 &ATable);

    void Creer(const QString &AEmail, const QString &AImmutableID, uint32_t &ANumeroCree) override;
    TPtr<IResultat> ModifierSurSuccesCreation(uint32_t ANumeroO365) override;
    TPtr<IResultat> ModifierSurEchecCreation(uint32_t ANumeroO365, const QString &AErreur) override;
    TPtr<IResultat> ModifierEmail(uint32_t ANumeroO365, const QString &AEmail) override;
    TPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroO365,
                                       const TypeMotDePasseChiffre &AMotDePasse) override;

protected:
    void DefinirProxies() override;

private:
    // Checks the row, then reads, changes and writes it back in one transaction.
    template <class F> void Modifier(uint32_t ANumero, F AChanger);

    TXiO365 &FTable;
};
