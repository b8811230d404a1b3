#pragma once

#include "data/net/NetBase.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

class TBaseXi;
class TMajGlobalesTablesXi;

// Makes the stored base of a number with its in-memory base, and keeps the current base.
struct IInstanciateurBase : IInterface {
    TAV_GUID("{4C7A2E95-1B3D-4F68-A0C9-E5D82B7F1634}")
    // The stored base, its in-memory base given (AffecterBaseXi); ABaseXi receives the
    // reference that keeps the in-memory base.
    virtual TPtr<TNetBase> CreerBase(uint32_t ANumero, TPtr<IInterface> &ABaseXi) = 0;
    virtual TNetBase *GetBaseCourante() = 0;
    virtual void SetBaseCourante(TNetBase *ABase, bool APublier) = 0;

protected:
    ~IInstanciateurBase() = default;
};

// Told when an entry is added to or removed from the list of open bases.
class IAbonneListeNetBases {
public:
    virtual void NetBaseAjoutee(uint32_t ANumero, TNetBase *ABase) = 0;
    // Before the base is freed.
    virtual void NetBaseRetiree(uint32_t ANumero, TNetBase *ABase) = 0;

protected:
    ~IAbonneListeNetBases() = default;
};

// The open bases by number: the process registry holds the list under IListeNetBases.
struct IListeNetBases : IInterface {
    TAV_GUID("{E2A95D3C-6F18-4B7A-8D40-1C3B9E6F5A27}")
    // Whether any base is open.
    virtual bool ExisteNetBase() = 0;
    // A new entry at ANumero (an open one is removed first); a nil instantiator gives the
    // list's own.
    virtual TNetBase *CreerNetBase(uint32_t ANumero,
                                   IInstanciateurBase *AInstanciateur = nullptr) = 0;
    virtual void SupprimerNetBase(uint32_t ANumero) = 0;
    virtual TNetBase *GetNetBaseParNumero(uint32_t ANumero) = 0;
    virtual bool ExisteNetBaseParNumero(uint32_t ANumero) = 0;
    virtual TBaseXi *GetBaseXiParNumero(uint32_t ANumero) = 0;
    virtual bool EstChargee(uint32_t ANumero) = 0;
    virtual bool EstModifiee(uint32_t ANumero) = 0;
    // Its own name when one was set, else its file's.
    virtual QString NomBase(uint32_t ANumero) = 0;
    virtual void SetNomBase(uint32_t ANumero, const QString &ANom) = 0;
    virtual void FermerNetBase(uint32_t ANumero) = 0;
    virtual void FermerTout() = 0;
    // The first free number other than AExclu, else the count (count + 1 when the count is
    // AExclu).
    virtual uint32_t PremierNumeroLibre(uint32_t AExclu) = 0;
    virtual int32_t Nombre() = 0;
    virtual TPtr<IInstanciateurBase> Instanciateur() = 0;
    virtual TDictionnaireExtensions &Extensions() = 0;
    virtual void Abonner(IAbonneListeNetBases *AAbonne) = 0;
    virtual void Desabonner(IAbonneListeNetBases *AAbonne) = 0;

protected:
    ~IListeNetBases() = default;
};

// The bases opened beside the main one (copies, imports, comparisons).
struct IFournisseurInstanciateurBaseAuxiliaire : IInterface {
    TAV_GUID("{7D1F3B86-A2C4-4E59-9B07-F6E8D5C3A412}")
    // At the first free number; the listeners told.
    virtual TNetBase *CreerNetBaseAuxiliaire(IInstanciateurBase *AInstanciateur) = 0;
    // Closed, then the number released.
    virtual void LibererNetBaseAuxiliaire(uint32_t ANumero) = 0;

protected:
    ~IFournisseurInstanciateurBaseAuxiliaire() = default;
};

