/*
 * Publishes services of the users base and applies changes to its password-entry parameters. A
 * service checks at construction that it stands on a users base, and its interfaces are then
 * wrapped in proxies built from their descriptors. A parameter change goes through Modifier, which
 * opens a transaction, lets a callback write to the parameter block, signals the resulting values
 * and validates last.
 */
#include "users/services/ServiceBaseUtilisateurs.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/Exceptions.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/notification/NotifieursBaseUTI.h"

#include "services/socle/SerialisateursArticles.h"

#include "core/services/GestionnaireInvocateursMultiplesCS.h"

using namespace Qt::StringLiterals;

namespace {
TBaseXiUTI *BaseUtilisateurs(TBaseXi *ABase, const QString &AService) {
    auto *b = dynamic_cast<TBaseXiUTI *>(ABase);
    // Refusing here, during construction, means a service that gets built has a non-nil FBaseUTI.
    if (!b)
        throw EInvalidCast(
            u"Le service %1 ne peut servir qu'une base des utilisateurs"_s.arg(AService));
    return b;
}
constexpr uint32_t TousClients = 0xFFFFFFFFu;
} // namespace

TServiceBaseUtilisateurs::TServiceBaseUtilisateurs(TListeProxiesServicesInvocables *AListeProxies,
                                                   TBaseXi *ABase)
    : TServiceBaseTransactionnel(AListeProxies, ABase),
      FBaseUTI(BaseUtilisateurs(ABase, ClassName())) {}

template <class I>
void TServiceBaseUtilisateurs::PublierInterface(const TPtr<IInfoServiceInvocable> &AInfo) {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(AInfo, TousClients, false));
}

void TServiceBaseUtilisateurs::Publier(const TPtr<IInfoServiceInvocable> &AInfo,
                                       std::initializer_list<TParametreNumero> ANumeros,
                                       bool AAsynchrone) {
    // The serialisers are attached before the proxy takes AInfo. Each entry must name a method of
    // AInfo, since the result is used untested; an empty list attaches nothing.
    for (const TParametreNumero &n : ANumeros)
        AInfo->GetMethodeDeNom(QString::fromLatin1(n.Methode))
            ->AffecterSerialisateurParametre(QString::fromLatin1(n.Parametre),
                                             ::Creer<TSerialisateurNumeroArticle>(n.Table));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(AInfo, TousClients, AAsynchrone));
}

void TServiceUTIParametresSaisieMotsDePasse::DefinirProxies() {
    PublierInterface<IServiceParametresSaisieMotsDePasse>(
        InfoServiceInvocableAuto<IServiceParametresSaisieMotsDePasse>());
}

template <class F> void TServiceUTIParametresSaisieMotsDePasse::Modifier(F AChanger) {
    TGardeTransaction transaction(OuvrirTransaction(false));
    TParametresSaisieMotsDePasse *bloc = BaseUTI()->ParametresSaisieMotsDePasse;
    TPtr<IParametresSaisieMotsDePasseRW> rw;
    // AChanger runs only when the block offers its writable interface.
    if (bloc && Supports(static_cast<IParametresSaisieMotsDePasse *>(bloc), rw)) AChanger(*rw);
    // Signalled before validation, with both values read back from the block: changing the minimum
    // size from 6 to 8 sends 8 along with the current options. An exception here leaves Valider
    // uncalled.
    if (bloc)
        NotifieurDiffusionBaseUTI(BaseUTI()->GestionnaireInvocateurs())
            ->SurChangementParametres(bloc->GetTailleMinMotDePasse(),
                                      bloc->GetOptionsGenerationMotDePasse());
    transaction.Valider();
}

void TServiceUTIParametresSaisieMotsDePasse::ModifierOptionsGenerationMotDePasse(
    TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse) {
    // Capturing by reference holds because Modifier runs the callback before it returns.
    Modifier([&](IParametresSaisieMotsDePasseRW &ARW) {
        ARW.SetOptionsGenerationMotDePasse(AOptionsGenerationMotDePasse);
    });
}

void TServiceUTIParametresSaisieMotsDePasse::ModifierTailleMinMotDePasse(
    int32_t ATailleMinMotDePasse) {
    Modifier([&](IParametresSaisieMotsDePasseRW &ARW) {
        ARW.SetTailleMinMotDePasse(ATailleMinMotDePasse);
    });
}
