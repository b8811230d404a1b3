#include "data/fichier/ContexteSerialisation.h"

#include "data/net/NetBase.h"
#include "data/net/NetDonnee.h"

#include "data/base/BaseXi.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(ContexteSerialisation, RS_NomAbsent_S,
              "Élément \"%s\" introuvable dans le contexte de sérialisation")

TContexteSerialisation::TContexteSerialisation(const TPtr<IInterface> &AMemoJetonLogin)
    : TObjetInterfacable(true) {
    if (AMemoJetonLogin) FInterfaces.insert(QStringLiteral("MemoJetonLogin"), AMemoJetonLogin);
}

void TContexteSerialisation::Destroy() {
    FObjets.clear();
    FInterfaces.clear();
    TObjetInterfacable::Destroy();
}

void TContexteSerialisation::LeverNomAbsent(const QString &ANom) {
    throw EListError(
        Format(ChargerChaineRessourceTraduite(ContexteSerialisation_RS_NomAbsent_S), ANom));
}

TObjetInterfacable *TContexteSerialisation::GetObjet(const QString &ANom) {
    const auto it = FObjets.constFind(ANom);
    if (it == FObjets.cend()) LeverNomAbsent(ANom);
    return it.value();
}

void TContexteSerialisation::SetObjet(const QString &ANom, TObjetInterfacable *AObjet) {
    if (AObjet)
        FObjets.insert(ANom, AObjet);
    else
        FObjets.remove(ANom);
}

TPtr<IInterface> TContexteSerialisation::GetInterface(const QString &ANom) {
    const auto it = FInterfaces.constFind(ANom);
    if (it == FInterfaces.cend()) LeverNomAbsent(ANom);
    return it.value();
}

void TContexteSerialisation::SetInterface(const QString &ANom, const TPtr<IInterface> &AInterface) {
    if (AInterface)
        FInterfaces.insert(ANom, AInterface);
    else
        FInterfaces.remove(ANom);
}

TContexteSerialisationNetBase::TContexteSerialisationNetBase(
    const TPtr<IInterface> &AMemoJetonLogin, TNetBase *ABase)
    : TContexteSerialisation(AMemoJetonLogin), FBase(ABase) {
    SetObjet(QStringLiteral("NetBase"), ABase);
    if (ABase) SetObjet(QStringLiteral("BaseXi"), ABase->BaseXi());
}

TObjetInterfacable *TContexteSerialisationNetBase::GetObjet(const QString &ANom) {
    if (FBase)
        if (TCustomNetDonnee *d = FBase->NetDonneeDeNom(ANom)) return d;
    return TContexteSerialisation::GetObjet(ANom);
}
