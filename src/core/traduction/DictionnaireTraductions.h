#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/LanguesPreferees.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <cstdint>
#include <memory>

class TChaineMultilingue;

// The key of a resource string by number: its module and its identifier in that module.
// The program is the one module (ModulePrincipal).
struct TypeModuleEtIdRessource {
    uint64_t Module = 0;
    uint32_t IdRessource = 0;
    bool operator==(const TypeModuleEtIdRessource &) const = default;
};
size_t qHash(const TypeModuleEtIdRessource &ACle, size_t AGraine = 0);

inline constexpr uint64_t ModulePrincipal = 1;

struct IPersonnalisationTraductions : IInterface {
    TAV_GUID("{5B1E0F7A-3C44-4D8B-9E21-6F0A7C2D9B13}")
    // May rewrite AValeur, the text of AIdLangue, in place.
    virtual void Personnaliser(QString &AValeur, uint16_t AIdLangue) = 0;
};

// The process's translation dictionary: every resource string of the program in each
// language of the resource module. Every operation takes the dictionary's lock, so look-ups
// may come from any thread.
struct IDictionnaireTraductions : IInterface {
    TAV_GUID("{9C3A6E21-7D5F-4B08-A1E4-2F6B8D0C5A97}")
    virtual TListeLangues GetLangues() = 0;
    virtual TListeLangues GetLanguesEvaluees() = 0;
    // Empty for an absent key.
    virtual QString GetTraductionParCle(const QString &ACle) = 0;
    virtual QString GetTraductionParModuleEtIdRessource(uint64_t AModule,
                                                        uint32_t AIdRessource) = 0;
    virtual void
    PersonnaliserTraductions(const TPtr<IPersonnalisationTraductions> &APersonnalisation,
                             uint16_t AIdLangue) = 0;
    // Both look-up tables hold at least one entry.
    virtual bool EstCharge() = 0;
};

// Reads the translations ("CHAINES/<language>" entries, UTF-8) under the root of the resource
// module, then the listings: the file ANomFichierDrcACharger when given, then the program's
// own ":/DRC", both bound to the main module. ARacineModule is where the resource module is
// attached (empty when none is: the installation is incorrect).
class TDictionnaireTraductions : public TObjetInterfacable, public IDictionnaireTraductions {
    TAV_INTERFACES(TDictionnaireTraductions, TObjetInterfacable, IDictionnaireTraductions)
    TAV_CLASSE(TDictionnaireTraductions, TObjetInterfacable)
public:
    TDictionnaireTraductions(const QString &ANomFichierDrcACharger, const QString &ARacineModule);
    ~TDictionnaireTraductions() override;

    TListeLangues GetLangues() override;
    TListeLangues GetLanguesEvaluees() override;
    QString GetTraductionParCle(const QString &ACle) override;
    QString GetTraductionParModuleEtIdRessource(uint64_t AModule, uint32_t AIdRessource) override;
    void PersonnaliserTraductions(const TPtr<IPersonnalisationTraductions> &APersonnalisation,
                                  uint16_t AIdLangue) override;
    bool EstCharge() override;

    bool LangueDevAjoutee() const { return FLangueDevAjoutee; }

private:
    void LireChaines(const QString &ARacineModule);
    void LireTraductions(int AIndiceLangue, const QString &ATexte);
    void LireListage(const QString &ATexte, uint64_t AModule);
    TChaineMultilingue &ChaineDeCle(const QString &ACle);

    QMutex FSectionCritique;
    TListeLangues FLangues;
    bool FLangueDevAjoutee = false;
    int FIndiceLangueParDefaut = -1;
    QHash<QString, std::shared_ptr<TChaineMultilingue>> FDictParCle;
    QHash<TypeModuleEtIdRessource, TChaineMultilingue *> FDictParModuleEtIdRessource;
    QString FNomFichierDrcACharger;
    bool FAjouterPrefixe = false;
};

// The one dictionary of the process, made on the main thread by the first call that asks
// for it, once: a creation that fails leaves the process without dictionary for the rest of
// the run (texts then stay French, and the start-up check reports it).
class TSingletonDictionnaireTraductions : public TClasseFinalisable {
public:
    static void GetDictionnaire(TPtr<IDictionnaireTraductions> &ADictionnaire);
    // The cached dictionary, without a reference of its own (counts are not atomic): for
    // look-ups from any thread. Null before creation or after a failed one.
    static IDictionnaireTraductions *Dictionnaire();
    // Effective only before the dictionary is made.
    static void SetNomFichierDrcACharger(const QString &ANom);
    static void Finaliser();
};

// The text of a resource string by number; without dictionary, empty (the program has no
// string table but its declarations).
QString ChargerChaineRessourceTraduite(uint64_t AModule, uint32_t AIdRessource);

// The start-up check of windowed programs, before any window: raises the installation
// message when there is no dictionary or it is empty.
void VerifierInstallationTraductions();
