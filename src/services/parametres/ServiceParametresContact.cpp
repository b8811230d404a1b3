/*
 * Writes the telephone settings and the reference country into the ParametresContact block of the
 * open base. Two of the setters simply pass their value on; the change of country code can also
 * have the stored contact details rewritten, with both writes under one transaction.
 * DefinirProxies registers the generic proxy that offers the interface to the client types in
 * TypesClientsServicesMetier.
 */
#include "services/parametres/ServiceParametresContact.h"

#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/socle/ServiceBase.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresContact.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceParametresContact::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresContact>(), TypesClientsServicesMetier, false));
}

void TServiceParametresContact::ModifierIndicatifTelephonique(const QString &AIndicatifTelephonique,
                                                              bool AMiseAjourDonnees) {
    TParametresContact &bloc = *BaseViVur()->ParametresContact;
    TGardeTransaction transaction(*BaseXi());
    // The rewrite comes before the setter because it reads the old code from the block. After
    // SetIndicatifTelephonique the old and new codes would be the same and no number could be
    // matched.
    if (AMiseAjourDonnees)
        DonnerService<IServiceCoordonnees>(*BaseXi())->MettreAJourIndicatifsTelephonique(
            bloc.GetIndicatifTelephonique(), AIndicatifTelephonique, OOT_AnnulerSiErreur);
    bloc.SetIndicatifTelephonique(AIndicatifTelephonique);
    transaction.Valider();
}

void TServiceParametresContact::ModifierMasqueTelephonique(const QString &AValeur) {
    BaseViVur()->ParametresContact->SetMasqueTelephonique(AValeur);
}

void TServiceParametresContact::ModifierPaysReferent(const QString &AValeur) {
    BaseViVur()->ParametresContact->SetPaysReferent(AValeur);
}
