#pragma once

// What the stored base holds of its file side (data/fichier), declared here so that the base
// can hold it while the file side, which stands above, implements it.

#include "core/conteneurs/Version.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/objets/Progression.h"
#include "core/services/Resultat.h"
#include "core/systeme/InformationApplication.h"
#include "core/systeme/ProduitOrlek.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

class TClasseNetFormatter;
class TCustomNetDonnee;
class TFichierReseau;
class TNetBase;
class TStream;
struct IFormatter;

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
    virtual QString TraduireNomNetDonnee(const QString &ANom,
                                         const TypeVersion &AVersionFichier) = 0;

protected:
    ~INetTranslateurNomNetDonnee() = default;
};

// The formatter classes of a kind of base: the one that writes, and those that read, asked
// in order.
struct IListeNetFormatterClass : IInterface {
    TAV_GUID("{E8C28B44-C91A-4F9B-A91C-25101925AA9F}")
    virtual const TClasseNetFormatter *GetClasseEcriture() = 0;
    // The first reading class that recognises the stream's content (position kept), or nil.
    virtual const TClasseNetFormatter *ClasseQuiSaitLire(TStream *AFlux,
                                                         const QString &AExtension) = 0;
    // -3 no file, -1 no class or no usable version, 1 read.
    virtual int32_t LireVersionFichier(const QString &ANomFichier, TypeVersion &AVersion,
                                       TypeProduitOrlek &AProduit) = 0;

protected:
    ~IListeNetFormatterClass() = default;
};

// One "CMD" element, complete, as the base's command writer built it, with the command's
// flags: only records with DrapeauCommandeAEcrire set reach the file.
struct TEnregistrementCommande {
    QByteArray Octets;
    uint32_t Drapeaux = 0;
};
constexpr uint32_t DrapeauCommandeAEcrire = 1; // bit number

// Given the open stream of a base file (TransmettreFlux).
struct IRecepteurFluxFichier : IInterface {
    TAV_GUID("{DFE0DB2D-C03C-4844-88A2-A8CD93404552}")
    virtual void RecevoirFlux(const QString &ANomFichier, TStream *AFlux, bool AOuvert) = 0;

protected:
    ~IRecepteurFluxFichier() = default;
};

// The file of a base, as the base and its callers use it. Errors come back in AResultat
// (empty: success); structural faults of a file raise.
struct IFichierNetBase : IInterface {
    TAV_GUID("{6565353C-0F57-47B5-B7B0-50FA51046430}")
    virtual void SetExtension(const QString &AExtension) = 0;
    virtual QString GetExtension() = 0;
    virtual QString GetNomFichier() = 0;
    // With AGarderExtension and a name that has one, that extension becomes the default; the
    // name then takes the default extension. An empty name changes nothing.
    virtual void SetNomFichier(const QString &ANom, bool AGarderExtension) = 0;
    virtual bool EstOuvert() = 0;
    virtual bool Existe() = 0;
    virtual bool Supprimer() = 0;
    virtual TFichierReseau *GetFichier() = 0;
    // The previous file object is not released.
    virtual void SetFichier(TFichierReseau *AFichier) = 0;
    virtual TNetBase *GetBase() = 0;
    virtual void PreparerDestination(TPtr<IErreur> &AResultat, const QString &ANomFichier) = 0;
    virtual void Copier(TPtr<IErreur> &AResultat, const QString &ADestination,
                        bool ACopieSysteme) = 0;
    virtual void CopierVersFlux(IFormatter *ACible, bool ATransmettre) = 0;
    virtual bool TransmettreFlux(IRecepteurFluxFichier *ARecepteur) = 0;
    virtual void Creer(TPtr<IErreur> &AResultat, uint8_t AMode) = 0;
    virtual void Ouvrir(TPtr<IErreur> &AResultat, uint8_t AMode, bool AReessayer) = 0;
    virtual void Fermer() = 0;
    virtual void ValiderEcriture() = 0;
    // Saturated at 2^31 - 1.
    virtual int32_t GetTaille() = 0;
    virtual int32_t GetInfoFormatEcriture() = 0;
    virtual void VerifierOuvert(bool ARouvrir) = 0;
    virtual void AjouterNetDonnee(TCustomNetDonnee *ADonnee) = 0;
    virtual bool EstModifie() = 0;
    virtual void EcrireCommandes(TPtr<IErreur> &AResultat,
                                 const QList<TEnregistrementCommande> &ACommandes) = 0;
    // ALibelle receives each table's progress caption (SetTexte).
    virtual void Lire(TPtr<IErreur> &AResultat, IProgressionTraitement *ALibelle,
                      IProgressionTraitement *AProgression) = 0;
    // The header and the "PARAM" section of the open file only.
    virtual void LireEnteteEtParametres(TPtr<IErreur> &AResultat) = 0;
    // A whole base file's content held by AFlux (from its start), as if it were the file.
    virtual void LireDepuisFlux(TPtr<IErreur> &AResultat, TStream *AFlux,
                                IProgressionTraitement *AProgression) = 0;
    // Without a target, into the base's own file.
    virtual void Ecrire(TPtr<IErreur> &AResultat, IFormatter *ACible, bool ATransmettre,
                        IProgressionTraitement *AProgression) = 0;
    virtual void LireParametres(TPtr<IErreur> &AResultat, IFormatter *AFormateur) = 0;
    virtual void EcrireParametres(TPtr<IErreur> &AResultat, IFormatter *AFormateur) = 0;
    virtual void EchangerNetDonnees(const QString &ANomA, const QString &ANomB) = 0;

protected:
    ~IFichierNetBase() = default;
};

// How a base file is opened: the access and what the others may do meanwhile.
enum TypeModeOuvertureFichier : uint8_t {
    GOF_Aucun = 0,                    // read; others may read
    GOF_LectureSeule = 1,             // read; others may read and write
    GOF_LectureEcriture = 2,          // read and write; others may read
    GOF_LectureEcritureExclusive = 3, // read and write; nobody else
    GOF_LectureSeuleExclusive = 4,    // read; others may read
};

// The two switches of a file base; the third operation reads the second, the command journal
// (off when a base is created).
struct IControleBase : IInterface {
    TAV_GUID("{2F6A8D13-5C47-4E9B-B0A1-7D3E6F5C8A92}")
    virtual void SetControleActif(bool AActif) = 0;
    virtual void SetJournalCommandes(bool AActif) = 0;
    virtual bool GetJournalCommandes() = 0;

protected:
    ~IControleBase() = default;
};

// A base file whose commands this program cannot replay, compacted by the release that wrote
// it: true when the file was compacted and rewritten.
struct ICompactageNetBase : IInterface {
    TAV_GUID("{E3B94C07-81D2-4A6F-9C58-2D7A1F0B6E43}")
    virtual bool Compacter(const QString &ANomFichier, IInformationApplication *AInformation,
                           TypeProduitOrlek AProduit, const TypeVersion &AVersionFichier,
                           IProgressionTraitement *AProgression) = 0;

protected:
    ~ICompactageNetBase() = default;
};
