#pragma once

// What the stored base holds of its file side (data/fichier), declared here so that the base
// can hold it while the file side, which stands above, implements it.

#include "core/conteneurs/Version.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/ProduitOrlek.h"

#include <QString>

#include <cstdint>

class TStream;
class TClasseNetFormatter;

// A registry of objects and interfaces by exact name, handed to every formatter of a base so
// that the objects being read can reach the base, its tables or the application's services.
// A name that is not present raises EListError.
struct IContexteSerialisation : IInterface {
    TAV_GUID("{7B733313-49D6-4B79-9013-B3ED53DF561B}")
    // Not owned.
    virtual TObjetInterfacable *GetObjet(const QString &ANom) = 0;
    // A null object removes the name.
    virtual void SetObjet(const QString &ANom, TObjetInterfacable *AObjet) = 0;
    virtual TPtr<IInterface> GetInterface(const QString &ANom) = 0;
    // A null interface removes the name.
    virtual void SetInterface(const QString &ANom, const TPtr<IInterface> &AInterface) = 0;

protected:
    ~IContexteSerialisation() = default;
};

// The names of stored parts as an older file wrote them, translated to today's.
struct INetTranslateurNomNetDonnee : IInterface {
    TAV_GUID("{3B86973F-8C27-468D-A5CC-B6AAB8D3DC78}")
    virtual QString TraduireNomNetDonnee(const QString &ANom, const TypeVersion &AVersionFichier) = 0;

protected:
    ~INetTranslateurNomNetDonnee() = default;
};

// The formatter classes of a kind of base: the one that writes, and those that read, asked
// in order.
struct IListeNetFormatterClass : IInterface {
    TAV_GUID("{E8C28B44-C91A-4F9B-A91C-25101925AA9F}")
    virtual const TClasseNetFormatter *GetClasseEcriture() = 0;
    // The first reading class that recognises the stream's content (position kept), or nil.
    virtual const TClasseNetFormatter *ClasseQuiSaitLire(TStream *AFlux, const QString &AExtension) = 0;
    // -3 no file, -1 no class or no usable version, 1 read.
    virtual int32_t LireVersionFichier(const QString &ANomFichier, TypeVersion &AVersion,
                                       TypeProduitOrlek &AProduit) = 0;

protected:
    ~IListeNetFormatterClass() = default;
};
