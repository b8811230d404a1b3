/*
 * Reads, creates, saves, copies and closes one base, moving its data between a file or a stream
 * and the in-memory tables of FBaseXi. In LireBase the file is opened, its header selects the
 * layouts through SetVersionBase, the container reads the data, and TerminerLectureDonnees
 * converts and patches it. Saves go through EcrireFichier, which first returns to the program's
 * layouts. State bits and published events tell followers how far an operation has come.
 * FEcritureInterdite, FNetDonneesPerdues and FFichierPerte carry the outcome of a reading to later
 * saves, which they can refuse.
 */
#include "data/net/NetBase.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/ExceptionsNetBase.h"
#include "data/net/InterfaceListePatcheurs.h"
#include "data/net/NetException.h"
#include "data/net/PersistanceBidonPourIdentsAuto.h"

#include "data/base/BaseXi.h"
#include "data/tables/index/GestionCourant.h"
#include "data/tables/index/XiCourant.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/VerificateurBase.h"

#include "core/crypto/ChiffreurAES128.h"
#include "core/diagnostics/Logger.h"
#include "core/objets/Guid.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/Registre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Format fills the %s marks by position, so a changed text must keep their number and order:
// RS_TablesPerdues_SS takes the file, then the lost names.
TAV_RESSOURCE(NetBase, RS_ReglageChiffrementInvalide_S,
              "Le réglage de chiffrement des tables \"%s\" n'est pas un GUID.")
TAV_RESSOURCE(NetBase, RS_ErreurLectureBase, "Erreur lecture base")
TAV_RESSOURCE(NetBase, RS_PatchsCorrectifs, "PATCHS CORRECTIFS")
TAV_RESSOURCE(NetBase, RS_SansFichier, "La base n'a pas de fichier")
TAV_RESSOURCE(NetBase, RS_LectureEchouee,
              "La base n'a pas pu être lue entièrement : elle ne peut pas être enregistrée.")
TAV_RESSOURCE(
    NetBase, RS_TablesPerdues_SS,
    "Les données suivantes n'ont pas pu être lues dans le fichier %s : %s. L'enregistrer "
    "sur ce fichier les effacerait définitivement ; enregistrez la base sous un autre nom.")
TAV_RESSOURCE(NetBase, RS_CopieImpossible_SS, "Impossible de copier le fichier %s en %s")
TAV_RESSOURCE(NetBase, RS_SansClasseEcriture,
              "TNetFichier.Ecrire : Aucune classe d'écriture trouvée")

QString TNetBase::CleChiffrementParDefaut() {
    return QStringLiteral("{0AC1F5EA-FE61-4416-A118-453F6A618CD9}");
}

QString TNetBase::VecteurChiffrementParDefaut() {
    return QStringLiteral("{9C1EDE4E-FD84-43A0-90FA-8F9126916A84}");
}

namespace {

// The key and the vector of the encrypted tables are machine settings, so that an
// installation may choose its own; their defaults are the values bases are written with
// everywhere else. A setting that is not a GUID text is refused, never half used.
QString ValeurChiffrement(const QString &ANom, const QString &ADefaut) {
    QString valeur;
    // A missing setting gives the default, while a present but malformed one throws instead of
    // falling back to it.
    if (!TRegistreOrlek::LireChaine(rrMachine, QString(), ANom, valeur)) return ADefaut;
    TGUID guid;
    if (!TGUID::DepuisTexte(valeur, guid))
        throw EExceptionChiffrement(
            Format(ChargerChaineRessourceTraduite(NetBase_RS_ReglageChiffrementInvalide_S), ANom));
    return valeur;
}

} // namespace

// Both settings are read once, here. A malformed one prevents the base object from being built,
// and a later change of the setting does not reach an existing base.
TNetBase::TNetBase()
    : TObjetInterfacable(true),
      FCle(ValeurChiffrement(QStringLiteral("CleChiffrementTables"), CleChiffrementParDefaut())),
      FVecteur(ValeurChiffrement(QStringLiteral("VecteurChiffrementTables"),
                                 VecteurChiffrementParDefaut())) {}

void TNetBase::Destroy() {
    // Those who follow the base hear of its end first; a release never throws.
    try {
        PublierEvenement(evt_DestructionBase);
    } catch (...) {
        RelancerSiGrave();
    }
    // Cleared after the end event, so that those who only observe states hear nothing of the rest
    // of the teardown.
    FObservateursEtats.clear();
    FControleurs.clear();
    // Its instantiator must not keep it as the published base once it is gone.
    if (FPersonnalisation) {
        try {
            FPersonnalisation->RetirerBase(this);
        } catch (...) {
            RelancerSiGrave();
        }
        FPersonnalisation = TPtr<IPersonnalisationNetBase>();
    }
    // The services go while the tables they read are still there.
    SetInterlocuteur({});
    // Drops the raw pointer and the reference that keeps its object together.
    DetacherVerificateur();
    FTraducteur = TPtr<INetTranslateurNomNetDonnee>();
    FContexte = TPtr<IContexteSerialisation>();
    FListeFormatters = TPtr<IListeNetFormatterClass>();
    // From here PublierEvenement does nothing.
    FEvenements = TPtr<TEvenementNetBase>();
    if (FEnteteParametres) FEnteteParametres->Free();
    FEnteteParametres = TPtr<TCustomNetDonnee>();
    // The stored parts hold a raw pointer to the converter dictionary, so they go before it.
    SupprimerNetDonnees();
    FConvertisseurs = TPtr<TDictionnaireConvertisseurs>();
    TObjetInterfacable::Destroy();
}

namespace {
bool QuatrePremiersEgaux(const TypeVersion &A, const TypeVersion &B) {
    return TypeVersion::Comparer(TypeVersion::Create(A.Numeros, 4),
                                 TypeVersion::Create(B.Numeros, 4)) == 0 &&
           (A.Numeros.isEmpty() == B.Numeros.isEmpty());
}
} // namespace

