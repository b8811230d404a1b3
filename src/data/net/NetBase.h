#pragma once

#include "data/net/InterfacesFichierNet.h"
#include "data/net/InterfacesNetBase.h"
#include "data/net/NetXi.h"
#include "data/net/PersistanceBidonPourIdentsAuto.h"

#include "data/parametres/CustomParametre.h"
#include "data/publication/EvenementBase.h"

#include "core/conteneurs/Version.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/services/Interlocuteur.h"
#include "core/services/InvocateurMultiple.h"
#include "core/systeme/InformationApplication.h"
#include "core/systeme/ProduitOrlek.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class TBaseXi;
class TCustomNetDonnee;
class TCustomParametre;
class TDictionnaireConvertisseurs;
class TListeProxiesServicesInvocables;
class TLogger;
class TVerificateurBase;
struct IProgressionTraitement;

// The kinds of change a command records.
constexpr uint8_t GenreCommandeCreation = 0;
constexpr uint8_t GenreCommandeModification = 1;
constexpr uint8_t GenreCommandeSuppression = 2;

// The states of a stored base, by number; they are stored in no file, so the numbers the
// program's other parts do not fix are ours.
constexpr uint32_t EtatNetBaseCopieStockage = 0; // made as a copy of another store
constexpr uint32_t EtatNetBaseChargement = 1; // reading a file, until the post-read converters ran
constexpr uint32_t EtatNetBaseIdentifiantRetenu = 10; // its identifier is not written
constexpr uint32_t EtatNetBaseChargee = 13;           // read (or created) whole
constexpr uint32_t EtatNetBaseExportsAutoInactifs = 15;
constexpr uint32_t EtatNetBaseLecture = 24;          // its file is being read
constexpr uint32_t EtatNetBaseLectureCommandes = 25; // the commands of its file are replayed
constexpr uint32_t EtatNetBaseCreation = 26;         // a new file is being made
constexpr uint32_t EtatNetBaseEnregistrement = 27;   // it is being saved

