/*
 * Binds a service to its school base at construction: the base handed to the parent class is cast
 * once and the typed pointer kept, so no service can exist on another kind of base.
 */
#include "services/socle/ServiceDizudo.h"

#include "school/base/BaseViVur.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(ServiceDizudo, RS_BaseNonScolaire,
              "Le service %s ne peut servir qu'une base d'établissement (base %s reçue)")

namespace {

TBaseViVur *BaseScolaire(TBaseXi *ABase, const QString &AService) {
    auto *b = dynamic_cast<TBaseViVur *>(ABase);
    // A nil base and a base of another class both give nil here, and the message tells them apart.
    if (!b)
        throw EInvalidCast(Format(ChargerChaineRessourceTraduite(ServiceDizudo_RS_BaseNonScolaire),
                                  AService, ABase ? ABase->ClassName() : QStringLiteral("nil")));
    return b;
}

} // namespace

TServiceDizudo::TServiceDizudo(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase)
    : TServiceBaseTransactionnel(AListeProxies, ABase),
      FBaseViVur(BaseScolaire(ABase, ClassName())) {}