// Changes the version of the stored layouts and rebuilds the stored parts when one of the first
// four numbers differs. Pointers to the old parts are then no longer valid, and the container must
// be given the new ones, as TraiterApresLectureEntete and PasserAuxFormesCourantes do.
void TNetBase::SetVersionBase(const TypeVersion &AVersion) {
    // Tested against the previous version, hence before the assignment. The dictionary must also
    // exist before CreerNetXis, because CreerNetTable hands each part whatever FConvertisseurs
    // holds at that moment.
    if (!AVersion.Numeros.isEmpty() && !(AVersion == FVersionBase) && FConversionAutorisee &&
        !FConvertisseurs)
        FConvertisseurs = Creer<TDictionnaireConvertisseurs>();
    const bool recreer = !QuatrePremiersEgaux(AVersion, FVersionBase);
    FVersionBase = AVersion;
    if (!recreer) return;
    SupprimerNetDonnees();
    // An empty version leaves the base without stored parts.
    if (!AVersion.Numeros.isEmpty()) CreerNetXis();
}

TNetXi *TNetBase::CreerNetTable(TClasseNetXi AClasseNet, TClass AClasseXi, const QString &ATag,
                                std::initializer_list<uint32_t> AVersionMin,
                                uint32_t ATailleEstimee, uint8_t AOption, bool AChiffre) {
    return CreerNetTable(AClasseNet, AClasseXi, ATag, TypeVersion(AVersionMin), ATailleEstimee,
                         AOption, AChiffre);
}

// Adds a stored part when a class is given and the base's version has reached AVersionMin: with a
// minimum of 10.2, a 10.1 base gets none. FNetDonnees keeps the part, so the returned pointer
// lasts until SupprimerNetDonnees. Callers must expect nil.
TNetXi *TNetBase::CreerNetTable(TClasseNetXi AClasseNet, TClass AClasseXi, const QString &ATag,
                                const TypeVersion &AVersionMin, uint32_t ATailleEstimee,
                                uint8_t AOption, bool AChiffre) {
    TXiClientServeur_ *table = FBaseXi && AClasseXi ? FBaseXi->TableDeClasse(AClasseXi) : nullptr;
    if (AClasseNet && FVersionBase >= AVersionMin) {
        const TPtr<TNetXi> net =
            AClasseNet({this, AClasseXi, ATag, AVersionMin, ATailleEstimee, AOption, AChiffre});
        net->SetConvertisseurs(FConvertisseurs.get());
        FNetDonnees.append(TPtr<TCustomNetDonnee>(net.get()));
        return net.get();
    }
    // The table exists in memory but this version does not store it, so it gets a substitute
    // persistence. FTablesBidon remembers it so that the link can be undone.
    if (table) {
        FBidons.push_back(std::make_unique<TPersistanceBidonPourIdentsAuto>());
        table->SetPersistance(FBidons.back().get());
        FTablesBidon.append(table);
    }
    return nullptr;
}

// The comparison is case sensitive, and the first part of that name wins.
TCustomNetDonnee *TNetBase::NetDonneeDeNom(const QString &ANom) const {
    for (const TPtr<TCustomNetDonnee> &d : FNetDonnees)
        if (d->Nom() == ANom) return d.get();
    return nullptr;
}

void TNetBase::SupprimerNetDonnees() {
    // The member is emptied before the parts are freed, so code reached from a Free finds no
    // half-freed list.
    const QList<TPtr<TCustomNetDonnee>> donnees = FNetDonnees;
    FNetDonnees.clear();
    for (const TPtr<TCustomNetDonnee> &d : donnees) d->Free();
    // The tables let go of their substitute persistence before FBidons destroys it, otherwise they
    // would keep dangling pointers.
    for (TXiClientServeur_ *t : FTablesBidon) t->SetPersistance(nullptr);
    FTablesBidon.clear();
    FBidons.clear();
}

void TNetBase::LibererConvertisseurs() {
    // The parts hold the dictionary by raw pointer, so theirs are cleared before the reference is
    // dropped.
    for (const TPtr<TCustomNetDonnee> &d : FNetDonnees)
        if (auto *n = dynamic_cast<TNetXi *>(d.get())) n->SetConvertisseurs(nullptr);
    FConvertisseurs = TPtr<TDictionnaireConvertisseurs>();
}

int32_t TNetBase::NombreNetTables() const {
    int32_t n = 0;
    // Stored parts that are not tables are left out of the count.
    for (const TPtr<TCustomNetDonnee> &d : FNetDonnees)
        if (dynamic_cast<TNetXi *>(d.get())) ++n;
    return n;
}

// Looks up a name as the file spells it: the translator, when there is one, turns it into the
// program's name according to the file's version.
TCustomNetDonnee *TNetBase::NetDonneeDeNomFichier(const QString &ANom) const {
    return NetDonneeDeNom(FTraducteur ? FTraducteur->TraduireNomNetDonnee(ANom, FVersionFichier)
                                      : ANom);
}

TypeVersion TNetBase::VersionApplication() const {
    // Without application information the program's own version serves; the product and the
    // country below have fixed defaults in the same way.
    if (!FInformation) return VersionProgramme();
    return TypeVersion::Create(TCardinalDynArray(FInformation->Version()));
}

TypeProduitOrlek TNetBase::ProduitApplication() const {
    return FInformation ? FInformation->Produit() : PKV_TAV;
}

TypePaysDistribution TNetBase::PaysApplication() const {
    return FInformation ? FInformation->PaysDistribution() : FRANCE;
}

TEvenementNetBase *TNetBase::GetInvocateurEvenementNetBase() {
    // Made on first request. Until someone asks for it, PublierEvenement has nobody to tell and
    // does nothing.
    if (!FEvenements) FEvenements = Creer<TEvenementNetBase>(false, nullptr, false);
    return FEvenements.get();
}

void TNetBase::PublierEvenement(TypeEvenementNetBase AEvenement) {
    if (FEvenements) FEvenements->Publier(this, AEvenement);
}

// --- states and identity ---

