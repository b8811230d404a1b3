/*
 * Brings groups, users and assignments from the image of another users base into this one. The
 * image is loaded into a separate base, then each step walks its rows, finds or creates the
 * counterpart here and records the pair of numbers in a translator. Later steps depend on those
 * pairs: an assignment is carried over only if every number it holds can be translated.
 * RecupererDonnees puts the assignments on the current data server, while FusionnerDonnees turns
 * them into assignments on server models. A row that raises is skipped and the import goes on.
 */
#include "users/services/ServiceImportBaseUtilisateurs.h"

#include "users/base/BaseXiUTI.h"
#include "users/base/NetBaseUTI.h"
#include "users/notification/NotifieursBaseUTI.h"
#include "users/services/ServiceModeleServeurDonnees.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/services/ServicesAffectationUtilisateur.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"
#include "users/tables/ServeurDonnees.h"

#include "data/base/ServicesBase.h"
#include "data/fichier/ContexteSerialisation.h"
#include "data/verification/ErreursVerification.h"
#include "school/tables/Utilisateur.h"

#include "core/serialisation/Flux.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/socle/ChaineRessource.h"

#include <QList>

#include <functional>

using namespace Qt::StringLiterals;

// Put before a server's name to form the name of the model that stands for it: server "SRV1"
// becomes "Modèle SRV1" when the text is not translated.
TAV_RESSOURCE(ImplServiceUTI_ImportBaseUtilisateurs, RS_PrefixeModele, "Modèle")

bool TTranslateurCle::Traduire(TClass AClasseTable, uint32_t &ANumero) const {
    // Looks up the table's class first, then the row number, so group 3 and user 3 never mix.
    // ANumero is replaced only on success; on false it still holds the source number and must not
    // be used here.
    const auto table = FAssociations.constFind(AClasseTable);
    if (table == FAssociations.constEnd()) return false;
    const auto n = table->constFind(ANumero);
    if (n == table->constEnd()) return false;
    ANumero = *n;
    return true;
}

namespace {

// The other base, read whole from its image into a pair of its own.
class TSourceImport {
public:
    // The order matters: the pair is linked, then product, context and version are set, then the
    // file is given its data sets, and only then is the image read.
    TSourceImport(const QByteArray &AImage, TBaseXiUTI &ACible) {
        Net->AffecterBaseXi(Base.get());
        Base->AttacherStockage(Interroger<IBaseTrans>(Net->CommeInterface()));
        // The other base must be of a product this one takes.
        if (auto *cible = dynamic_cast<TNetBaseUTI *>(ACible.Stockage()))
            Net->SetInfosProduit(cible->ProduitBase(), cible->ProduitsAcceptes(), 0);
        Net->SetContexteSerialisation(
            Creer<TContexteSerialisationNetBase>(TPtr<IInterface>(), Net.get()));
        Net->SetVersionBase(Net->VersionBaseCourante());
        Fichier = Creer<TNetFichierParametresUtilisateurs>(Net.get());
        Net->SetFichierNetBase(Fichier.get());
        // Every data set has to be handed to the file before LireDepuisFlux, which works from what
        // the file has been given.
        for (const TPtr<TCustomNetDonnee> &d : Net->NetDonnees())
            Fichier->AjouterNetDonnee(d.get());
        TMemoryStream flux;
        flux.Write(AImage.constData(), AImage.size());
        // Writing leaves the position at the end of the stream; without this the read would start
        // after the last byte.
        flux.SetPosition(0);
        TPtr<IErreur> erreur;
        Fichier->LireDepuisFlux(erreur, &flux, nullptr);
        // Raised from the constructor, so an unreadable image stops the import before this base is
        // changed.
        if (erreur) throw Exception(TexteErreur(erreur));
        // A single-seat base holds one data server: the users' assignments are read on it.
        const TCardinalDynArray serveurs = Base->XiServeurDonnees->TousLesNumeros();
        // No server or several both give 0, which later steps take as "no single server": {12}
        // gives 12, {12, 15} gives 0.
        ServeurUnique = serveurs.size() == 1 ? serveurs.first() : 0;
    }
    ~TSourceImport() {
        // The file was built on Net, so it is let go first. Base is the first member declared and
        // thus the last destroyed, after the Net that was linked to it.
        Fichier = TPtr<TNetFichierParametresUtilisateurs>();
        Net->Free();
    }
    // The destructor frees Net, so a copy would free it a second time.
    TSourceImport(const TSourceImport &) = delete;
    TSourceImport &operator=(const TSourceImport &) = delete;