class TListeNetBases : public TObjetInterfacable,
                       public IListeNetBases,
                       public IFournisseurInstanciateurBaseAuxiliaire {
    TAV_INTERFACES(TListeNetBases, TObjetInterfacable, IListeNetBases,
                   IFournisseurInstanciateurBaseAuxiliaire)
    TAV_CLASSE(TListeNetBases, TObjetInterfacable)
public:
    // AMaj is not owned and must outlive the list (nil for none).
    TListeNetBases(const TPtr<IInstanciateurBase> &AInstanciateur, TMajGlobalesTablesXi *AMaj);
    void Destroy() override;

    bool ExisteNetBase() override;
    TNetBase *CreerNetBase(uint32_t ANumero, IInstanciateurBase *AInstanciateur = nullptr) override;
    void SupprimerNetBase(uint32_t ANumero) override;
    TNetBase *GetNetBaseParNumero(uint32_t ANumero) override;
    bool ExisteNetBaseParNumero(uint32_t ANumero) override { return GetNetBaseParNumero(ANumero); }
    TBaseXi *GetBaseXiParNumero(uint32_t ANumero) override;
    bool EstChargee(uint32_t ANumero) override;
    bool EstModifiee(uint32_t ANumero) override;
    QString NomBase(uint32_t ANumero) override;
    void SetNomBase(uint32_t ANumero, const QString &ANom) override;
    void FermerNetBase(uint32_t ANumero) override;
    void FermerTout() override;
    uint32_t PremierNumeroLibre(uint32_t AExclu) override;
    int32_t Nombre() override { return int32_t(FEntrees.size()); }
    TPtr<IInstanciateurBase> Instanciateur() override { return FInstanciateur; }
    TDictionnaireExtensions &Extensions() override { return FExtensions; }
    void Abonner(IAbonneListeNetBases *AAbonne) override;
    void Desabonner(IAbonneListeNetBases *AAbonne) override { FAbonnes.removeAll(AAbonne); }

    TNetBase *CreerNetBaseAuxiliaire(IInstanciateurBase *AInstanciateur) override;
    void LibererNetBaseAuxiliaire(uint32_t ANumero) override;

    // Through the process registry; the list being absent counts as no base.
    static IListeNetBases *Liste();
    static TNetBase *NetBase(uint32_t ANumero);
    // The file name without its folder, empty when none.
    static QString NomFichierNetBase(uint32_t ANumero);
    // The folder without its final separator, empty when none.
    static QString RepertoireNetBase(uint32_t ANumero);
    // Empty when the number is not listed.
    static QString NomBaseDe(uint32_t ANumero);
    static QString NomBaseAuRang(uint32_t ARang) { return NomBaseDe(ARang); }
    static bool EstNetBaseChargee(uint32_t ANumero);
    static bool EstNetBaseOuverte(uint32_t ANumero);
    static bool EstBaseChargee(uint32_t ARang) { return EstNetBaseChargee(ARang); }
    // False when no base is loaded there.
    static bool EstBaseModifiee(uint32_t ARang);

    // The process-wide current base number, which code saves and restores; 0 is the
    // displayed base.
    static uint32_t NumeroBaseCourante();
    static void SetNumeroBaseCourante(uint32_t ANumero);
    // The base of a number 0 to 3, else nil.
    static TNetBase *BaseParNumero(uint32_t ANumero);
    static TNetBase *BaseCourante() { return BaseParNumero(NumeroBaseCourante()); }
    static bool ExisteBaseAffichee() { return BaseParNumero(0); }

private:
    struct TEntree {
        TPtr<TNetBase> Net;
        TBaseXi *BaseXi = nullptr;  // freed after its stored base
        TPtr<IInterface> Reference; // keeps BaseXi
        QString Nom;
    };
    TEntree *Entree(uint32_t ANumero);

    TPtr<IInstanciateurBase> FInstanciateur;
    TMajGlobalesTablesXi *FMaj;
    std::vector<TEntree> FEntrees;
    TDictionnaireExtensions FExtensions;
    QList<IAbonneListeNetBases *> FAbonnes;
};
