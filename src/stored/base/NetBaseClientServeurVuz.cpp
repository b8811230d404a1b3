/*
 * Ties a network base object to its file and its school base, and decides whether a base file of a
 * given version may be read. The constructor subscribes to the net base events, whose
 * end-of-reading notice can start a copy of user groups and whose destruction notice drops the
 * subscriptions. Two flags record which subscriptions are live, so the release paths can overlap.
 * A second subscription follows the school base: it is dropped before that base is replaced and
 * taken again on the new one. The version check first looks for the formatter class able to read
 * the file, then weighs it with the product and version.
 */
#include "stored/base/NetBaseClientServeurVuz.h"

#include "stored/base/InformationVersions.h"
#include "stored/base/InfosRollbackChampsCalcules.h"
#include "stored/contrats/ServiceCopieGroupeUtilisateur.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/FichierExterne.h"
#include "school/parametres/ParametresPropriete.h"

#include "data/base/ServicesBase.h"
#include "data/fichier/FormattersNetBase.h"
#include "data/fichier/NetFormatter.h"
#include "data/net/NetDonnee.h"
#include "data/publication/PublisherParametresBase.h"
#include "data/tables/coeur/NotificationXi.h"
#include "data/verification/ErreursVerification.h"

#include "core/serialisation/FluxFichier.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/systeme/Registre.h"

#include <QFileInfo>

// ControlerVersion fills the places in this order: version of the file, current product, version
// to convert with, download address. %3 is used twice, as link target and as link text, so a
// translation must keep both.
TAV_RESSOURCE(NetBaseClientServeurVuz, RS_BaseAConvertirAvecVersionAnterieureHTML,
              "Les bases issues de la version %0:s ne sont pas lisibles par %1:s.\r\n"
              "Pour pouvoir ouvrir cette base, vous devez la convertir avec la version %2:s, "
              "téléchargeable sur <a href=\"%3:s\">%3:s</a>.")
TAV_RESSOURCE(NetBaseClientServeurVuz, RS_SauvegardeIllisible,
              "Base illisible\r\n"
              "Les sauvegardes d'une version dodudadiv inférieure à DORVANE 2008 ne sont pas "
              "lisibles par cette version.")
TAV_RESSOURCE(NetBaseClientServeurVuz, RS_VersionIllisible_SS,
              "Convertissez d'abord cette base avec DORVANE %0:s, que vous trouverez sur "
              "<a href=\"%1:s\">%1:s</a> dans le menu des versions antérieures, puis ouvrez-la "
              "de nouveau.")

namespace {

// The parameter of the property block whose change makes the external files configured again.
const QString CleIdentificateur = QStringLiteral("PARIDENTIFICATEUR");

// A value that cannot be read comes back as an empty string, which callers put into their message
// as it is.
QString Reglage(const QString &ANom) {
    QString valeur;
    if (!TRegistreOrlek::LireChaine(rrMachine, QString(), ANom, valeur)) return {};
    return valeur;
}

// Classes are compared by name, not by address. AClasse may be null, meaning no formatter was
// recognised, and then matches nothing; AAutre is dereferenced and must not be null.
bool EstClasse(const TClasseNetFormatter *AClasse, const TClasseNetFormatter *AAutre) {
    return AClasse && AClasse->Nom() == AAutre->Nom();
}

// Stores the error and returns -1 together, so that a refusal can be written as a single return
// statement.
int32_t Refuser(TPtr<IErreur> &AResultat, const QString &AMessage) {
    AResultat = NouvelleErreur(AMessage);
    return -1;
}

} // namespace

// The callback holds this object, so the subscription must be released before the object goes
// away. The flag is set only once Abonner has returned.
TNetBaseClientServeurVuz::TNetBaseClientServeurVuz() {
    GetInvocateurEvenementNetBase()->Abonner(
        TEvenementNetBase::TM::De<&TNetBaseClientServeurVuz::SurEvenementClientServeur>(this));
    FAbonneEvenements = true;
}