    TPtr<TBaseXiUTI> Base = Creer<TBaseXiUTI>(0u, false, true);
    TPtr<TNetBaseUTI> Net = Creer<TNetBaseUTI>();
    TPtr<TNetFichierParametresUtilisateurs> Fichier;
    uint32_t ServeurUnique = 0;
};

// One import: the source, this base, the translator and the counters.
class TImport {
public:
    // Building Source reads the whole image, so once the constructor returns the other base is
    // ready to be walked.
    TImport(TServiceImportBaseUtilisateurs &AService, TBaseXiUTI &ACible, const QByteArray &AImage,
            TypeGenresClientMetier AGenres, TypeOptionsRecuperation AOptions)
        : Service(AService), Cible(ACible), Source(AImage, ACible), Genres(AGenres),
          Options(AOptions) {}

    // Groupes comes first: it fills GroupesIgnores, which Utilisateurs reads, and the group keys.
    // The assignment steps come last because they need both group and user keys, and
    // AffectationsModeles also needs those made by Modeles.
    void Groupes();
    void Utilisateurs();
    void Affectations();
    void Modeles();
    void AffectationsModeles();

    TServiceImportBaseUtilisateurs &Service;
    TBaseXiUTI &Cible;
    TSourceImport Source;
    const TypeGenresClientMetier Genres;
    const TypeOptionsRecuperation Options;
    // Source number to number here, by table. A row left out has no entry, and that alone keeps
    // its assignments out.
    TTranslateurCle Cles;
    // Numbers of the other base, not of this one.
    QList<uint32_t> GroupesIgnores;
    uint32_t GroupesCrees = 0, GroupesModifies = 0, UtilisateursCrees = 0, UtilisateursModifies = 0;

private:
    // A row's failure is passed over.
    static void Ligne(const std::function<void()> &A) {
        // A return inside the lambda ends only the row in hand, not the walk. Exceptions of other
        // types than Exception still go through.
        try {
            A();
        } catch (const Exception &) {}
    }
    bool Reserve(const TXiUtilisateur &ATable, uint32_t ANumero) const;
    void AppliquerAffectationModele(uint32_t AModele, uint32_t AGroupe, uint32_t AUtilisateur);
};

// Tests both the two known numbers and the kind, so a supervisor or guest row is recognised either
// way. Utilisateurs asks this of the row found here, which a login or a name may have matched.
bool TImport::Reserve(const TXiUtilisateur &ATable, uint32_t ANumero) const {
    const TypeGenreUtilisateur genre = ATable.GetExistant(ANumero).GenreUtilisateur;
    return ANumero == ATable.NumeroSuperUtilisateur() || ANumero == ATable.NumeroInvite() ||
           genre == GU_SuperUtilisateur || genre == GU_Invite;
}

void TImport::Groupes() {
    const TXiGroupeUtilisateurs &source = *Source.Base->XiGroupeUtilisateurs;
    TXiGroupeUtilisateurs &cible = *Cible.XiGroupeUtilisateurs;
    for (uint32_t n : source.TousLesNumeros())
        Ligne([&] {
            TypeGroupeUtilisateurs g = source.GetExistant(n);
            TypeGenresClientMetier genres;
            // Keeps the client kinds that the group allows and the caller supports. A group open
            // to both, with only GCM_TAV supported, keeps GCM_TAV; one open only to
            // GCM_DIRIZIRORAR keeps nothing and is ignored.
            for (TypeGenreClientMetier k : {GCM_TAV, GCM_DIRIZIRORAR})
                if (g.ConnexionAutorisee[k] && Genres.Contient(k)) genres.Inclure(k);
            if (genres.EstVide()) {
                GroupesIgnores.append(n);
                return;
            }
            uint32_t contrepartie = 0;
            // A group with a special origin is matched by that origin first, so it is found even
            // if renamed here. The name serves for the others and as a fallback.
            if (g.OrigineCreation != OCGU_Utilisateur)
                contrepartie = cible.NumeroGroupeDOrigine(g.OrigineCreation);
            if (!contrepartie) contrepartie = cible.NumeroGroupeDeNom(g.Nom);
            // Connections are narrowed to the kept kinds, except for an administration group,
            // which keeps them as read.
            if (g.Autorisations != GA_Admin)
                for (TypeGenreClientMetier k : {GCM_TAV, GCM_DIRIZIRORAR})
                    g.ConnexionAutorisee[k] = genres.Contient(k);
            if (!contrepartie) {
                bool prendre = Options.Contient(OR_Creer);
                // Without OR_Creer, the group is still created if one of its users has a login
                // known here. With OR_MettreAJour, Affectations can then move that user into it,
                // which needs the group's key.
                if (!prendre)
                    for (uint32_t a :
                         Source.Base->XiAffectationUtilisateur->AffectationsDuGroupe(n)) {
                        const uint32_t u =
                            Source.Base->XiAffectationUtilisateur->GetExistant(a).NumeroUtilisateur;
                        const TypeUtilisateur *lu = Source.Base->XiUtilisateur->Get(u);
                        // Get may give no row for the assignment's user, hence the test before the
                        // login is read.
                        if (lu && Cible.XiUtilisateur->NumeroDeLogin(lu->LoginUtilisateur)) {
                            prendre = true;
                            break;
                        }
                    }
                if (!prendre) return;
                uint32_t nouveau = 0;
                // Goes through the group service, so its refusals apply: a second GA_Admin group
                // on a base with a fixed one raises, and the source group is left without a key.
                DonnerService<IServiceGroupeUtilisateurs>(Cible)->Creer(
                    g.Autorisations, g.Nom, g.ConnexionAutorisee, g.Droits, nouveau);
                ++GroupesCrees;
                // Recorded before the rewrite below, so the group stays usable for assignments
                // even if that rewrite raises.
                Cles.Associer(TXiGroupeUtilisateurs::ClassType(), n, nouveau);
                // The new row keeps its own origin when the other base's would make it the
                // administration group, and no link into the other base's Office 365 rows.
                const TypeGroupeUtilisateurs cree = cible.GetExistant(nouveau);
                g.Ident = cree.Ident;
                g.NumeroO365 = cree.NumeroO365;
                // At this point the new row has the origin OCGU_Utilisateur given by Creer. The
                // source's origin replaces it only if it is not OCGU_Admin and no group here has
                // it yet.
                if (g.OrigineCreation == OCGU_Admin ||
                    cible.NumeroGroupeDOrigine(g.OrigineCreation))
                    g.OrigineCreation = cree.OrigineCreation;
                cible.Modifier(nouveau, g);
                return;
            }
            // Recorded before the options are looked at: a group that is not to be updated must
            // still be translatable. An administration group here is never overwritten.
            Cles.Associer(TXiGroupeUtilisateurs::ClassType(), n, contrepartie);
            if (!Options.Contient(OR_MettreAJour) || cible.EstGroupeAdministrateur(contrepartie))
                return;
            const TypeGroupeUtilisateurs avant = cible.GetExistant(contrepartie);
            // g is the source row and is about to replace the whole row here, so the fields that
            // belong to this base are put back first.
            g.Ident = avant.Ident;
            g.NumeroO365 = avant.NumeroO365;
            g.OrigineCreation = avant.OrigineCreation;
            // A match by origin may bring a name that another group already bears. If the source
            // "Compta" matches group 4 while group 9 is called "Compta", group 4 keeps its present
            // name.
            const uint32_t homonyme = cible.NumeroGroupeDeNom(g.Nom);
            if (homonyme && homonyme != contrepartie) g.Nom = avant.Nom;
            cible.Modifier(contrepartie, g);
            TGestionnaireInvocateursMultiples &m = Cible.GestionnaireInvocateurs();
            NotifieurDiffusionBaseUTI(m)->SurModificationGroupeUtilisateurs(GM_Modification, g);
            NotifieurModificationsBaseUTI(m)->SurChangementGroupeUtilisateurs();
            ++GroupesModifies;
        });
}

void TImport::Utilisateurs() {
    const TXiUtilisateur &source = *Source.Base->XiUtilisateur;
    TXiUtilisateur &cible = *Cible.XiUtilisateur;
    const TXiAffectationUtilisateur &affectations = *Source.Base->XiAffectationUtilisateur;
    const bool orphelins = Options.Contient(OR_UtilisateurOrphelin);
    for (uint32_t n : source.TousLesNumeros())
        Ligne([&] {
            TypeUtilisateur u = source.GetExistant(n);
            // The other base's supervisor and guest stand for this base's, which stay as
            // they are.
            if (u.GenreUtilisateur == GU_SuperUtilisateur || u.GenreUtilisateur == GU_Invite ||
                u.LoginUtilisateur.MemeValeurQue(u"SPR"_s) ||
                u.LoginUtilisateur.MemeValeurQue(u"INV"_s))
                return;
            const uint32_t serveur = Source.ServeurUnique;
            // Unless orphans are wanted, a user is judged on the single server of the other base:
            // with none or several, no user is taken, and a user of an ignored group is left out.
            // A user without a group passes here and is stopped further down only if it would have
            // to be created.
            if (!orphelins) {
                if (!serveur) return;
                const uint32_t groupe = affectations.GroupeDeUtilisateurSurServeur(n, serveur);
                if (groupe && GroupesIgnores.contains(groupe)) return;
            }
            uint32_t contrepartie = cible.NumeroDeLogin(u.LoginUtilisateur);
            // Remembers how the row was found, because only matches by login count as modified.
            const bool parLogin = contrepartie != 0;
            if (!contrepartie) {
                if (!Options.Contient(OR_Creer)) return;
                if (!orphelins && !affectations.NumeroAffectation(serveur, n)) return;
                // An unknown login may still belong to someone present under the same name and
                // first name. That row is then reused and takes the source's login, instead of a
                // second one being created.
                contrepartie = cible.NumeroDeNomPrenom(u.Nom, u.Prenom);
                if (!contrepartie) {
                    DonnerService<IServiceUtilisateur>(Cible)->Creer(
                        u.Civilite, u.Nom, u.Prenom, u.LoginUtilisateur, u.GenreUtilisateur,
                        contrepartie);
                    ++UtilisateursCrees;
                }
            } else if (!Options.Contient(OR_MettreAJour))
                return;
            // Comes before Associer, so a reserved user here is neither rewritten nor given
            // assignments from the other base.
            if (Reserve(cible, contrepartie)) return;
            Cles.Associer(TXiUtilisateur::ClassType(), n, contrepartie);
            const TypeUtilisateur avant = cible.GetExistant(contrepartie);
            // The identifier, the kind and the Office 365 link stay those of this base; everything
            // else comes from the source, for a row just created as well.
            u.Ident = avant.Ident;
            u.GenreUtilisateur = avant.GenreUtilisateur;
            u.NumeroO365 = avant.NumeroO365;
            cible.Modifier(contrepartie, u);
            TGestionnaireInvocateursMultiples &m = Cible.GestionnaireInvocateurs();
            NotifieurDiffusionBaseUTI(m)->SurModificationUtilisateur(GM_Modification, u);
            NotifieurModificationsBaseUTI(m)->SurChangementUtilisateur();
            if (parLogin) ++UtilisateursModifies;
        });
}

void TImport::Affectations() {
    const TXiAffectationUtilisateur &source = *Source.Base->XiAffectationUtilisateur;
    for (uint32_t n : source.TousLesNumeros())
        Ligne([&] {
            const TypeAffectationUtilisateur a = source.GetExistant(n);
            uint32_t serveur = a.NumeroServeurDonnees, groupe = a.NumeroGroupeUtilisateurs,
                     utilisateur = a.NumeroUtilisateur;
            // The numbers are translated in place, and one missing key drops the assignment. With
            // server 1 to 2, group 3 to 10 and user 8 to 21 recorded, the row (1, 3, 8) becomes
            // (2, 10, 21).
            if (!Cles.Traduire(TXiServeurDonnees::ClassType(), serveur) ||
                !Cles.Traduire(TXiGroupeUtilisateurs::ClassType(), groupe) ||
                !Cles.Traduire(TXiUtilisateur::ClassType(), utilisateur))
                return;
            const uint32_t existante =
                Cible.XiAffectationUtilisateur->NumeroAffectation(serveur, utilisateur);
            // A user has one group per server: none yet calls for OR_Creer, a different one for
            // OR_MettreAJour, and the same one needs nothing.
            const bool creer = !existante && Options.Contient(OR_Creer);
            const bool changer =
                existante && Options.Contient(OR_MettreAJour) &&
                Cible.XiAffectationUtilisateur->GetExistant(existante).NumeroGroupeUtilisateurs !=
                    groupe;
            if (!creer && !changer) return;
            uint32_t faite = 0;
            DonnerService<IServiceAffectationUtilisateur>(Cible)->AffecterUtilisateurAuGroupe(
                serveur, utilisateur, groupe, faite);
        });
}

void TImport::Modeles() {
    // Finds or creates a model by name. An existing model gets its key only with OR_MettreAJour,
    // so without that option its assignments are left untouched. The class passed in keeps source
    // model 3 apart from source server 3.
    const auto modele = [&](TClass AClasse, uint32_t ASource, const QString &ANom) {
        Ligne([&] {
            uint32_t m = Cible.XiModeleServeurDonnees->NumeroModeleDeNom(ANom);
            if (m) {
                if (Options.Contient(OR_MettreAJour)) Cles.Associer(AClasse, ASource, m);
            } else if (Options.Contient(OR_Creer)) {
                DonnerService<IServiceModeleServeurDonnees>(Cible)->Creer(ANom, m);
                Cles.Associer(AClasse, ASource, m);
            }
        });
    };
    const TXiModeleServeurDonnees &modeles = *Source.Base->XiModeleServeurDonnees;
    for (uint32_t n : modeles.TousLesNumeros())
        modele(TXiModeleServeurDonnees::ClassType(), n,
               modeles.GetExistant(n).NomModeleServeurDonnees);
    const QString prefixe =
        ChargerChaineRessourceTraduite(ImplServiceUTI_ImportBaseUtilisateurs_RS_PrefixeModele);
    const TXiServeurDonnees &serveurs = *Source.Base->XiServeurDonnees;
    // Each server of the other base becomes a model here, recorded under the servers' class so
    // that AffectationsModeles can translate server numbers into model numbers.
    for (uint32_t n : serveurs.TousLesNumeros())
        modele(TXiServeurDonnees::ClassType(), n,
               prefixe + u' ' + serveurs.GetExistant(n).NomSysteme);
}

// AModele is already a number of this base, while AGroupe and AUtilisateur are still those of the
// other one and are translated here. This lets both walks of AffectationsModeles share the same
// rules.
void TImport::AppliquerAffectationModele(uint32_t AModele, uint32_t AGroupe,
                                         uint32_t AUtilisateur) {
    Ligne([&] {
        if (!Cles.Traduire(TXiGroupeUtilisateurs::ClassType(), AGroupe) ||
            !Cles.Traduire(TXiUtilisateur::ClassType(), AUtilisateur))
            return;
        const TXiModeleAffectationUtilisateur &cible = *Cible.XiModeleAffectationUtilisateur;
        const uint32_t existante = cible.NumeroAffectationModele(AModele, AUtilisateur);
        const bool creer = !existante && Options.Contient(OR_Creer);
        const bool changer = existante && Options.Contient(OR_MettreAJour) &&
                             cible.GetExistant(existante).NumeroGroupeUtilisateurs != AGroupe;
        if (!creer && !changer) return;
        uint32_t faite = 0;
        DonnerService<IServiceModeleAffectationUtilisateur>(Cible)->AffecterUtilisateurAuGroupe(
            AModele, AUtilisateur, AGroupe, faite);
    });
}

void TImport::AffectationsModeles() {
    const TXiModeleAffectationUtilisateur &modeles = *Source.Base->XiModeleAffectationUtilisateur;
    for (uint32_t n : modeles.TousLesNumeros()) {
        const TypeModeleAffectationUtilisateur a = modeles.GetExistant(n);
        uint32_t modele = a.NumeroModeleServeurDonnees;
        if (Cles.Traduire(TXiModeleServeurDonnees::ClassType(), modele))
            AppliquerAffectationModele(modele, a.NumeroGroupeUtilisateurs, a.NumeroUtilisateur);
    }
    // Server assignments come after the model ones. If a source model and a prefixed server name
    // lead to the same model here, this pass finds the user's assignment already made and changes
    // its group only with OR_MettreAJour.
    const TXiAffectationUtilisateur &affectations = *Source.Base->XiAffectationUtilisateur;
    for (uint32_t n : affectations.TousLesNumeros()) {
        const TypeAffectationUtilisateur a = affectations.GetExistant(n);
        uint32_t modele = a.NumeroServeurDonnees;
        if (Cles.Traduire(TXiServeurDonnees::ClassType(), modele))
            AppliquerAffectationModele(modele, a.NumeroGroupeUtilisateurs, a.NumeroUtilisateur);
    }
}

} // namespace

