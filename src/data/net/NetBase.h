#pragma once

#include "data/net/InterfacesFichierNet.h"
#include "data/net/NetXi.h"
#include "data/net/PersistanceBidonPourIdentsAuto.h"

#include "data/parametres/CustomParametre.h"
#include "data/publication/EvenementBase.h"

#include "core/conteneurs/Version.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/services/InvocateurMultiple.h"
#include "core/systeme/InformationApplication.h"
#include "core/systeme/ProduitOrlek.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class TBaseXi;
class TCustomNetDonnee;
class TCustomParametre;
class TDictionnaireConvertisseurs;


// The kinds of change a command records.
constexpr uint8_t GenreCommandeCreation = 0;
constexpr uint8_t GenreCommandeModification = 1;
constexpr uint8_t GenreCommandeSuppression = 2;

// The states of a stored base, by number; they are stored in no file.
constexpr uint32_t EtatNetBaseCopieStockage = 0; // made as a copy of another store
constexpr uint32_t EtatNetBaseChargement = 1;    // reading a file, until the post-read converters ran
constexpr uint32_t EtatNetBaseLecture = 2;          // its file is being read
constexpr uint32_t EtatNetBaseLectureCommandes = 3; // the commands of its file are replayed
constexpr uint32_t EtatNetBaseIdentifiantRetenu = 10; // its identifier is not written

class TNetBase;
// The events of a stored base: handlers receive the base and the event.
using TypeEvenementNetBaseAbonne = void(TNetBase *ABase, TypeEvenementNetBase AEvenement);
using TEvenementNetBase = TObjInvocateurMultiplePtrMethode<TypeEvenementNetBaseAbonne>;

// The base file object, as far as the stored parts use it: the in-memory base, the
// version whose layouts are in force, the product and options read from the file, the
// registration of the stored forms, their list (in registration order, owned) and the
// converters of a base being read in an older version.
class TNetBase : public TObjetInterfacable {
    TAV_CLASSE(TNetBase, TObjetInterfacable)
public:
    // The program's own base version: the layouts it writes.
    static TypeVersion VersionProgramme() { return {2017, 0, 2, 10}; }
    // The default key and vector of the encrypted tables (16 bytes each as GUID texts); the
    // machine settings "CleChiffrementTables" and "VecteurChiffrementTables" replace them.
    static QString CleChiffrementParDefaut();
    static QString VecteurChiffrementParDefaut();

    TNetBase();
    void Destroy() override;

    virtual void AffecterBaseXi(TBaseXi *ABaseXi) { FBaseXi = ABaseXi; }
    TBaseXi *BaseXi() const { return FBaseXi; }

    const TypeVersion &VersionBase() const { return FVersionBase; }
    const TypeVersion &VersionFormes() const { return FVersionBase; }
    // A version whose first four numbers differ from the one in force drops every
    // stored part and, unless empty, creates them again (CreerNetXis); the converters
    // dictionary is made first when conversion is allowed and the version is not empty
    // and differs from the one in force.
    void SetVersionBase(const TypeVersion &AVersion);
    void SetVersionFormes(const TypeVersion &AVersion) { SetVersionBase(AVersion); }
    const TypeVersion &VersionOrigine() const { return FVersionOrigine; }
    void SetVersionOrigine(const TypeVersion &AVersion) { FVersionOrigine = AVersion; }
    virtual TypeVersion VersionBaseCourante() const { return VersionProgramme(); }

    TypeProduitOrlek Produit() const { return FProduit; }
    void SetProduit(TypeProduitOrlek AProduit) { FProduit = AProduit; }
    uint8_t GenrePartenaire() const { return FGenrePartenaire; }
    void SetGenrePartenaire(uint8_t AGenre) { FGenrePartenaire = AGenre; }
    uint32_t Options() const { return FOptions; }
    void SetOptions(uint32_t AOptions) { FOptions = AOptions; }
    uint8_t OptionOctet() const { return FOptionOctet; }
    void SetOptionOctet(uint8_t AOption) { FOptionOctet = AOption; }
    void AjouterEtat(uint32_t AEtat) { FEtats |= 1u << AEtat; }
    void RetirerEtat(uint32_t AEtat) { FEtats &= ~(1u << AEtat); }
    bool AEtat(uint32_t AEtat) const { return (FEtats >> AEtat) & 1u; }