void TNetBase::AjouterEtat(uint32_t ANumero) {
    // The limit keeps the shift within the 32 bits, and a state already set returns early, so
    // observers hear of changes only. State 3, for instance, sets the bit of value 8.
    if (ANumero >= 32 || AEtat(ANumero)) return;
    FEtats |= 1u << ANumero;
    for (IObservateurEtatNetBase *o : QList(FObservateursEtats)) o->EtatChange(this, ANumero, true);
}

void TNetBase::RetirerEtat(uint32_t ANumero) {
    if (!AEtat(ANumero)) return;
    FEtats &= ~(1u << ANumero);
    // Runs over a copy, since an observer may unsubscribe while it is being told.
    for (IObservateurEtatNetBase *o : QList(FObservateursEtats))
        o->EtatChange(this, ANumero, false);
}

void TNetBase::SetIdentifiant(const QString &AIdentifiant) {
    const bool change = AIdentifiant != FIdentifiant;
    FIdentifiant = AIdentifiant;
    // Passed on even when unchanged, so the in-memory base always agrees; the event is kept for a
    // real change.
    if (FBaseXi) FBaseXi->SetIdentifiant(AIdentifiant);
    if (change) PublierEvenement(evt_ChangementIdentifiantBase);
}

QString TNetBase::NomFichierBase() const {
    return FFichierNetBase ? FFichierNetBase->GetNomFichier() : QString();
}

QString TNetBase::NomFichierSansRepertoire() const {
    const QString nom = NomFichierBase();
    return nom.isEmpty() ? QString() : QFileInfo(nom).fileName();
}

// "/a/b.tav" gives "/a", "/b.tav" gives "/" because the root keeps its separator, and a name
// without a folder gives an empty text.
QString TNetBase::RepertoireFichier() const {
    const QString nom = NomFichierBase();
    if (nom.isEmpty()) return {};
    const qsizetype barre = nom.lastIndexOf(u'/');
    return barre < 0 ? QString() : nom.left(barre > 0 ? barre : 1);
}

bool TNetBase::FichierEnLectureSeule() const {
    const QFileInfo info(NomFichierBase());
    // A file that does not exist, or a base without a file name, is not read only.
    return info.isFile() && !info.isWritable();
}

int32_t TNetBase::VersionFormatter() const {
    return FFichierNetBase ? FFichierNetBase->GetInfoFormatEcriture() : 0;
}

// The raw pointer is for calls and the interface reference keeps the object alive, so the two must
// change together.
void TNetBase::SetVerificateur(const TPtr<TVerificateurBase> &A) {
    FVerificateur = A.get();
    FReferenceVerificateur = A ? A->CommeInterface() : TPtr<IInterface>();
}

void TNetBase::DetacherVerificateur() {
    FVerificateur = nullptr;
    FReferenceVerificateur = TPtr<IInterface>();
}

QStringList TNetBase::ExtensionsIgnorees() {
    return {QStringLiteral(".sem"),  QStringLiteral(".bak"), QStringLiteral(".tmp"),
            QStringLiteral(".zip"),  QStringLiteral(".sav"), QStringLiteral(".ivb"),
            QStringLiteral(".arch"), QStringLiteral(".cfg"), QStringLiteral(".sauv"),
            QStringLiteral(".~tav")};
}

// Saves the current position of the tables that have one and skips the others.
// RestaurerCourantsTables is its counterpart.
void TNetBase::SauverCourantsTables(TNetBase *ABase) {
    if (!ABase || !ABase->FBaseXi) return;
    for (int32_t i = 0; i < ABase->FBaseXi->NombreTables(); ++i)
        if (auto *t = dynamic_cast<TXiCourant *>(ABase->FBaseXi->Tables(i)))
            t->GestionCourant().Sauver();
}

void TNetBase::RestaurerCourantsTables(TNetBase *ABase, int32_t ANiveau) {
    if (!ABase || !ABase->FBaseXi) return;
    // The level is set before the tables restore, so code that runs during the restoring already
    // sees it.
    ABase->FNiveauCourants = ANiveau;
    for (int32_t i = 0; i < ABase->FBaseXi->NombreTables(); ++i)
        if (auto *t = dynamic_cast<TXiCourant *>(ABase->FBaseXi->Tables(i)))
            t->GestionCourant().Restaurer();
}

void TNetBase::SetInterlocuteur(const TPtr<IInterlocuteur> &AInterlocuteur) {
    if (AInterlocuteur == FInterlocuteur) return;
    if (FInterlocuteur) {
        // The proxy list is cleared only if it came from the interlocutor that leaves; a list from
        // elsewhere stays until a new interlocutor brings its own.
        if (FListeProxies == FInterlocuteur->GetListeProxies()) FListeProxies = nullptr;
        try {
            // A failed deactivation does not prevent the replacement, unless RelancerSiGrave
            // throws it again.
            FInterlocuteur->Activer(false);
        } catch (...) {
            RelancerSiGrave();
        }
    }
    FInterlocuteur = AInterlocuteur;
    if (FInterlocuteur) FListeProxies = FInterlocuteur->GetListeProxies();
}

// Does nothing without a personalisation or when the options exclude services. The earlier
// services are released first, so a repeated reading does not add a second set.
void TNetBase::InstancierServices() {
    if (!FPersonnalisation || (FOptions & OptionNetBaseSansServices)) return;
    FPersonnalisation->LibererServices(this);
    FPersonnalisation->CreerServices(this);
}

// --- reading ---

void TNetBase::ChangerNomFichier(const QString &ANomFichier) {
    if (!FFichierNetBase) return;
    const QString avant = FFichierNetBase->GetNomFichier();
    FFichierNetBase->SetNomFichier(ANomFichier, true);
    // Compares the names as the container holds them, so setting the same name again publishes
    // nothing.
    if (FFichierNetBase->GetNomFichier() != avant) PublierEvenement(evt_NomBaseChange);
}

// The caller's modes come first, then the personalisation's, then read and write alone. The result
// is never empty.
QList<uint8_t> TNetBase::ModesOuverture(const QList<uint8_t> &AModes) const {
    if (!AModes.isEmpty()) return AModes;
    if (FPersonnalisation) {
        const QList<uint8_t> modes = FPersonnalisation->GetModesOuverture();
        if (!modes.isEmpty()) return modes;
    }
    return {GOF_LectureEcriture};
}

