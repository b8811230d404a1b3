#pragma once

#include "services/socle/ServiceDizudo.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

// The base's telephone settings. A new country code with AMiseAjourDonnees rewrites the
// base's contact details from the old code in the same transaction: a refusal there leaves
// the code as it was.
#define TAV_METHODES_IServiceParametresContact(METHODE)                                            \
    METHODE(void, ModifierIndicatifTelephonique, (CONST, QString, AIndicatifTelephonique),         \
            (ENTREE, bool, AMiseAjourDonnees))                                                     \
    METHODE(void, ModifierMasqueTelephonique, (CONST, QString, AValeur))                           \
    METHODE(void, ModifierPaysReferent, (CONST, QString, AValeur))
TAV_INTERFACE_DECRITE(IServiceParametresContact, IInterface,
                      "{530FA07D-A477-4DE2-82CE-FE09F1DA631B}",
                      TAV_METHODES_IServiceParametresContact)

class TServiceParametresContact : public TServiceDizudo, public IServiceParametresContact {
    TAV_INTERFACES(TServiceParametresContact, TServiceDizudo, IServiceParametresContact)
    TAV_CLASSE(TServiceParametresContact, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierIndicatifTelephonique(const QString &AIndicatifTelephonique,
                                       bool AMiseAjourDonnees) override;
    void ModifierMasqueTelephonique(const QString &AValeur) override;
    void ModifierPaysReferent(const QString &AValeur) override;

protected:
    void DefinirProxies() override;
};