// The property block is reached through the school base, so its subscription goes first, before
// the inherited Destroy. The file is then closed and the inherited raw pointer cleared before
// FFichier lets go of its reference. Event notices stay subscribed until the inherited Destroy has
// finished.
void TNetBaseClientServeurVuz::Destroy() {
    AbonnerIdentificateur(false);
    if (FFichier) {
        FFichier->Fermer();
        SetFichierNetBase(nullptr);
        FFichier = TPtr<IFichierNetBase>();
    }
    TNetBaseVuz::Destroy();
    DesabonnerEvenements();
}

// Can be reached both from Destroy and from evt_DestructionBase; the flag is cleared before
// Desabonner, so a repeated or nested call returns at once.
void TNetBaseClientServeurVuz::DesabonnerEvenements() {
    if (!FAbonneEvenements) return;
    FAbonneEvenements = false;
    GetInvocateurEvenementNetBase()->Desabonner(
        TEvenementNetBase::TM::De<&TNetBaseClientServeurVuz::SurEvenementClientServeur>(this));
}

// FFichier holds the reference while the inherited part receives only the raw pointer, so both
// must change together. Data objects already attached to this base are handed to the new file. A
// null AFichier simply detaches the current one.
void TNetBaseClientServeurVuz::PrendreFichier(const TPtr<IFichierNetBase> &AFichier) {
    FFichier = AFichier;
    SetFichierNetBase(AFichier.get());
    if (AFichier)
        for (const TPtr<TCustomNetDonnee> &d : NetDonnees()) AFichier->AjouterNetDonnee(d.get());
}

// Unsubscribing must precede the inherited call, because afterwards BaseViVur() gives the new base
// and the old block could no longer be reached. With no school base the method stops there,
// unsubscribed.
void TNetBaseClientServeurVuz::AffecterBaseXi(TBaseXi *ABaseXi) {
    AbonnerIdentificateur(false);
    TNetBaseVuz::AffecterBaseXi(ABaseXi);
    TBaseViVur *base = BaseViVur();
    if (!base) return;
    // The provider is replaced only if its index exists: the count must be greater than
    // pitChampsCalcules.
    AbonnerIdentificateur(true);
    // The place the school base keeps for the calculated fields.
    if (base->NombreFournisseursInfosTransaction() > pitChampsCalcules)
        base->RemplacerFournisseurInfosTransaction(pitChampsCalcules, [base](ITransactionBase &) {
            return std::make_unique<TInfosRollbackChampsCalcules>(*base);
        });
}

// Does nothing when the requested state is already the current one, which prevents double
// subscriptions.
void TNetBaseClientServeurVuz::AbonnerIdentificateur(bool AAbonner) {
    if (AAbonner == FAbonneIdentificateur) return;
    TBaseViVur *base = BaseViVur();
    TParametresPropriete *bloc = base ? base->ParametresPropriete : nullptr;
    // Without a block or publisher there is nothing to subscribe to; the flag falls back to false
    // so that a later call with true tries again.
    if (!bloc || !bloc->Publisher()) {
        FAbonneIdentificateur = false;
        return;
    }
    bloc->Publisher()->GestionAbonnementParametreBase(
        AAbonner,
        TypeCallbackNotification::De<&TNetBaseClientServeurVuz::SurChangementIdentificateur>(this),
        bloc, CleIdentificateur, cNotifApresModification);
    FAbonneIdentificateur = AAbonner;
}

// The external files are reset to an empty configuration first, then given the base file name
// again; in the opposite order the reset would come after the name. Bases opened with the option
// for no external directory are left alone.
void TNetBaseClientServeurVuz::SurChangementIdentificateur(TPublisher *, const TCheminEvenement &,
                                                           const void *) {
    if (Options() & OptionNetBaseVuzSansRepertoireFichiersExternes) return;
    TBaseViVur *base = BaseViVur();
    if (!base || !base->XiFichierExterne) return;
    base->XiFichierExterne->ReinitialiserConfiguration({});
    base->XiFichierExterne->SetNomFichierBase(NomFichierBase());
}