// Tries the modes in order until one opens the file. With read and write then read only, a refusal
// of the first leads to the second. A handler is told of each refusal with the mode that comes
// next, and may stop the attempts by throwing. Without one, earlier refusals pass in silence and
// the last one throws.
void TNetBase::OuvrirFichier(const QList<uint8_t> &AModes,
                             IGestionResultatVerrouillageFichier *AGestion) {
    QString raison;
    for (qsizetype i = 0; i < AModes.size(); ++i) {
        TPtr<IErreur> e;
        raison.clear();
        try {
            FFichierNetBase->Ouvrir(e, AModes[i], false);
            if (e) raison = TexteErreur(e);
        } catch (const Exception &x) {
            raison = x.Message();
        }
        // Both tests are needed: a container that reports no error but is not open counts as a
        // refusal too, with an empty reason.
        if (raison.isEmpty() && FFichierNetBase->EstOuvert()) {
            FModeOuverture = AModes[i];
            FCheminComplet = QFileInfo(FFichierNetBase->GetNomFichier()).absoluteFilePath();
            if (AGestion) AGestion->TraiterModeObtenu(this, AModes[i]);
            return;
        }
        // Closes whatever the failed attempt left before the next mode is tried.
        FFichierNetBase->Fermer();
        const uint8_t suivant = i + 1 < AModes.size() ? AModes[i + 1] : uint8_t(GOF_Aucun);
        if (AGestion)
            AGestion->TraiterEchecOuverture(this, AModes[i], suivant, FFichierNetBase);
        else if (suivant == GOF_Aucun)
            throw ExceptionDeErreur<EExceptionVerrouillageFichier>(raison);
    }
    // The handler let the last mode go by: nothing is open.
    throw ExceptionDeErreur<EExceptionVerrouillageFichier>(raison);
}

void TNetBase::TraiterApresLectureEntete() {
    if (!EnLecture()) return;
    // Only LireBase and LireBaseDepuisStream set FLectureBase. When the parameters are read alone,
    // the layouts therefore stay as they are.
    if (!FLectureBase) {
        ApresLectureEntete();
        return;
    }
    SetVersionOrigine(FVersionFichier);
    if (!FVersionFichier.Numeros.isEmpty() && !(FVersionFichier == FVersionBase)) {
        // Must happen before the data is read, since the parts made here are the ones that decode
        // it.
        SetVersionBase(FVersionFichier);
        // The stored parts of the file's version replace those the file object held.
        if (FFichierNetBase)
            for (const TPtr<TCustomNetDonnee> &d : FNetDonnees)
                FFichierNetBase->AjouterNetDonnee(d.get());
    }
    ApresLectureEntete();
}

void TNetBase::TraiterAvantLectureDonnees() {
    if (FLectureBase) {
        // The state changes between the two events: a listener of the first does not see the
        // loading state yet, a listener of the second does.
        PublierEvenement(evt_AvantLectureDonnees);
        AjouterEtat(EtatNetBaseChargement);
        PublierEvenement(evt_ChargementBaseChange);
    }
    AvantLectureDonnees();
}

void TNetBase::SignalerNetDonneePerdue(const QString &ANom) {
    // A part reported twice is kept once, as the list is shown to the user.
    if (!FNetDonneesPerdues.contains(ANom)) FNetDonneesPerdues.append(ANom);
}

// Accepts the file by default. An override refuses it with a negative result and puts its reason
// in the first argument, which LireBase throws.
int32_t TNetBase::ControlerVersionAvantLecture(TPtr<IErreur> &, uint8_t, const TypeVersion &,
                                               TypeProduitOrlek) {
    return 0;
}

// Empties the rows but keeps the tables, so that a second reading can fill them.
void TNetBase::ViderTables() {
    if (!FBaseXi) return;
    for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) FBaseXi->Tables(i)->Vider();
}

// Ends a reading in a fixed order: initial articles, conversions that need whole tables, release
// of the converters, then patches. The patches thus work on converted data, and the loading state
// covers them too.
void TNetBase::TerminerLectureDonnees(TPtr<IErreur> &AResultat) {
    if (FBaseXi) FBaseXi->TraiterArticlesInitiaux(nullptr, false);
    if (FConvertisseurs) {
        TPtr<IErreur> e;
        FConvertisseurs->TraiterPostLecture(e);
        AjouterErreurFille(e, AResultat);
    }
    LibererConvertisseurs();
    AppliquerPatchs(AResultat);
    RetirerEtat(EtatNetBaseChargement);
    PublierEvenement(evt_ChargementBaseChange);
    // Declared after the conversions and patches have made their changes.
    if (FBaseXi) FBaseXi->DeclarerValeursInterdites();
    PublierEvenement(evt_FinLectureDonnees);
}

bool TNetBase::LectureSurConversion() const {
    if (FOptions & OptionNetBaseSurConversion) return true;
    return TypeVersion::Create(FVersionFichier.Numeros, 3) <
           TypeVersion::Create(VersionBaseCourante().Numeros, 3);
}

void TNetBase::AppliquerPatchs(TPtr<IErreur> &AResultat) {
    if (!FPersonnalisation) return;
    TPtr<IListePatcheursNetBase> liste;
    if (!Supports(FPersonnalisation->CreerListePatcheurs(this), liste) || !liste) return;
    TPtr<IErreur> e;
    liste->Appliquer(e, LectureSurConversion());
    if (!e) return;
    // The patch errors are nested twice, under the patch title and then under the reading title,
    // so the report shows where they come from.
    TPtr<IErreur> lecture;
    AjouterErreurFille(e, lecture, ChargerChaineRessourceTraduite(NetBase_RS_PatchsCorrectifs));
    AjouterErreurFille(lecture, AResultat,
                       ChargerChaineRessourceTraduite(NetBase_RS_ErreurLectureBase));
}

