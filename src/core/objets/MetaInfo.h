#pragma once

#include "core/objets/ObjetInterfacableExtensible.h"
#include "core/socle/ClasseFinalisable.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <mutex>

struct IMetaInfoClasse;

struct IMetaInfo : IInterfaceExtensible {
    TAV_GUID("{2E495E40-42D2-4C69-A1F6-8D28D916D661}")
    // The name as registered (upper case for a class).
    virtual QString GetNom() = 0;
};

struct IMetaInfoClasse : IMetaInfo {
    TAV_GUID("{3141C824-EB06-4634-AB75-EDCAE4A86A28}")
    virtual TClass GetClasse() = 0;
    // Empty for the root class.
    virtual TPtr<IMetaInfoClasse> GetParent() = 0;
};

struct IAvecMetaInfoClasse : IInterface {
    TAV_GUID("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}")
    virtual TPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct ICacheGuid : IInterface {
    TAV_GUID("{4403D18A-F730-434B-85C8-6A216B18DC36}")
    virtual TGUID GetGuid() = 0;
    virtual void SetGuid(const TGUID &AGuid) = 0;
    virtual bool GetGuidValide() = 0;
    virtual void SetGuidValide(bool AValide) = 0;
};

// The description of an interface or value type (registered by GUID) or of a class.
class TMetaInfo : public TObjetInterfacableExtensible,
                  public ICacheGuid,
                  public IAvecMetaInfoClasse,
                  public IMetaInfo {
    TAV_INTERFACES(TMetaInfo, TObjetInterfacableExtensible, ICacheGuid, IAvecMetaInfoClasse,
                   IMetaInfo)
    TAV_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
public:
    TMetaInfo(const TGUID &AGuid, bool AGuidValide, const QString &ANom);

    bool AjouterExtension(const TGUID &AGuid, const TPtr<IAvecConteneur> &AExtension) override {
        return TObjetInterfacableExtensible::AjouterExtension(AGuid, AExtension);
    }
    QString GetNom() override { return FNom; }
    TGUID GetGuid() override { return FGuid; }
    void SetGuid(const TGUID &AGuid) override { FGuid = AGuid; }
    bool GetGuidValide() override { return FGuidValide; }
    void SetGuidValide(bool AValide) override { FGuidValide = AValide; }
    TPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

private:
    TGUID FGuid;
    bool FGuidValide;
    QString FNom;
};

class TMetaInfoClasse : public TMetaInfo, public IMetaInfoClasse {
    TAV_INTERFACES(TMetaInfoClasse, TMetaInfo, IMetaInfoClasse)
    TAV_CLASSE(TMetaInfoClasse, TMetaInfo)
public:
    TMetaInfoClasse(TClass AClasse, const TPtr<IMetaInfoClasse> &AParent);

    bool AjouterExtension(const TGUID &AGuid, const TPtr<IAvecConteneur> &AExtension) override {
        return TMetaInfo::AjouterExtension(AGuid, AExtension);
    }
    QString GetNom() override { return TMetaInfo::GetNom(); }
    TClass GetClasse() override { return FClasse; }
    TPtr<IMetaInfoClasse> GetParent() override { return FParent; }
    void Destroy() override;

private:
    TClass FClasse;
    TPtr<IMetaInfoClasse> FParent;
};

// The registry: interfaces and value types by GUID and by name (with aliases), classes
// by class and by upper-cased class name. Names are matched without regard to case and
// resolve only when exactly one registration bears them. It takes no lock itself.
class TListeMetaInfo {
public:
    TListeMetaInfo();
    ~TListeMetaInfo();
    TListeMetaInfo(const TListeMetaInfo &) = delete;
    TListeMetaInfo &operator=(const TListeMetaInfo &) = delete;

    // Gets or registers; once a GUID is registered, later names and aliases are ignored.
    TPtr<IMetaInfo> GetMetaInfo(const TGUID &AGuid, const QString &ANom,
                                const QStringList &AAlias = {});
    // Gets or registers the class, registering its ancestors first.
    TPtr<IMetaInfoClasse> GetMetaInfoClasse(TClass AClasse);
    // Empty when no registration, or more than one, bears the name.
    TPtr<IMetaInfo> GetMetaInfoParNom(const QString &ANom);

private:
    static QString Cle(const QString &ANom) { return ANom.toUpper(); }

    QHash<TGUID, TPtr<IMetaInfo>> FParGuid;
    QHash<QString, QList<TPtr<IMetaInfo>>> FParNom;
};

// The process-wide registry and its critical section. Callers that may look up while
// another thread does (the formatters) hold the section around each look-up and the use
// of what it found.
class TSingletonMetaInfo : public TClasseFinalisable {
public:
    static TListeMetaInfo &GetListeMetaInfo();

    static TPtr<IMetaInfo> GetMetaInfo(const TGUID &AGuid, const QString &ANom,
                                       const QStringList &AAlias = {});
    static TPtr<IMetaInfoClasse> GetMetaInfoClasse(TClass AClasse);
    static TPtr<IMetaInfo> GetMetaInfoParNom(const QString &ANom);

    static void EntrerSectionCritique();
    static void SortirSectionCritique();

    static void Finaliser();

private:
    static TListeMetaInfo *FListe;
    static std::recursive_mutex *FSection;
};

// Holds the registry's critical section for a scope.
class TSectionMetaInfo {
public:
    TSectionMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
    ~TSectionMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
    TSectionMetaInfo(const TSectionMetaInfo &) = delete;
    TSectionMetaInfo &operator=(const TSectionMetaInfo &) = delete;
};