// User management in the base is required in both cases. Beyond that, either publication mode 0
// without a reading in progress, or AEtat(20) alone, is enough: in mode 1 the answer depends on
// AEtat(20) only.
bool TNetBaseClientServeurVuz::CopieGroupesDue() const {
    const TBaseViVur *base = BaseViVur();
    if (!base || !base->GestionBaseUtilisateurs) return false;
    return (ModePublication() == 0 && !EnLecture()) || AEtat(20);
}

void TNetBaseClientServeurVuz::SurEvenementClientServeur(TNetBase *,
                                                         TypeEvenementNetBase AEvenement) {
    switch (AEvenement) {
    case evt_FinLectureBase: {
        if (!CopieGroupesDue()) break;
        TPtr<IServiceCopieGroupeUtilisateur> service;
        // BaseViVur() can be dereferenced here because CopieGroupesDue has already returned false
        // for a null base.
        if (TrouverService(*BaseViVur(), service) && service) service->Synchroniser(true);
        break;
    }
    case evt_DestructionBase:
        AbonnerIdentificateur(false);
        DesabonnerEvenements();
        break;
    default: break;
    }
}

QString TNetBaseClientServeurVuz::AdresseVersionsAnterieures(TypeProduitOrlek AProduit) {
    return Reglage(AProduit == PKV_DORVANE ? QStringLiteral("AdresseVersionsAnterieuresDorvane")
                                           : QStringLiteral("AdresseVersionsAnterieuresTav"));
}

QString TNetBaseClientServeurVuz::AdresseSiteEditeur() {
    return Reglage(QStringLiteral("AdresseSiteEditeur"));
}

// Finds the formatter class from the file's content and suffix, then leaves the verdict to
// ControlerVersion. The class stays null if the name is not an existing file or opening it fails.
// The stream is local to the try block, so it is released before the check goes on.
int32_t TNetBaseClientServeurVuz::ControlerVersionAvantLecture(TPtr<IErreur> &AResultat,
                                                               uint8_t ARaison,
                                                               const TypeVersion &AVersionFichier,
                                                               TypeProduitOrlek AProduit) {
    const TClasseNetFormatter *classe = nullptr;
    const QString nom = NomFichierBase();
    if (ListeNetFormatterClass() && QFileInfo(nom).isFile()) {
        try {
            TFileStream flux(nom, TModeFichier::Lecture);
            classe = ListeNetFormatterClass()->ClasseQuiSaitLire(&flux, QFileInfo(nom).suffix());
        } catch (...) {
            // Unreadable here: the reading that follows reports it.
            RelancerSiGrave();
        }
    }
    return ControlerVersion(AResultat, ARaison, classe, AVersionFichier, AProduit);
}