// Reads a whole base from a file. Errors that do not stop the reading are gathered in the returned
// value, so a result that is not nil still means a loaded base. A failure that stops it arrives as
// an exception, after the file has been closed and writing forbidden.
TPtr<IErreur> TNetBase::LireBase(const QString &ANomFichier, bool AAvecUtilisateur,
                                 uint32_t ANumeroUtilisateur, TypeProduitOrlek AProduit,
                                 const QList<uint32_t> &AOptions,
                                 IGestionResultatVerrouillageFichier *AGestion,
                                 IGestionRecuperationBackupNetBase *ARecuperation,
                                 const QList<uint8_t> &AModes,
                                 IProgressionTraitement *AProgression) {
    // A handler given by the caller takes precedence over the one kept by the base.
    if (!ARecuperation) ARecuperation = FRecuperation.get();
    if (!AGestion) AGestion = FGestionVerrou.get();
    // Asked before anything changes, so giving up here to recover a backup leaves the base in its
    // earlier state.
    if (ARecuperation) {
        QString recuperation;
        if (ARecuperation->ProposerRecuperation(ANomFichier, recuperation))
            throw EExceptionAbandonPourRecuperationBackup(recuperation);
    }
    if (!FFichierNetBase)
        throw ExceptionDeErreur<EExceptionNet>(
            ChargerChaineRessourceTraduite(NetBase_RS_SansFichier));
    FAvecUtilisateur = AAvecUtilisateur;
    FNumeroUtilisateur = ANumeroUtilisateur;
    FProduitDemande = AProduit;
    FOptionsLecture = AOptions;
    ChangerNomFichier(ANomFichier);
    AjouterEtat(EtatNetBaseLecture);
    // Lets the header step change the layouts, so it must be set before Lire.
    FLectureBase = true;
    TPtr<IErreur> resultat;
    try {
        FFichierNetBase->Fermer();
        // The services come before the opening, because the personalisation may supply the opening
        // modes.
        InstancierServices();
        const QList<uint8_t> modes = ModesOuverture(AModes);
        // Each turn is a complete attempt from the opening on. The loop is left by a successful
        // Lire or by an exception.
        for (;;) {
            // Names lost in an abandoned attempt must not count against the next one.
            FNetDonneesPerdues.clear();
            OuvrirFichier(modes, AGestion);
            if (FListeFormatters) {
                TypeVersion version;
                TypeProduitOrlek produit = TypeProduitOrlek(0);
                // Any result other than 1 skips the version check, and the reading goes on.
                if (FListeFormatters->LireVersionFichier(NomFichierBase(), version, produit) == 1) {
                    TPtr<IErreur> refus;
                    // Reason 1: the file is read (the other reasons are other checks').
                    if (ControlerVersionAvantLecture(refus, 1, version, produit) < 0)
                        throw EExceptionNet(TPtr<IResultat>(static_cast<IResultat *>(refus.get())));
                }
            }
            try {
                FFichierNetBase->Lire(resultat, nullptr, AProgression);
                break;
            } catch (const EExceptionLectureCommandesSurConversion &) {
                // The file holds commands that this conversion cannot read directly. Without a
                // compactor the reading is given up; this exception and the one below reach the
                // outer catch.
                if (!FCompactage) throw AbandonSansCompactage(FInformation.get(), FVersionFichier);
                // The compactor works on the file by its name, so the base lets go of it first.
                FFichierNetBase->Fermer();
                if (!FCompactage->Compacter(NomFichierBase(), FInformation.get(), FProduit,
                                            FVersionFichier, AProgression))
                    throw EExceptionAbandonLecture(9);
                // Read again from the opening: what the first attempt read goes.
                resultat = TPtr<IErreur>();
                // Both states go, so the next attempt can announce its loading again; AjouterEtat
                // is silent for a state already set.
                RetirerEtat(EtatNetBaseLectureCommandes);
                RetirerEtat(EtatNetBaseChargement);
                LibererConvertisseurs();
                ViderTables();
            }
        }
        RetirerEtat(EtatNetBaseLectureCommandes);
        // The verifier and the controllers below come after it and so see converted and patched
        // tables.
        TerminerLectureDonnees(resultat);
        if (FVerificateur) {
            TPtr<IErreur> e;
            FVerificateur->VerifierFinLecture(e);
            AjouterErreurFille(e, resultat,
                               ChargerChaineRessourceTraduite(NetBase_RS_ErreurLectureBase));
        }
        for (const TPtr<IControleurPostLecture> &c : QList(FControleurs)) c->Controler(this);
        // The services of a base read whole reach the application's proxies.
        if (FPersonnalisation) {
            FPersonnalisation->PublierProxies(this);
            PublierEvenement(evt_GestionProxiesSurOuvertureBase);
        }
        // Follows the publication of the proxies, and its errors join the same result.
        LireParametresUtilisateurs(resultat);
        PublierEvenement(evt_FinLectureParametresUtilisateurs);
    } catch (...) {
        // Whatever the tables hold now is not the file: the base lets the file go.
        FFichierNetBase->Fermer();
        // Run after the file is closed, it puts the states and flags back before the exception
        // goes on to the caller.
        AbandonnerLecture();
        throw;
    }
    FLectureBase = false;
    FEcritureInterdite = false;
    // The path is kept only when something was lost. ControlerPerte then refuses a save over that
    // file but lets one elsewhere through.
    FFichierPerte = FNetDonneesPerdues.isEmpty() ? QString() : FCheminComplet;
    FModifiee = false;
    // Set before the reading state goes, so no observer sees a base that is neither being read nor
    // loaded. The final event comes once both are settled.
    AjouterEtat(EtatNetBaseChargee);
    RetirerEtat(EtatNetBaseLecture);
    PublierEvenement(evt_FinLectureBase);
    return resultat;
}

// Brings the states, converters and flags back after a failed reading. The tables keep what they
// had received, which is why writing is forbidden.
void TNetBase::AbandonnerLecture() {
    // Nothing is written until a reading or a creation succeeds.
    FEcritureInterdite = true;
    RetirerEtat(EtatNetBaseChargee);
    RetirerEtat(EtatNetBaseLectureCommandes);
    // The event is published only if the loading had been announced, so that its listeners see a
    // matching end.
    if (AEtat(EtatNetBaseChargement)) {
        RetirerEtat(EtatNetBaseChargement);
        PublierEvenement(evt_ChargementBaseChange);
    }
    LibererConvertisseurs();
    FLectureBase = false;
    RetirerEtat(EtatNetBaseLecture);
}