// An option of the options word: the base sets itself up without its instantiator's
// release and service-creation steps.
constexpr uint32_t OptionNetBaseSansServices = 0x200;
// The file is read as a conversion whatever its version: the patches kept for conversions
// run.
constexpr uint32_t OptionNetBaseSurConversion = 0x400;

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
    // A change is told to the observers of states, in registration order.
    void AjouterEtat(uint32_t AEtat);
    void RetirerEtat(uint32_t AEtat);
    bool AEtat(uint32_t AEtat) const { return AEtat < 32 && ((FEtats >> AEtat) & 1u); }
    uint32_t Etats() const { return FEtats; }
    void AbonnerEtats(IObservateurEtatNetBase *AObservateur) {
        FObservateursEtats.append(AObservateur);
    }
    void DesabonnerEtats(IObservateurEtatNetBase *AObservateur) {
        FObservateursEtats.removeAll(AObservateur);
    }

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
                          const TypeVersion &AVersionMin, uint32_t ATailleEstimee, uint8_t AOption,
                          bool AChiffre);
    template <class... A> TNetXi *CreerNetXi(A &&...AArguments) {
        return CreerNetTable(std::forward<A>(AArguments)...);
    }

    const QList<TPtr<TCustomNetDonnee>> &NetDonnees() const { return FNetDonnees; }
    void AjouterNetDonnee(const TPtr<TCustomNetDonnee> &ADonnee) { FNetDonnees.append(ADonnee); }
    TCustomNetDonnee *NetDonneeDeNom(const QString &ANom) const;
    // Also when the version in force becomes empty: a base that keeps references to its parts
    // lets them go here.
    virtual void SupprimerNetDonnees();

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
    void SetListeNetFormatterClass(const TPtr<IListeNetFormatterClass> &AListe) {
        FListeFormatters = AListe;
    }
    const TPtr<IContexteSerialisation> &ContexteSerialisation() const { return FContexte; }
    void SetContexteSerialisation(const TPtr<IContexteSerialisation> &AContexte) {
        FContexte = AContexte;
    }
    bool EnLecture() const { return AEtat(EtatNetBaseLecture); }
    // The product of the formatter class that reads the file.
    void SetProduitFichier(TypeProduitOrlek AProduit) { SetProduit(AProduit); }
    bool LectureSansTraduction() const { return FSansTraduction; }
    void SetLectureSansTraduction(bool A) { FSansTraduction = A; }
    // The reading formatter's translator, lent for the time of a reading.
    void PreterTraducteur(const TPtr<INetTranslateurNomNetDonnee> &ATraducteur) {
        FTraducteur = ATraducteur;
    }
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
    // The running application's kind; GAI_Indefini without application information.
    virtual TypeGenreApplicationOrlek GenreApplication() const {
        return FInformation ? FInformation->GenreApplication() : GAI_Indefini;
    }
    TypePaysDistribution PaysApplication() const;
    // The country the file's header gives.
    TypePaysDistribution PaysFichier() const { return FPaysFichier; }
    void SetPaysFichier(TypePaysDistribution APays) { FPaysFichier = APays; }
    uint32_t Drapeaux() const { return FDrapeaux; }
    void SetDrapeaux(uint32_t ADrapeaux) { FDrapeaux = ADrapeaux; }
    // Empty while EtatNetBaseIdentifiantRetenu is set.
    QString Identifiant() const {
        return AEtat(EtatNetBaseIdentifiantRetenu) ? QString() : FIdentifiant;
    }
    // Also the in-memory base's; a change publishes evt_ChangementIdentifiantBase.
    virtual void SetIdentifiant(const QString &AIdentifiant);
    const TypeVersion &VersionFichier() const { return FVersionFichier; }
    void SetVersionFichier(const TypeVersion &AVersion) { FVersionFichier = AVersion; }
    // While it reads its file, once the header is read: within LireBase, the file's version
    // becomes the base's (the stored parts in that version's layouts); then ApresLectureEntete.
    void TraiterApresLectureEntete();
    // The base's own step after the header, while reading.
    virtual void ApresLectureEntete() {}
    // Once, before the first "DATA" element is read: within LireBase, evt_AvantLectureDonnees
    // and the loading state; then AvantLectureDonnees.
    void TraiterAvantLectureDonnees();
    virtual void AvantLectureDonnees() {}
    // A stored table whose reading failed as a whole: the file must not be written over with
    // the base as it is.
    void SignalerNetDonneePerdue(const QString &ANom);
    const QStringList &NetDonneesPerdues() const { return FNetDonneesPerdues; }
    // An element of the file that no stored part answers to: whether it is skipped without a
    // word (a part that writes nothing), and, when it is not, told to the base, which may take
    // its rows for lost.
    virtual bool ElementInconnuIgnore(const QString &) const { return false; }
    virtual void ElementInconnuLu(const QString &) {}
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
    // Here (no store) a change outside a reading makes the base modified.
    virtual void EnregistrerModificationArticle(TNetXi &, uint8_t, uint32_t) {
        NoterModificationSansStockage();
    }
    // A change of a parameter block, told by its stored frame while the journal is on.
    virtual void EnregistrerModificationParametre(const QString &, uint32_t,
                                                  std::span<const TPtr<TCustomParametre>>,
                                                  int32_t) {
        NoterModificationSansStockage();
    }
    // A TypeModeOuvertureFichier, for reopening.
    uint8_t ModeOuverture() const { return FModeOuverture; }
    void SetModeOuverture(uint8_t AMode) { FModeOuverture = AMode; }

    // --- identity and file ---
    uint32_t NumeroBase() const { return FNumeroBase; }
    void SetNumeroBase(uint32_t ANumero) { FNumeroBase = ANumero; }
    // The file object's name, empty without a file.
    QString NomFichierBase() const;
    // The name expanded when the file was opened.
    const QString &CheminComplet() const { return FCheminComplet; }
    QString NomFichierSansRepertoire() const;
    // Without its final separator.
    QString RepertoireFichier() const;
    bool FichierEnLectureSeule() const;
    // The writing formatter's format number.
    virtual int32_t VersionFormatter() const;
    // Bit 0 of the option byte.
    bool OuvertureUniqueParUnProgramme() const { return FOptionOctet & 1u; }
    // The user, product and options the caller passed to the last reading or creation.
    bool AvecUtilisateur() const { return FAvecUtilisateur; }
    uint32_t NumeroUtilisateur() const { return FNumeroUtilisateur; }
    TypeProduitOrlek ProduitDemande() const { return FProduitDemande; }
    const QList<uint32_t> &OptionsLecture() const { return FOptionsLecture; }

    // --- unsaved changes ---
    // True after a committed change of the in-memory base or a change outside transactions;
    // false after a successful read or write of its own file.
    bool EstModifiee() const { return FModifiee; }
    void SetModifiee(bool AModifiee) { FModifiee = AModifiee; }

    // --- attached objects, each optional ---
    const TPtr<IGestionResultatVerrouillageFichier> &GestionResultatVerrouillage() const {
        return FGestionVerrou;
    }
    void SetGestionResultatVerrouillage(const TPtr<IGestionResultatVerrouillageFichier> &A) {
        FGestionVerrou = A;
    }
    const QList<TPtr<IControleurPostLecture>> &ControleursPostLecture() const {
        return FControleurs;
    }
    void AjouterControleurPostLecture(const TPtr<IControleurPostLecture> &A) {
        FControleurs.append(A);
    }
    void RetirerControleurPostLecture(const TPtr<IControleurPostLecture> &A) {
        FControleurs.removeAll(A);
    }
    const TPtr<ICompactageNetBase> &Compactage() const { return FCompactage; }
    void SetCompactage(const TPtr<ICompactageNetBase> &A) { FCompactage = A; }
    const TPtr<IGestionRecuperationBackupNetBase> &GestionRecuperation() const {
        return FRecuperation;
    }
    void SetGestionRecuperation(const TPtr<IGestionRecuperationBackupNetBase> &A) {
        FRecuperation = A;
    }
    TVerificateurBase *Verificateur() const { return FVerificateur; }
    void SetVerificateur(const TPtr<TVerificateurBase> &A);
    void DetacherVerificateur();
    const TPtr<IPersonnalisationNetBase> &Personnalisation() const { return FPersonnalisation; }
    void SetPersonnalisation(const TPtr<IPersonnalisationNetBase> &A) { FPersonnalisation = A; }
    // 0: the base publishes its services' proxies.
    uint8_t ModePublication() const { return FModePublication; }
    void SetModePublication(uint8_t AMode) { FModePublication = AMode; }
    // The proxies of its services (not owned), switched on with a context while the base
    // serves; AProprietaire is the object the list answers to (nil for none).
    TListeProxiesServicesInvocables *ListeProxies() const { return FListeProxies; }
    void SetListeProxies(TListeProxiesServicesInvocables *AListe,
                         const TPtr<IInterface> &AContexte = {}) {
        FListeProxies = AListe;
        FContexteProxies = AContexte;
    }
    // The interlocutor of its store: its proxy list becomes the base's, and its services
    // live as long as it is switched on.
    const TPtr<IInterlocuteur> &Interlocuteur() const { return FInterlocuteur; }
    void SetInterlocuteur(const TPtr<IInterlocuteur> &AInterlocuteur);
    bool ProxiesActifs() const { return FProxiesActifs; }
    void ActiverProxies(bool AActif, const TPtr<IInterface> &AContexte = {}) {
        FProxiesActifs = AActif;
        FContexteProxies = AContexte;
    }
    IInterface *ProprietaireProxies() const { return FProprietaireProxies; }
    void SetProprietaireProxies(IInterface *AProprietaire) { FProprietaireProxies = AProprietaire; }
    // The list of the application that its proxies are subscribed to (not owned), nil when none.
    TListeProxiesServicesInvocables *ListeProxiesPubliee() const { return FListeProxiesPubliee; }
    void SetListeProxiesPubliee(TListeProxiesServicesInvocables *AListe) {
        FListeProxiesPubliee = AListe;
    }
    // The base the services are published for: one at a time.
    bool Publiee() const { return FPubliee; }
    void SetPubliee(bool APubliee) { FPubliee = APubliee; }
    const TPtr<IInterface> &ContexteProxies() const { return FContexteProxies; }

    // The companion files a base never counts as bases.
    static QStringList ExtensionsIgnorees();
    // The extensions of the files that go with a base file (copied with it).
    virtual QStringList ExtensionsCompagnons() const { return {}; }

    // The cursor of every table that has one, saved and given back (the level first); both do
    // nothing for a nil base.
    static void SauverCourantsTables(TNetBase *ABase);
    static void RestaurerCourantsTables(TNetBase *ABase, int32_t ANiveau = 0);
    int32_t NiveauCourants() const { return FNiveauCourants; }

    // --- reading ---
    // Opens and reads ANomFichier; the errors that did not stop it, nil when none. A failed
    // reading releases the file and leaves the base not loaded; the exception passes on.
    // The modes: AModes, else the personalisation's, else read-write.
    TPtr<IErreur> LireBase(const QString &ANomFichier, bool AAvecUtilisateur = false,
                           uint32_t ANumeroUtilisateur = 0, TypeProduitOrlek AProduit = PKV_TAV,
                           const QList<uint32_t> &AOptions = {},
                           IGestionResultatVerrouillageFichier *AGestion = nullptr,
                           IGestionRecuperationBackupNetBase *ARecuperation = nullptr,
                           const QList<uint8_t> &AModes = {},
                           IProgressionTraitement *AProgression = nullptr);
    template <class... A> TPtr<IErreur> LireBaseDepuisFichiers(A &&...AArguments) {
        return LireBase(std::forward<A>(AArguments)...);
    }
    // The content of a whole base file held by AFlux, without opening a file; with AComplet
    // the steps after the tables run as after a file (initial rows, converters, forbidden
    // values), and the base is loaded.
    TPtr<IErreur> LireBaseDepuisStream(TStream *AFlux, bool AComplet = true);
    // This base, whole, into ACible (an auxiliary base of the same kind) through memory.
    TPtr<IErreur> CopierDansBase(TNetBase &ACible);
    // Only the header and the "PARAM" section of ANomFichier, opened read only and let go
    // again; true on success. The base is not loaded by it.
    bool LireParametresSeuls(const QString &ANomFichier);
    // Before reading: 1 accepted, -1 refused (its message in AResultat), 0 no decision.
    virtual int32_t ControlerVersionAvantLecture(TPtr<IErreur> &AResultat, uint8_t ARaison,
                                                 const TypeVersion &AVersionFichier,
                                                 TypeProduitOrlek AProduit);
    // The user parameters, after the base is read.
    virtual void LireParametresUtilisateurs(TPtr<IErreur> &) {}

    // --- writing ---
    // Into its own file; a failure raises, the file as it was.
    TPtr<IErreur> Enregistrer(IProgressionTraitement *AProgression = nullptr);
    // The base then belongs to ANomFichier; on failure it stays on its file.
    TPtr<IErreur> EnregistrerSous(const QString &ANomFichier,
                                  IProgressionTraitement *AProgression = nullptr);
    // A copy of its file and of its companion files of AExtensions; the base stays on its
    // file. An error text when it fails, else empty.
    QString CopierVers(const QString &ANomFichier, const QStringList &AExtensions = {});
    // Into the folder ARepertoire, under the file's own name.
    QString CopierDansRepertoire(const QString &ARepertoire, const QStringList &AExtensions = {});
    // The stored parts in the program's layouts (VersionBaseCourante), registered again with
    // the file: every write goes through them, since an older layout never writes.
    void PasserAuxFormesCourantes();
    // The rows the last write delivered with a reduced value (a reference that failed to
    // translate, written as 0): nil when none. Each write sets them; they go to the error
    // logger when the base has one.
    void SignalerErreursEcriture(const TPtr<IErreur> &AErreurs);
    const TPtr<IErreur> &ErreursEcriture() const { return FErreursEcriture; }
    TLogger *LoggerErreurs() const { return FLoggerErreurs; }
    // Not owned; nil for none.
    void SetLoggerErreurs(TLogger *ALogger) { FLoggerErreurs = ALogger; }
    // The complete image of the base, as its file would hold it.
    void EcrireDansFlux(TStream *AFlux);
    // A new file: the first of AModes that succeeds, the base initialised as a new one.
    TPtr<IErreur> CreerBase(const QString &ANomFichier, const QList<uint8_t> &AModes = {},
                            TypeProduitOrlek AProduit = PKV_TAV);
    // The new-base values of the in-memory base, before its first write.
    virtual void InitialiserNouvelleBase() {}
    // Saved first when asked and modified; the in-memory base is released after it.
    TPtr<IErreur> Fermer(bool AEnregistrer = false);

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
    QList<IObservateurEtatNetBase *> FObservateursEtats;
    uint32_t FNumeroBase = 0;
    QString FCheminComplet;
    bool FModifiee = false;
    // A reading failed: nothing may be written until a reading or a creation succeeds.
    bool FEcritureInterdite = false;
    bool FLectureBase = false; // inside LireBase
    QStringList FNetDonneesPerdues;
    TPtr<IErreur> FErreursEcriture;
    TLogger *FLoggerErreurs = nullptr;
    // The file those tables were lost from.
    QString FFichierPerte;
    bool FAvecUtilisateur = false;
    uint32_t FNumeroUtilisateur = 0;
    TypeProduitOrlek FProduitDemande = PKV_TAV;
    QList<uint32_t> FOptionsLecture;
    TPtr<IGestionResultatVerrouillageFichier> FGestionVerrou;
    QList<TPtr<IControleurPostLecture>> FControleurs;
    TPtr<ICompactageNetBase> FCompactage;
    TPtr<IGestionRecuperationBackupNetBase> FRecuperation;
    TVerificateurBase *FVerificateur = nullptr;
    TPtr<IInterface> FReferenceVerificateur; // keeps FVerificateur
    TPtr<IPersonnalisationNetBase> FPersonnalisation;
    uint8_t FModePublication = 0;
    TListeProxiesServicesInvocables *FListeProxies = nullptr;
    TPtr<IInterlocuteur> FInterlocuteur;
    TPtr<IInterface> FContexteProxies;
    bool FProxiesActifs = false;
    IInterface *FProprietaireProxies = nullptr;
    TListeProxiesServicesInvocables *FListeProxiesPubliee = nullptr;
    bool FPubliee = false;
    int32_t FNiveauCourants = 0;

    void NoterModificationSansStockage() {
        if (!EnLecture() && !AEtat(EtatNetBaseChargement)) FModifiee = true;
    }
    void ChangerNomFichier(const QString &ANomFichier);
    // Each time it is read or created whole: the instantiator lets the previous services go,
    // then makes new ones over the tables, unless OptionNetBaseSansServices is set.
    void InstancierServices();
    // Tries the modes in turn; the mode obtained is kept.
    void OuvrirFichier(const QList<uint8_t> &AModes, IGestionResultatVerrouillageFichier *AGestion);
    QList<uint8_t> ModesOuverture(const QList<uint8_t> &AModes) const;
    void ViderTables();
    // Steps 7 and 8 of a reading: initial rows, post-read converters, forbidden values.
    void TerminerLectureDonnees(TPtr<IErreur> &AResultat);
    // The instantiator's patch list run over the tables just read, its messages filed under
    // "PATCHS CORRECTIFS"; a patch that raises abandons the reading.
    void AppliquerPatchs(TPtr<IErreur> &AResultat);
    // Forced by the options, else the file's version (three numbers) below the program's.
    bool LectureSurConversion() const;
    // After a reading that raised: not loaded, no reading state left, writes refused.
    void AbandonnerLecture();
    // The base is written in the program's layouts; refused after a failed reading or over
    // the file a table was lost from.
    void ControlerAvantEcriture(const QString &ANomCible) const;
    // Refused over the file a table was lost from.
    void ControlerPerte(const QString &ANomCible) const;
    TPtr<IErreur> EcrireFichier(IProgressionTraitement *AProgression);
};
