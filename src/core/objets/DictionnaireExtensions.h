#pragma once

#include "core/objets/Interface.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/socle/Exceptions.h"

#include <QHash>
#include <QList>

TAV_EXCEPTION_GRAVE(EExtensionNonSupportee_GraveNePasIgnorer, Exception)
// The process-wide registry used from a thread other than the main one.
TAV_EXCEPTION_GRAVE(EExtensionHorsThreadPrincipal_GraveNePasIgnorer, Exception)

// Map from interface GUID to the object that provides it. The map keeps the reference it
// was given, whatever its interface; look-ups ask that object for the requested one.
class TDictionnaireExtensions {
public:
    TDictionnaireExtensions();
    ~TDictionnaireExtensions();
    TDictionnaireExtensions(const TDictionnaireExtensions &) = delete;
    TDictionnaireExtensions &operator=(const TDictionnaireExtensions &) = delete;

    void Vider();
    // An empty extension is ignored; a GUID already registered raises EListError
    // ("Doublons non autorisés") and keeps the first registration.
    void AjouterExtension(const TGUID &AGuid, const TPtr<IInterface> &AExtension);
    // In array order; a duplicate stops the loop, the GUIDs before it stay registered.
    void AjouterExtensions(const QList<TGUID> &AGuids, const TPtr<IInterface> &AExtension);
    // Removes every GUID under which the very reference registered for AGuid is stored.
    void SupprimerExtension(const TGUID &AGuid);

    bool TryGetNonType(const TGUID &AGuid, void **AObj) const;
    // As TryGetNonType, raising EExtensionNonSupportee_GraveNePasIgnorer on failure.
    void GetNonType(const TGUID &AGuid, void **AObj) const;

    int Nombre() const { return int(FMap.size()); }

private:
    QHash<TGUID, TPtr<IInterface>> FMap;
};

// The typed look-ups of a dictionary, keyed by the GUID the interface type carries.
class TAccesseurDictionnaireExtensions : public TClasseNonInstanciable {
public:
    template <class I>
    static bool TryGet(const TDictionnaireExtensions &ADictionnaire, TPtr<I> &AResultat) {
        return ADictionnaire.TryGetNonType(I::IID, AResultat.AdresseSortie());
    }
    template <class I> static TPtr<I> Get(const TDictionnaireExtensions &ADictionnaire) {
        TPtr<I> r;
        ADictionnaire.GetNonType(I::IID, r.AdresseSortie());
        return r;
    }
};

// The process-wide dictionary of services by interface. It belongs to the main thread:
// used from any other thread, every operation raises and changes nothing.
class TSingletonDictionnaireExtensions : public TClasseFinalisable {
public:
    static TDictionnaireExtensions &GetDictionnaireExtensions();

    static void AjouterExtension(const TGUID &AGuid, const TPtr<IInterface> &AExtension);
    static void AjouterExtensions(const QList<TGUID> &AGuids, const TPtr<IInterface> &AExtension);
    static void SupprimerExtension(const TGUID &AGuid);

    template <class I> static bool TryGetExtension(TPtr<I> &AResultat) {
        return GetDictionnaireExtensions().TryGetNonType(I::IID, AResultat.AdresseSortie());
    }
    template <class I> static TPtr<I> GetExtension() {
        return TAccesseurDictionnaireExtensions::Get<I>(GetDictionnaireExtensions());
    }

    static void Finaliser();

private:
    static TDictionnaireExtensions *FDictionnaire;
};

// How every module reaches a service registered in the process-wide dictionary.
template <class I> TPtr<I> GetExtension() {
    return TSingletonDictionnaireExtensions::GetExtension<I>();
}

template <class I> bool TryGetExtension(TPtr<I> &AResultat) {
    return TSingletonDictionnaireExtensions::TryGetExtension<I>(AResultat);
}