// --- writing ---

void TNetBase::ControlerAvantEcriture(const QString &ANomCible) const {
    // Applies whatever the target, unlike ControlerPerte, which concerns one file.
    if (FEcritureInterdite)
        throw ExceptionDeErreur<EExceptionControlePreEcriture>(
            ChargerChaineRessourceTraduite(NetBase_RS_LectureEchouee));
    ControlerPerte(ANomCible);
}

// Refuses a target that is the file from which parts could not be read. Absolute paths are
// compared, so a relative name for the same place is recognised.
void TNetBase::ControlerPerte(const QString &ANomCible) const {
    if (!FNetDonneesPerdues.isEmpty() && !FFichierPerte.isEmpty() &&
        QFileInfo(ANomCible).absoluteFilePath() == FFichierPerte)
        throw ExceptionDeErreur<EExceptionControlePreEcriture>(
            Format(ChargerChaineRessourceTraduite(NetBase_RS_TablesPerdues_SS), FFichierPerte,
                   FNetDonneesPerdues.join(QStringLiteral(", "))));
}

void TNetBase::PasserAuxFormesCourantes() {
    const TypeVersion courante = VersionBaseCourante();
    if (FVersionBase == courante) return;
    const bool conversion = FConversionAutorisee;
    // Turned off so that SetVersionBase makes no converter dictionary: the rows in memory are
    // converted already and only the stored parts change.
    FConversionAutorisee = false;
    SetVersionBase(courante);
    FConversionAutorisee = conversion;
    if (FFichierNetBase)
        for (const TPtr<TCustomNetDonnee> &d : FNetDonnees)
            FFichierNetBase->AjouterNetDonnee(d.get());
}

// Keeps the errors for EcrireFichier to merge into its result. A nil value clears those kept
// before.
void TNetBase::SignalerErreursEcriture(const TPtr<IErreur> &AErreurs) {
    FErreursEcriture = AErreurs;
    if (AErreurs && FLoggerErreurs) FLoggerErreurs->adln(TexteErreur(AErreurs));
}

// Does the writing shared by Enregistrer, EnregistrerSous and CreerBase, which have opened the
// file. The returned errors concern articles and do not stop the save; a failure of the whole
// writing is an exception.
TPtr<IErreur> TNetBase::EcrireFichier(IProgressionTraitement *AProgression) {
    // An older layout never writes: the stored parts take the program's layouts first.
    PasserAuxFormesCourantes();
    // Published before the data goes out, so what a listener changes in the base now is still
    // written.
    PublierEvenement(evt_AvantEcritureBase);
    // Without a writing class the container writes nothing: that is a failure, not an error
    // of some articles.
    if (!FListeFormatters || !FListeFormatters->GetClasseEcriture())
        throw ExceptionDeErreur<EExceptionEcritureFichier>(
            ChargerChaineRessourceTraduite(NetBase_RS_SansClasseEcriture));
    TPtr<IErreur> e;
    FFichierNetBase->Ecrire(e, nullptr, false, AProgression);
    // The rows written with a reduced value, for the caller to show.
    if (FErreursEcriture) AjouterErreurFille(FErreursEcriture, e);
    return e;
}

// Saves to the current file. The checks come before the first event, so a refused save announces
// nothing, and a returned error does not prevent the base from being marked unmodified.
TPtr<IErreur> TNetBase::Enregistrer(IProgressionTraitement *AProgression) {
    if (!FFichierNetBase)
        throw ExceptionDeErreur<EExceptionNet>(
            ChargerChaineRessourceTraduite(NetBase_RS_SansFichier));
    ControlerAvantEcriture(NomFichierBase());
    PublierEvenement(evt_DebutEnregistrer);
    AjouterEtat(EtatNetBaseEnregistrement);
    TPtr<IErreur> resultat;
    try {
        resultat = EcrireFichier(AProgression);
    } catch (...) {
        // The state is removed before the failure event, so its listeners do not find the base
        // still saving. FModifiee stays set.
        RetirerEtat(EtatNetBaseEnregistrement);
        PublierEvenement(evt_EchecEcritureBase);
        throw;
    }
    RetirerEtat(EtatNetBaseEnregistrement);
    FModifiee = false;
    PublierEvenement(evt_ReussiteEcritureBase);
    PublierEvenement(evt_FinEnregistrer);
    return resultat;
}