// Returns -1 with AResultat filled when the file is refused, 1 when it is accepted, and 0 when
// this check gives no verdict. Reasons other than reading a file, or an application without
// version information, give 0.
int32_t TNetBaseClientServeurVuz::ControlerVersion(TPtr<IErreur> &AResultat, uint8_t ARaison,
                                                   const TClasseNetFormatter *AClasse,
                                                   const TypeVersion &AVersionFichier,
                                                   TypeProduitOrlek AProduit) {
    if (ARaison != RaisonControleVersionLectureFichier) return 0;
    const TPtr<IInformationApplication> &information = InformationApplication();
    if (!information) return 0;
    try {
        const TPtr<IInformationVersionsApplication> versions = InformationVersionsDe(information);
        const uint32_t premier = AVersionFichier.VersionMajeure();
        // The first files of this product's line numbered 22 say no product.
        const TypeProduitOrlek produit = premier == 22 ? PKV_TAV : AProduit;
        uint32_t generation = versions->GenerationVersion(produit, premier, 3);
        // These majors override the generation computed above. A file of major 9 gets generation
        // 13, and if the program's generation is higher, the message names the version of
        // generation 13 as the one to convert with.
        if (produit == PKV_TAV) {
            if (premier == 8 || premier == 9)
                generation = 13;
            else if (premier == 10 || premier == 11)
                generation = 15;
            else if (premier == 16)
                generation = 22;
        }
        // An application without version numbers counts as major 0.
        const QList<uint32_t> numeros = information->Version();
        const uint32_t premierProgramme = numeros.isEmpty() ? 0 : numeros.first();
        const uint32_t generationProgramme =
            versions->GenerationVersion(information->Produit(), premierProgramme, 3);
        // Generations are computed from product and major together, so a file and a program of
        // different products can be compared, which their bare majors would not allow.
        const bool anterieure = generation < generationProgramme;
        QString versionFichier, produitCourant, versionConversion;
        if (anterieure) {
            versionFichier = versions->NomVersion(produit, AVersionFichier, 3);
            produitCourant = versions->NomProduit();
            versionConversion = versions->NomVersionDeGeneration(produit, generation);
        }
        // Captures by reference, so the three names must be filled before it is called. APage
        // selects the download page, which may differ from the file's product.
        const auto aConvertir = [&](TypeProduitOrlek APage) {
            return Refuser(
                AResultat,
                Format(ChargerChaineRessourceTraduite(
                           NetBaseClientServeurVuz_RS_BaseAConvertirAvecVersionAnterieureHTML),
                       versionFichier, produitCourant, versionConversion,
                       AdresseVersionsAnterieures(APage)));
        };
        const auto illisible = [&](const QString &AAnnee) {
            return Refuser(
                AResultat,
                ChargerChaineRessourceTraduite(NetBaseClientServeurVuz_RS_SauvegardeIllisible) +
                    QStringLiteral("\r\n") +
                    Format(ChargerChaineRessourceTraduite(
                               NetBaseClientServeurVuz_RS_VersionIllisible_SS),
                           AAnnee, AdresseSiteEditeur()));
        };
        switch (produit) {
        case PKV_TAV:
            // Accepts from 24 up to the program's own major: with a program of major 26, a file
            // 25.3 is below 27 and gives 1, while a file 27 gives 0.
            if (AVersionFichier >= TypeVersion::Create({24}))
                return AVersionFichier < TypeVersion::Create({premierProgramme + 1}) ? 1 : 0;
            return aConvertir(PKV_TAV);
        case PKV_DORVANE:
            // The formatter class decides before the version here: these two need version 20 or
            // later, the single-file one goes by generation, and the last two are refused whatever
            // their version. An unknown or null class ends in 0.
            if (EstClasse(AClasse, TDvnFormatterFichierDvn::Classe()) ||
                EstClasse(AClasse, TDvnFormatterFichierDvnAncien::Classe()))
                return AVersionFichier >= TypeVersion::Create({20}) ? 1 : aConvertir(PKV_DORVANE);
            if (EstClasse(AClasse, TDvnFormatterDVNMonoFichier::Classe()))
                return anterieure ? aConvertir(PKV_DORVANE) : 1;
            if (EstClasse(AClasse, TDvnFormatterDorvaneAncienMonoFichier::Classe()))
                return illisible(QStringLiteral("2007"));
            if (EstClasse(AClasse, TDvnFormatterFichierDvnAgrege::Classe()))
                return illisible(QStringLiteral("2008"));
            return 0;
        case PKV_DIZUDO:
            if (!anterieure) return 1;
            // An older file is sent to the download page of the running program's product, not of
            // its own.
            return aConvertir(information->Produit() == PKV_TAV ? PKV_TAV : PKV_DORVANE);
        default: return 0;
        }
    } catch (...) {
        // The check never raises: an application that cannot answer leaves the decision to
        // the reading.
        RelancerSiGrave();
        return 0;
    }
}
