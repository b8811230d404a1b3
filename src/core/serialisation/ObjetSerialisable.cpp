/*
 * Makes, hands over and frees instances of serialisable classes, whether reference-counted or not.
 * AttacherInstanciateur hangs instantiators on a class's meta-information; Instancier then gives
 * an instance that the caller must free with LibererInstance, and InstancierInterface one held by
 * its references. The latter goes through RemettreAuxReferences, which refuses objects that are
 * not counted. Those answer QueryInterface by themselves and are deleted by their owner.
 */
#include "core/serialisation/ObjetSerialisable.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(ObjetSerialisable, RS_TranstypageIncorrect, "Transtypage de classe incorrect")
TAV_RESSOURCE(ObjetSerialisable, RS_InterfaceNonSupportee, "Interface non supportée")
TAV_RESSOURCE(ObjetSerialisable, RS_InstanceNonComptee,
              "Les objets de classe %s ne se lisent que comme instances")

TObjetSerialisableNonCompte::~TObjetSerialisableNonCompte() = default;

// No reference is added for the pointer answered, as _AddRef does nothing in this class: the
// pointer is good only while the owner keeps the object.
HRESULT TObjetSerialisableNonCompte::QueryInterface(const TGUID &AIID, void **AObj) {
    if (TrouverInterface(AIID, AObj)) return S_OK;
    *AObj = nullptr;
    return E_NOINTERFACE;
}

bool TObjetSerialisableNonCompte::TrouverInterface(const TGUID &AIID, void **AObj) {
    // IInterface is answered through IFSTout, the base that CommeInterface uses too, so both give
    // the same identity pointer.
    if (AIID == IInterface::IID || AIID == IFSTout::IID)
        *AObj = static_cast<IFSTout *>(this);
    else if (AIID == IAvecMetaInfoClasse::IID)
        *AObj = static_cast<IAvecMetaInfoClasse *>(this);
    else
        return false;
    return true;
}

void LibererInstance(IInterface *AInstance) {
    if (!AInstance) return;
    if (auto *o = dynamic_cast<TObjetInterfacable *>(AInstance))
        o->Free();
    else
        delete dynamic_cast<TObjetSerialisableNonCompte *>(AInstance);
}

TPtr<IInterface> RemettreAuxReferences(IInterface *AInstance) {
    if (!AInstance) return {};
    auto *o = dynamic_cast<TObjetInterfacable *>(AInstance);
    if (!o) {
        auto *n = dynamic_cast<TObjetSerialisableNonCompte *>(AInstance);
        // The name has to be read before LibererInstance, which leaves n dangling. It stays empty
        // when the instance belongs to neither family.
        const QString nom = n ? n->ClasseObjet()->ClassName() : QString();
        LibererInstance(AInstance);
        throw Exception(
            Format(ChargerChaineRessourceTraduite(ObjetSerialisable_RS_InstanceNonComptee), nom));
    }
    // r takes its reference before Liberer leaves the object to its references, so the object
    // already has a holder by then.
    TPtr<IInterface> r(AInstance);
    o->Liberer();
    return r;
}

void LeverTranstypageIncorrect() {
    throw EInvalidCast(ChargerChaineRessourceTraduite(ObjetSerialisable_RS_TranstypageIncorrect));
}

void LeverInterfaceNonSupportee() {
    throw EIntfCastError(
        ChargerChaineRessourceTraduite(ObjetSerialisable_RS_InterfaceNonSupportee));
}

TCustomInstanciateur::TCustomInstanciateur(TClass AClasse)
    : TObjetInterfacable(true), FClasse(AClasse) {}

TPtr<IInterface> TCustomInstanciateur::InstancierInterface() {
    return RemettreAuxReferences(Instancier());
}

TInstanciateurParFabrique::TInstanciateurParFabrique(TClass AClasse, TFabrique AFabrique)
    : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}

TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable(TClass AClasse,
                                                                 TFabrique AFabrique)
    : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}

// False asks for an object that is not auto-free, the state in which LibererInstance and
// RemettreAuxReferences take over an instance.
IInterface *TInstanciateurObjetSerialisable::Instancier() {
    return Instancier(false)->CommeInterface();
}

TObjetSerialisable *TInstanciateurObjetSerialisable::Instancier(bool AAutoLiberer) {
    return FFabrique(AAutoLiberer);
}

TObjetSerialisable::TObjetSerialisable(bool AAutoLiberer) : TObjetInterfacable(AAutoLiberer) {}

void TObjetSerialisable::Serialiser(IFormatter *, TClass) {}

void TObjetSerialisable::Deserialiser(IFormatter *, TClass) {}

void TObjetSerialisable::AttacherInstanciateur(
    const TPtr<IMetaInfoClasse> &AMetaInfo, TClass AClasse,
    TInstanciateurObjetSerialisable::TFabrique AFabrique) {
    // An extension takes one container once, so each GUID gets an instantiator of its own;
    // both make objects of the same class.
    for (const TGUID &guid : {IInstanciateur::IID, IInstanciateurObjetSerialisable::IID}) {
        const TPtr<TInstanciateurObjetSerialisable> i =
            Creer<TInstanciateurObjetSerialisable>(AClasse, AFabrique);
        AMetaInfo->AjouterExtension(guid, TPtr<IAvecConteneur>(i.get()));
    }
}

void TObjetSerialisable::EcrireMarqueur(IFormatter *AFormateur) { AFormateur->WriteBoolean(false); }

// The value read is dropped, but the call is needed to move past what EcrireMarqueur wrote;
// without it the next field would be read from the wrong place.
void TObjetSerialisable::LireMarqueur(IFormatter *AFormateur) { AFormateur->ReadBoolean(); }

void DeclarerInterfacesObjetSerialisable() {
    TSingletonMetaInfo::GetMetaInfo(IInstanciateurObjetSerialisable::IID,
                                    QStringLiteral("IInstanciateurObjetSerialisable"));
}