// Writes the base to another file and moves onto it. The old file object is set aside still open,
// so that the base can return to it if the writing fails; it is closed only after a success.
TPtr<IErreur> TNetBase::EnregistrerSous(const QString &ANomFichier,
                                        IProgressionTraitement *AProgression) {
    if (!FFichierNetBase)
        throw ExceptionDeErreur<EExceptionNet>(
            ChargerChaineRessourceTraduite(NetBase_RS_SansFichier));
    ControlerAvantEcriture(ANomFichier);
    PublierEvenement(evt_DebutEnregistrerSous);
    // Its own file again: a plain save, under its own locks.
    if (FFichierNetBase->EstOuvert() &&
        QFileInfo(ANomFichier).absoluteFilePath() == FCheminComplet) {
        const TPtr<IErreur> r = Enregistrer(AProgression);
        PublierEvenement(evt_FinEnregistrerSous);
        return r;
    }
    const QString ancienNom = FFichierNetBase->GetNomFichier();
    TFichierReseau *ancien = FFichierNetBase->GetFichier();
    // Detached, not closed: the old file keeps its locks while the container works on the new one.
    FFichierNetBase->SetFichier(nullptr);
    FFichierNetBase->SetNomFichier(ANomFichier, true);
    // Read before Creer, since afterwards the file exists in both cases. It decides whether a
    // failure may delete the target.
    const bool existait = FFichierNetBase->Existe();
    AjouterEtat(EtatNetBaseEnregistrement);
    TPtr<IErreur> resultat;
    try {
        TPtr<IErreur> e;
        // An existing file is written over atomically, never emptied first, and only when no
        // one else holds it.
        try {
            FFichierNetBase->Creer(e, FModeOuverture);
        } catch (const Exception &x) {
            // Turns the exception into an error, so both kinds of refusal reach the handler below.
            e = NouvelleErreur(x.Message());
        }
        if (e || !FFichierNetBase->EstOuvert()) {
            // In the saving state the handler explains the refusal in the user's terms.
            if (FGestionVerrou)
                FGestionVerrou->TraiterEchecOuverture(this, FModeOuverture, GOF_Aucun,
                                                      FFichierNetBase);
            throw EExceptionEcritureFichier(e, TexteErreur(e));
        }
        // The container now points to the new file, so this is an ordinary writing.
        resultat = EcrireFichier(AProgression);
    } catch (...) {
        // The base stays on its file, which it still holds.
        FFichierNetBase->Fermer();
        // A target made by this attempt is deleted; one that was there before is left.
        if (!existait) FFichierNetBase->Supprimer();
        FFichierNetBase->SetNomFichier(ancienNom, true);
        FFichierNetBase->SetFichier(ancien);
        RetirerEtat(EtatNetBaseEnregistrement);
        PublierEvenement(evt_EchecEcritureBase);
        throw;
    }
    // The old file goes with its locks.
    TFichierReseau *nouveau = FFichierNetBase->GetFichier();
    // The old file is put back just long enough for Fermer to act on it, then the new one returns.
    FFichierNetBase->SetFichier(ancien);
    FFichierNetBase->Fermer();
    FFichierNetBase->SetFichier(nouveau);
    // The file a table was lost from stays refused; the new one holds what the base holds.
    FCheminComplet = QFileInfo(FFichierNetBase->GetNomFichier()).absoluteFilePath();
    // The holder's name now goes with the new file.
    if (FGestionVerrou) FGestionVerrou->TraiterModeObtenu(this, FModeOuverture);
    RetirerEtat(EtatNetBaseEnregistrement);
    FModifiee = false;
    PublierEvenement(evt_ReussiteEcritureBase);
    PublierEvenement(evt_NomBaseChange);
    PublierEvenement(evt_FinEnregistrerSous);
    return resultat;
}

// Copies the base file, then its companions with the given extensions. An empty text means
// success, otherwise it is the message to show. A failure stops the copy but does not undo the
// files already copied.
QString TNetBase::CopierVers(const QString &ANomFichier, const QStringList &AExtensions) {
    const QString echec = Format(ChargerChaineRessourceTraduite(NetBase_RS_CopieImpossible_SS),
                                 NomFichierBase(), ANomFichier);
    if (!FFichierNetBase || !QDir().mkpath(QFileInfo(ANomFichier).absolutePath())) return echec;
    TPtr<IErreur> e;
    FFichierNetBase->Copier(e, ANomFichier, !FFichierNetBase->EstOuvert());
    if (e) return TexteErreur(e);
    const QFileInfo source(NomFichierBase()), cible(ANomFichier);
    for (const QString &extension : AExtensions) {
        // Only the last extension is replaced: "a.b.tav" with ".cfg" gives "a.b.cfg".
        const QString compagnon =
            source.absolutePath() + u'/' + source.completeBaseName() + extension;
        // A companion is optional, so a missing one is not a failure.
        if (!QFileInfo(compagnon).isFile()) continue;
        const QString destination =
            cible.absolutePath() + u'/' + cible.completeBaseName() + extension;
        // A copy beside the base under its own name (the crash copy ".~tav") shares its
        // companions: removing the destination would delete the companion itself.
        if (QFileInfo(destination).canonicalFilePath() == QFileInfo(compagnon).canonicalFilePath())
            continue;
        // QFile::copy refuses to overwrite, so an older companion at the destination has to go
        // first.
        QFile::remove(destination);
        if (!QFile::copy(compagnon, destination))
            return Format(ChargerChaineRessourceTraduite(NetBase_RS_CopieImpossible_SS), compagnon,
                          destination);
    }
    return {};
}

QString TNetBase::CopierDansRepertoire(const QString &ARepertoire, const QStringList &AExtensions) {
    return CopierVers(QDir(ARepertoire).filePath(NomFichierSansRepertoire()), AExtensions);
}

// Makes a new base in a file: takes the first mode that works, fills the tables with their initial
// content and writes them at once. Errors on articles are returned, while a failure that stops the
// creation throws.
TPtr<IErreur> TNetBase::CreerBase(const QString &ANomFichier, const QList<uint8_t> &AModes,
                                  TypeProduitOrlek AProduit) {
    if (!FFichierNetBase)
        throw ExceptionDeErreur<EExceptionNet>(
            ChargerChaineRessourceTraduite(NetBase_RS_SansFichier));
    // A new base may follow a failed reading, but never replaces the file a table was lost from.
    ControlerPerte(ANomFichier);
    FProduitDemande = AProduit;
    FFichierNetBase->Fermer();
    ChangerNomFichier(ANomFichier);
    AjouterEtat(EtatNetBaseCreation);
    TPtr<IErreur> resultat;
    // A file this creation made goes again when it fails: no empty base is left behind.
    const bool existait = FFichierNetBase->Existe();
    // Becomes true only when this call made the file, so an existing file is never deleted by the
    // catch below.
    bool cree = false;
    try {
        InstancierServices();
        QString raison;
        const QList<uint8_t> modes = ModesOuverture(AModes);
        // Unlike OuvrirFichier, a refusal without a handler throws only after the last mode. The
        // reason kept is that of the latest attempt.
        for (qsizetype i = 0; i < modes.size(); ++i) {
            TPtr<IErreur> e;
            try {
                FFichierNetBase->Creer(e, modes[i]);
            } catch (const Exception &x) {
                e = NouvelleErreur(x.Message());
            }
            if (!e && FFichierNetBase->EstOuvert()) {
                FModeOuverture = modes[i];
                cree = !existait;
                break;
            }
            raison = TexteErreur(e);
            FFichierNetBase->Fermer();
            // In the creation state the handler explains the refusal in the user's terms.
            if (FGestionVerrou)
                FGestionVerrou->TraiterEchecOuverture(
                    this, modes[i], i + 1 < modes.size() ? modes[i + 1] : uint8_t(GOF_Aucun),
                    FFichierNetBase);
        }
        if (!FFichierNetBase->EstOuvert())
            throw ExceptionDeErreur<EExceptionVerrouillageFichier>(raison);
        FCheminComplet = QFileInfo(FFichierNetBase->GetNomFichier()).absoluteFilePath();
        if (FGestionVerrou) FGestionVerrou->TraiterModeObtenu(this, FModeOuverture);
        // A new base owes nothing to an earlier reading, so the marks that would refuse its later
        // saves are lifted.
        FEcritureInterdite = false;
        FNetDonneesPerdues.clear();
        FFichierPerte.clear();
        InitialiserNouvelleBase();
        if (FBaseXi) {
            // Comes after InitialiserNouvelleBase and before the writing, so the file already
            // contains the initial articles.
            FBaseXi->TraiterArticlesInitiaux(nullptr, false);
            FBaseXi->DeclarerValeursInterdites();
        }
        resultat = EcrireFichier(nullptr);
    } catch (...) {
        // Closed before it is deleted, and the creation state goes before the exception continues.
        FFichierNetBase->Fermer();
        if (cree) FFichierNetBase->Supprimer();
        RetirerEtat(EtatNetBaseCreation);
        throw;
    }
    RetirerEtat(EtatNetBaseCreation);
    FModifiee = false;
    AjouterEtat(EtatNetBaseChargee);
    return resultat;
}