TPtr<IResultat> TServiceImportBaseUtilisateurs::RecupererDonnees(
    const QByteArray &AFluxBaseUtilisateurs, TypeGenresClientMetier AGenresClientMetierSupportes,
    TypeOptionsRecuperation AOptionsRecuperation, uint32_t &ANbGroupesUtilisateursCrees,
    uint32_t &ANbGroupesUtilisateursModifies, uint32_t &ANbUtilisateursCrees,
    uint32_t &ANbUtilisateursModifies, bool &AIdentifierPrenoms) {
    // Cleared before the image is read, and filled only at the end, so an exception leaves the
    // counters at zero.
    ANbGroupesUtilisateursCrees = ANbGroupesUtilisateursModifies = ANbUtilisateursCrees =
        ANbUtilisateursModifies = 0;
    AIdentifierPrenoms = false;
    TImport import(*this, *BaseUTI(), AFluxBaseUtilisateurs, AGenresClientMetierSupportes,
                   AOptionsRecuperation);
    // True for a file version below 4.0.1: 4.0.0 gives true, 4.0.1 gives false.
    AIdentifierPrenoms = import.Source.Net->VersionFichier() < TypeVersion{4, 0, 1};
    const uint32_t serveur = BaseUTI()->XiServeurDonnees->GetNumeroServeurDonneesCourant();
    // The only server key ever recorded on this path. If the other base has no single server, or
    // this one has no current server, Affectations translates nothing and only groups and users
    // come over.
    if (import.Source.ServeurUnique && serveur)
        import.Cles.Associer(TXiServeurDonnees::ClassType(), import.Source.ServeurUnique, serveur);
    import.Groupes();
    import.Utilisateurs();
    import.Affectations();
    ANbGroupesUtilisateursCrees = import.GroupesCrees;
    ANbGroupesUtilisateursModifies = import.GroupesModifies;
    ANbUtilisateursCrees = import.UtilisateursCrees;
    ANbUtilisateursModifies = import.UtilisateursModifies;
    return {};
}

