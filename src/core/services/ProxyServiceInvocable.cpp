#include "core/services/ProxyServiceInvocable.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(ProxyServiceInvocable, RS_SansCanal,
              "Le service %s n'a pas de canal de communication")

namespace {
template <class F> void Element(IFormatter *AFormateur, const QString &ANom, F AEcrire) {
    AFormateur->WriteStartElement(ANom);
    AEcrire();
    AFormateur->WriteEndElement();
}
} // namespace

TProxyServiceInvocable::TProxyServiceInvocable(bool AAutoLiberer)
    : TObjetSerialisable(AAutoLiberer) {}

TProxyServiceInvocable::TProxyServiceInvocable(const TGUID &AGuidService, uint32_t ATypeDeClient,
                                               bool AAsynchronePossible)
    : TObjetSerialisable(true), FGuidService(AGuidService), FTypeDeClient(ATypeDeClient),
      FAsynchronePossible(AAsynchronePossible) {}

void TProxyServiceInvocable::Destroy() {
    FService = nullptr;
    FInvocateur = nullptr;
    TObjetSerialisable::Destroy();
}

QByteArray TProxyServiceInvocable::Appeler(int32_t AIndiceMethode, const QByteArray &AParametres,
                                           uint32_t AAutorisations) {
    if (!FInvocateur)
        throw Exception(Format(ChargerChaineRessourceTraduite(ProxyServiceInvocable_RS_SansCanal),
                               FGuidService.VersTexte()));
    return FInvocateur->Appeler(FGuidService, AIndiceMethode, AParametres, AAutorisations,
                                FAsynchronePossible);
}

void TProxyServiceInvocable::SerialiserPourTrace(IFormatter *AFormateur, TClass) {
    Element(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->WriteString(ClassName()); });
    Element(AFormateur, QStringLiteral("Service"), [&] { AFormateur->WriteGUID(FGuidService); });
    Element(AFormateur, QStringLiteral("AsynchronePossible"),
            [&] { AFormateur->WriteBoolean(FAsynchronePossible); });
}

void TProxyServiceInvocable::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteGUID(FGuidService);
    AFormateur->WriteBoolean(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter *AFormateur, TClass) {
    FGuidService = AFormateur->ReadGUID();
    FAsynchronePossible = AFormateur->ReadBoolean();
}