// Saves only when asked, when something changed and when the file is open. If that save throws,
// the closing stops there: the loaded state stays and the final event is not published.
TPtr<IErreur> TNetBase::Fermer(bool AEnregistrer) {
    PublierEvenement(evt_AvantFermetureBase);
    TPtr<IErreur> resultat;
    if (AEnregistrer && FModifiee && FFichierNetBase && FFichierNetBase->EstOuvert())
        resultat = Enregistrer();
    // Closing releases the file but does not empty the tables in memory.
    if (FFichierNetBase) FFichierNetBase->Fermer();
    RetirerEtat(EtatNetBaseChargee);
    PublierEvenement(evt_ApresFermetureBase);
    return resultat;
}

// Writes an image of the base to a stream without touching its file, its states or FModifiee.
void TNetBase::EcrireDansFlux(TStream *AFlux) {
    if (!FFichierNetBase)
        throw ExceptionDeErreur<EExceptionNet>(
            ChargerChaineRessourceTraduite(NetBase_RS_SansFichier));
    const TObjetPossede<TBinaryFormatter> f =
        CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AFlux, false);
    TPtr<IErreur> e;
    FFichierNetBase->Ecrire(e, f.get(), false, nullptr);
    // A stream that ran out of room holds half a base: the caller must not take it as one.
    if (e) throw EExceptionEcritureFichier(e, TexteErreur(e));
}

// Reads a base from a stream and keeps the file name it had. With AComplet false, the services,
// the conversions after reading, the patches and the loaded state are left out.
TPtr<IErreur> TNetBase::LireBaseDepuisStream(TStream *AFlux, bool AComplet) {
    if (!FFichierNetBase)
        throw ExceptionDeErreur<EExceptionNet>(
            ChargerChaineRessourceTraduite(NetBase_RS_SansFichier));
    AjouterEtat(EtatNetBaseLecture);
    FLectureBase = true;
    TPtr<IErreur> resultat;
    try {
        if (AComplet) InstancierServices();
        FNetDonneesPerdues.clear();
        FFichierNetBase->LireDepuisFlux(resultat, AFlux, nullptr);
        RetirerEtat(EtatNetBaseLectureCommandes);
        if (AComplet) {
            TerminerLectureDonnees(resultat);
        } else if (AEtat(EtatNetBaseChargement)) {
            // The partial reading skips TerminerLectureDonnees, which would otherwise release the
            // converters and end the loading state.
            LibererConvertisseurs();
            RetirerEtat(EtatNetBaseChargement);
            PublierEvenement(evt_ChargementBaseChange);
        }
    } catch (...) {
        AbandonnerLecture();
        throw;
    }
    FLectureBase = false;
    // The loss is tied to the base's own file name, since a stream has none.
    FFichierPerte =
        FNetDonneesPerdues.isEmpty() ? QString() : QFileInfo(NomFichierBase()).absoluteFilePath();
    FEcritureInterdite = false;
    if (AComplet) AjouterEtat(EtatNetBaseChargee);
    RetirerEtat(EtatNetBaseLecture);
    return resultat;
}

// Passes through an image in memory, so the target reads it as it would a file, with its own
// services. An incomplete image throws before the target is touched.
TPtr<IErreur> TNetBase::CopierDansBase(TNetBase &ACible) {
    TMemoryStream image;
    EcrireDansFlux(&image);
    return ACible.LireBaseDepuisStream(&image, true);
}

// Reads just the header and the parameters, and answers false on an ordinary failure instead of
// throwing. It refuses while a file is open, since it would have to replace it. The name given
// stays set afterwards.
bool TNetBase::LireParametresSeuls(const QString &ANomFichier) {
    if (!FFichierNetBase || FFichierNetBase->EstOuvert()) return false;
    ChangerNomFichier(ANomFichier);
    AjouterEtat(EtatNetBaseLecture);
    bool lu = false;
    try {
        TPtr<IErreur> e;
        // Read only is enough here. FLectureBase stays false, so the header does not change the
        // layouts.
        FFichierNetBase->Ouvrir(e, GOF_LectureSeule, false);
        if (!e && FFichierNetBase->EstOuvert()) {
            FFichierNetBase->LireEnteteEtParametres(e);
            lu = !e;
        }
    } catch (const Exception &) {
        RelancerSiGrave();
    }
    // Reached after success and ordinary failure alike, so the file does not stay open.
    FFichierNetBase->Fermer();
    RetirerEtat(EtatNetBaseLecture);
    return lu;
}