    // The reader's options: convert an older version, repair a refused key
    // (ResoudreDoublon), the check-only flag of each table's initial rows.
    bool ConversionAutorisee() const { return FConversionAutorisee; }
    void SetConversionAutorisee(bool A) { FConversionAutorisee = A; }
    bool ReparationAutorisee() const { return FReparationAutorisee; }
    void SetReparationAutorisee(bool A) { FReparationAutorisee = A; }
    bool VerificationSeuleArticlesInitiaux() const { return FVerificationSeule; }
    void SetVerificationSeuleArticlesInitiaux(bool A) { FVerificationSeule = A; }

    const QString &CleChiffrement() const { return FCle; }
    const QString &VecteurChiffrement() const { return FVecteur; }
    void SetChiffrement(const QString &ACle, const QString &AVecteur) {
        FCle = ACle;
        FVecteur = AVecteur;
    }
    ITraceurArticleNonEcrit *TraceurArticleNonEcrit() const { return FTraceur; }
    void SetTraceurArticleNonEcrit(ITraceurArticleNonEcrit *ATraceur) { FTraceur = ATraceur; }

    // The stored form of the table of AClasseXi through AClasseNet when given and the
    // version is at least the minimum (appended to the stored parts); otherwise nil, and
    // the table, when it exists, marked as not stored.
    TNetXi *CreerNetTable(TClasseNetXi AClasseNet, TClass AClasseXi, const QString &ATag,
                          std::initializer_list<uint32_t> AVersionMin, uint32_t ATailleEstimee,
                          uint8_t AOption, bool AChiffre);
    TNetXi *CreerNetTable(TClasseNetXi AClasseNet, TClass AClasseXi, const QString &ATag,
                          const TypeVersion &AVersionMin, uint32_t ATailleEstimee,
                          uint8_t AOption, bool AChiffre);
    template <class... A> TNetXi *CreerNetXi(A &&...AArguments) {
        return CreerNetTable(std::forward<A>(AArguments)...);
    }

    const QList<TPtr<TCustomNetDonnee>> &NetDonnees() const { return FNetDonnees; }
    void AjouterNetDonnee(const TPtr<TCustomNetDonnee> &ADonnee) { FNetDonnees.append(ADonnee); }
    TCustomNetDonnee *NetDonneeDeNom(const QString &ANom) const;
    void SupprimerNetDonnees();

    TDictionnaireConvertisseurs *Convertisseurs() const { return FConvertisseurs.get(); }
    // After the reading.
    void LibererConvertisseurs();

    virtual void CreerNetXis() { CreerNetParametres(); }
    virtual void CreerNetParametres() {}

    // Made on first use.
    TEvenementNetBase *GetInvocateurEvenementNetBase();
    // To every handler, this base as the sender.
    void PublierEvenement(TypeEvenementNetBase AEvenement);

