#include "services/responsables/ServicesEnvoyes.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/communication/SMSEnvoye.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

template <class I> void TServiceEnvoi::PublierEnvoi() {
    const auto info = InfoServiceInvocableAuto<I>();
    TInfoMethodeServiceInvocable *m =
        info->GetMethodeDeNom(QStringLiteral("GererSuppressionCibleOuDestinataire"));
    const QString numero = QStringLiteral("ANumeroCibleOuDestinataire");
    m->AffecterSerialisateurParametre(
        numero, ::Creer<TSerialisateurNumeroEtGenreArticle>(
                    BaseViVur()->Association().TablesDeGenre<TypeGenreIndividu>()));
    m->AjouterCouplage(numero, QStringLiteral("AGenreCibleOuDestinataire"));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

template <class X>
void TServiceEnvoi::Detacher(X &ATable, const TCardinalDynArray &ADestinataires,
                             const TCardinalDynArray &ACibles) {
    TGardeTransaction garde(OuvrirTransaction());
    for (const uint32_t n : ADestinataires)
        ModifierArticle(ATable, n, [](auto &ALigne) { ALigne.NumeroDestinataire = 0; });
    for (const uint32_t n : ACibles)
        ModifierArticle(ATable, n, [](auto &ALigne) { ALigne.NumeroCible = 0; });
    garde.Valider();
}

void TServiceLettreEnvoyee::DefinirProxies() { PublierEnvoi<IServiceLettreEnvoyee>(); }

void TServiceLettreEnvoyee::GererSuppressionCibleOuDestinataire(
    TypeGenreIndividu AGenreCibleOuDestinataire, uint32_t ANumeroCibleOuDestinataire) {
    TXiLettreEnvoyee &lettres = *BaseViVur()->XiLettreEnvoyee;
    Detacher(lettres,
             lettres.LettresDeDestinataire(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire),
             lettres.LettresDeCible(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire));
}

void TServiceSMSEnvoye::DefinirProxies() { PublierEnvoi<IServiceSMSEnvoye>(); }

void TServiceSMSEnvoye::GererSuppressionCibleOuDestinataire(
    TypeGenreIndividu AGenreCibleOuDestinataire, uint32_t ANumeroCibleOuDestinataire) {
    TXiSMSEnvoye &sms = *BaseViVur()->XiSMSEnvoye;
    Detacher(sms, sms.SMSDeDestinataire(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire),
             sms.SMSDeCible(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire));
}