TPtr<IResultat> TServiceImportBaseUtilisateurs::FusionnerDonnees(
    const QByteArray &AFluxBaseUtilisateurs, TypeGenresClientMetier AGenresClientMetierSupportes,
    TypeOptionsRecuperation AOptionsRecuperation, uint32_t &ANbGroupesUtilisateursCrees,
    uint32_t &ANbGroupesUtilisateursModifies, uint32_t &ANbUtilisateursCrees,
    uint32_t &ANbUtilisateursModifies) {
    ANbGroupesUtilisateursCrees = ANbGroupesUtilisateursModifies = ANbUtilisateursCrees =
        ANbUtilisateursModifies = 0;
    // No server key is recorded here, since servers become models. Utilisateurs still judges by
    // the single server, so a source with several servers yields users only with
    // OR_UtilisateurOrphelin.
    TImport import(*this, *BaseUTI(), AFluxBaseUtilisateurs, AGenresClientMetierSupportes,
                   AOptionsRecuperation);
    import.Groupes();
    import.Utilisateurs();
    import.Modeles();
    import.AffectationsModeles();
    ANbGroupesUtilisateursCrees = import.GroupesCrees;
    ANbGroupesUtilisateursModifies = import.GroupesModifies;
    ANbUtilisateursCrees = import.UtilisateursCrees;
    ANbUtilisateursModifies = import.UtilisateursModifies;
    return {};
}

void TServiceImportBaseUtilisateurs::DefinirProxies() {
    // The list is empty because the numbers in this interface are counts, not row numbers to be
    // translated between peers.
    Publier(InfoServiceInvocableAuto<IServiceImportBaseUtilisateurs>(), {});
}