    // --- what the base file container asks, in its order of use ---
    const TPtr<IListeNetFormatterClass> &ListeNetFormatterClass() const { return FListeFormatters; }
    void SetListeNetFormatterClass(const TPtr<IListeNetFormatterClass> &AListe) { FListeFormatters = AListe; }
    const TPtr<IContexteSerialisation> &ContexteSerialisation() const { return FContexte; }
    void SetContexteSerialisation(const TPtr<IContexteSerialisation> &AContexte) { FContexte = AContexte; }
    bool EnLecture() const { return AEtat(EtatNetBaseLecture); }
    // The product of the formatter class that reads the file.
    void SetProduitFichier(TypeProduitOrlek AProduit) { SetProduit(AProduit); }
    bool LectureSansTraduction() const { return FSansTraduction; }
    void SetLectureSansTraduction(bool A) { FSansTraduction = A; }
    // The reading formatter's translator, lent for the time of a reading.
    void PreterTraducteur(const TPtr<INetTranslateurNomNetDonnee> &ATraducteur) { FTraducteur = ATraducteur; }
    void RetirerTraducteur() { FTraducteur = TPtr<INetTranslateurNomNetDonnee>(); }
    // The stored tables among the stored parts.
    int32_t NombreNetTables() const;
    // The stored part of a name as a file writes it, through the lent translator.
    TCustomNetDonnee *NetDonneeDeNomFichier(const QString &ANom) const;
    // The running application's, when it is given.
    const TPtr<IInformationApplication> &InformationApplication() const { return FInformation; }
    void SetInformationApplication(const TPtr<IInformationApplication> &A) { FInformation = A; }
    // The application's version, else the program's own.
    TypeVersion VersionApplication() const;
    TypeProduitOrlek ProduitApplication() const;
    // Not given by the application information yet: GAI_Indefini.
    virtual TypeGenreApplicationOrlek GenreApplication() const { return GAI_Indefini; }
    TypePaysDistribution PaysApplication() const;
    // The country the file's header gives.
    TypePaysDistribution PaysFichier() const { return FPaysFichier; }
    void SetPaysFichier(TypePaysDistribution APays) { FPaysFichier = APays; }
    uint32_t Drapeaux() const { return FDrapeaux; }
    void SetDrapeaux(uint32_t ADrapeaux) { FDrapeaux = ADrapeaux; }
    // Empty while EtatNetBaseIdentifiantRetenu is set.
    QString Identifiant() const { return AEtat(EtatNetBaseIdentifiantRetenu) ? QString() : FIdentifiant; }
    virtual void SetIdentifiant(const QString &AIdentifiant) { FIdentifiant = AIdentifiant; }
    const TypeVersion &VersionFichier() const { return FVersionFichier; }
    void SetVersionFichier(const TypeVersion &AVersion) { FVersionFichier = AVersion; }
    // The base's own step after the header, while reading.
    virtual void ApresLectureEntete() {}
    // Once, before the first "DATA" element is read.
    virtual void AvantLectureDonnees() {}
    void EntrerLectureCommandes() { AjouterEtat(EtatNetBaseLectureCommandes); }
    // Whether it offers the extension block of its "PARAM" section.
    virtual bool OffreExtension() const { return false; }
    // The base's file, when it has one (not owned).
    IFichierNetBase *FichierNetBase() const { return FFichierNetBase; }
    void SetFichierNetBase(IFichierNetBase *AFichier) { FFichierNetBase = AFichier; }
    // The frame of the "PARAM" section: its blocks, in the order of the file. Not a table.
    TCustomNetDonnee *EnteteParametres() const { return FEnteteParametres.get(); }
    void SetEnteteParametres(const TPtr<TCustomNetDonnee> &AEntete) { FEnteteParametres = AEntete; }
    // Whether changes are recorded as commands (the command journal); off for a new base.
    virtual bool JournalCommandes() const { return false; }
    // A change of an article of a stored table (before a deletion, after the others).
    virtual void EnregistrerModificationArticle(TNetXi &, uint8_t, uint32_t) {}
    // A change of a parameter block, told by its stored frame while the journal is on.
    virtual void EnregistrerModificationParametre(const QString &, uint32_t, std::span<const TPtr<TCustomParametre>>,
                                                  int32_t) {}
    // A TypeModeOuvertureFichier, for reopening.
    uint8_t ModeOuverture() const { return FModeOuverture; }
    void SetModeOuverture(uint8_t AMode) { FModeOuverture = AMode; }

private:
    TBaseXi *FBaseXi = nullptr;
    TypeVersion FVersionBase;
    TypeVersion FVersionOrigine;
    TypeProduitOrlek FProduit = TypeProduitOrlek(0);
    uint8_t FGenrePartenaire = 0;
    uint32_t FOptions = 0;
    uint8_t FOptionOctet = 0;
    uint32_t FEtats = 0;
    bool FConversionAutorisee = true;
    bool FReparationAutorisee = false;
    bool FVerificationSeule = false;
    QString FCle;
    QString FVecteur;
    ITraceurArticleNonEcrit *FTraceur = nullptr;
    QList<TPtr<TCustomNetDonnee>> FNetDonnees;
    TPtr<TDictionnaireConvertisseurs> FConvertisseurs;
    std::vector<std::unique_ptr<TPersistanceBidonPourIdentsAuto>> FBidons;
    QList<TXiClientServeur_ *> FTablesBidon;
    TPtr<IListeNetFormatterClass> FListeFormatters;
    TPtr<IContexteSerialisation> FContexte;
    TPtr<INetTranslateurNomNetDonnee> FTraducteur;
    TPtr<IInformationApplication> FInformation;
    bool FSansTraduction = false;
    uint32_t FDrapeaux = 0;
    QString FIdentifiant;
    TypeVersion FVersionFichier;
    uint8_t FModeOuverture = 2;
    TypePaysDistribution FPaysFichier = FRANCE;
    TPtr<TEvenementNetBase> FEvenements;
    IFichierNetBase *FFichierNetBase = nullptr;
    TPtr<TCustomNetDonnee> FEnteteParametres;
};
