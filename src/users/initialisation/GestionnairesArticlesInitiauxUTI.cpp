/*
 * Gives a users base its starting rows: the data server, the supervisor and the guest, the default
 * staff users, the groups and the assignments that join them. The methods look for an existing row
 * first and create one through a service only when none is found and ASansCreation is false, so
 * they can run again on a filled base. Assignments rely on the current server, the supervisor's
 * number and the groups' origins, so servers, users and groups must be handled before them. The
 * ApresCreationArticlesInitiaux methods add defaults only when the row count they receive is 0.
 */
#include "users/initialisation/GestionnairesArticlesInitiauxUTI.h"

#include "users/base/BaseXiUTI.h"
#include "users/initialisation/InitialisationDroitBUDeVUZ.h"
#include "users/services/ServiceGroupeUtilisateurs.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/services/ServicesAffectationUtilisateur.h"
#include "users/services/ServicesServeurs.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/ServeurDonnees.h"

#include "data/base/ServicesBase.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/systeme/Registre.h"

using namespace Qt::StringLiterals;

// These texts are also search keys: groups and users are looked up by the translated name, so the
// same resource must serve for creating a row and for finding it again.
TAV_RESSOURCE(Const_BaseUtilisateurs, RS_NomGroupeAdministration, "Administration")
TAV_RESSOURCE(Const_BaseUtilisateurs, RS_UtilisateurInvite, "Invité")
TAV_RESSOURCE(Const_BaseUtilisateurs, RS_UtilisateurSuperviseur, "Superviseur")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomGroupeCPE, "CPE")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomGroupeSurveillant, "Surveillants")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomGroupeConseiller, "Conseillers d'orientation")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomGroupeEncadrement, "Encadrement social")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomGroupeInfirmerie, "Infirmier(e)")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomGroupeMedecin, "Médecins")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomGroupeConseilDeClasse, "Conseil de classe")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomUtilisateurCPE, "CPE")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomUtilisateurSurveillant, "Surveillants")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomUtilisateurConseiller, "Conseiller d'orientation")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomUtilisateurInfirmiere, "Infirmier(e)")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomUtilisateurMedecin, "Médecin scolaire")
TAV_RESSOURCE(Const_UtilisateurVUZ, RS_NomUtilisateurConseilDeClasse, "Conseil de classe")

namespace {

// One staff origin with its default group and, where there is one, its default user. The names are
// pointers to resources, not text, so that translation happens at each use and not when the table
// is built.
struct TypeDefautPersonnel {
    TypeOrigineCreationGroupeUtilisateur Origine;
    const TChaineRessource *NomGroupe;
    const TChaineRessource *NomUtilisateur; // none for the social staff
    // Null together with NomUtilisateur; the loops test the name before they touch the login.
    const char16_t *Login;
};

// The order matters to the creation of users: the first entry that has a user is treated
// differently from those after it.
const TypeDefautPersonnel DefautsPersonnel[] = {
    {OCGU_CPE, &Const_UtilisateurVUZ_RS_NomGroupeCPE, &Const_UtilisateurVUZ_RS_NomUtilisateurCPE,
     u"CE"},
    {OCGU_Surveillant, &Const_UtilisateurVUZ_RS_NomGroupeSurveillant,
     &Const_UtilisateurVUZ_RS_NomUtilisateurSurveillant, u"SU"},
    {OCGU_Conseiller, &Const_UtilisateurVUZ_RS_NomGroupeConseiller,
     &Const_UtilisateurVUZ_RS_NomUtilisateurConseiller, u"CO"},
    {OCGU_Encadrement, &Const_UtilisateurVUZ_RS_NomGroupeEncadrement, nullptr, nullptr},
    {OCGU_Infirmerie, &Const_UtilisateurVUZ_RS_NomGroupeInfirmerie,
     &Const_UtilisateurVUZ_RS_NomUtilisateurInfirmiere, u"IF"},
    {OCGU_Medecin, &Const_UtilisateurVUZ_RS_NomGroupeMedecin,
     &Const_UtilisateurVUZ_RS_NomUtilisateurMedecin, u"MS"},
    {OCGU_ConseildeClasse, &Const_UtilisateurVUZ_RS_NomGroupeConseilDeClasse,
     &Const_UtilisateurVUZ_RS_NomUtilisateurConseilDeClasse, u"CC"},
};

// Gives an empty name for an origin that is neither the administration nor in DefautsPersonnel.
// The first match wins, so an origin should appear there once.
QString NomGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) {
    if (AOrigine == OCGU_Admin)
        return ChargerChaineRessourceTraduite(Const_BaseUtilisateurs_RS_NomGroupeAdministration);
    for (const TypeDefautPersonnel &d : DefautsPersonnel)
        if (d.Origine == AOrigine) return ChargerChaineRessourceTraduite(*d.NomGroupe);
    return QString();
}

// A range test, so it depends on the order of the enumeration: a value inserted between the two
// bounds becomes a fixed origin, which is searched by origin and accepted by
// AffecterUtilisateurNomme.
bool EstOrigineFixe(TypeOrigineCreationGroupeUtilisateur AOrigine) {
    return AOrigine >= OCGU_Admin && AOrigine <= OCGU_ConseildeClasse;
}

} // namespace

// --- data servers ---

uint32_t TGestionnaireServeursDonneesInitiaux::CreerServeurDonnees(bool ASansCreation,
                                                                   const QString &ANomSysteme) {
    // With ASansCreation the answer is 0 when the server is unknown; otherwise the service puts
    // the new number into n.
    uint32_t n = BaseUTI().XiServeurDonnees->NumeroServeurDeNomSysteme(ANomSysteme);
    if (!n && !ASansCreation)
        DonnerService<IServiceServeurDonnees>(BaseUTI())->Creer(ANomSysteme, n);
    return n;
}

void TGestionnaireServeursDonneesInitiauxMonoServeur::CreerArticlesInitiaux(bool ASansCreation) {
    const uint32_t n = CreerServeurDonnees(ASansCreation, u"MonoServeur"_s);
    // Set even when n is 0. The assignments read this number and do nothing without a server, so
    // this must come before them.
    BaseUTI().XiServeurDonnees->SetNumeroServeurDonneesCourant(n);
}

// --- users ---

uint32_t TGestionnaireUtilisateursInitiaux::CreerUtilisateurDuGenre(
    bool ASansCreation, const QString &ACivilite, const QString &ANom, const QString &APrenom,
    const QString &ALogin, TypeGenreUtilisateur AGenre, const QString &AParametreMotDePasse) {
    TXiUtilisateur &table = *BaseUTI().XiUtilisateur;
    // The search goes by kind and not by name or login, so a supervisor who has been renamed is
    // still found and no second one is created. The first row of the kind is returned, which suits
    // kinds held by a single user.
    for (uint32_t n : table.TousLesNumeros())
        if (table.GetExistant(n).GenreUtilisateur == AGenre) return n;
    if (ASansCreation) return 0;
    uint32_t n = 0;
    DonnerService<IServiceUtilisateur>(BaseUTI())->Creer(
        ACivilite, ANom, APrenom, TypeLoginChiffre::Create(ALogin), AGenre, n);
    QString motDePasse;
    // Reached only after a creation, so the password of a user who already existed is not
    // replaced. The default staff users pass no parameter name and skip the registry; a missing or
    // empty value leaves the password as the service set it.
    if (n && !AParametreMotDePasse.isEmpty() &&
        TRegistreOrlek::LireChaine(rrMachine, QString(), AParametreMotDePasse, motDePasse) &&
        !motDePasse.isEmpty()) {
        // The row is read back so that the fields written by the service are kept and only the
        // password changes.
        TypeUtilisateur u = table.GetExistant(n);
        u.MotDePasse = TypeMotDePasseChiffre::Create(motDePasse);
        table.Modifier(n, u);
    }
    motDePasse.fill(u'\0');
    return n;
}

uint32_t TGestionnaireUtilisateursInitiaux::CreerUtilisateurDeLogin(bool ASansCreation,
                                                                    const QString &ACivilite,
                                                                    const QString &ANom,
                                                                    const QString &APrenom,
                                                                    const QString &ALogin) {
    // The kind is not compared: a user already holding this login is returned unchanged, and the
    // names passed in serve only for a creation.
    uint32_t n = BaseUTI().XiUtilisateur->NumeroDeLogin(TypeLoginChiffre::Create(ALogin));
    if (!n && !ASansCreation)
        DonnerService<IServiceUtilisateur>(BaseUTI())->Creer(
            ACivilite, ANom, APrenom, TypeLoginChiffre::Create(ALogin), GU_Standard, n);
    return n;
}

void TGestionnaireUtilisateursInitiaux::CreerArticlesInitiaux(bool ASansCreation) {
    TXiUtilisateur &table = *BaseUTI().XiUtilisateur;
    const uint32_t superviseur = CreerUtilisateurDuGenre(
        ASansCreation, QString(),
        ChargerChaineRessourceTraduite(Const_BaseUtilisateurs_RS_UtilisateurSuperviseur), QString(),
        u"SPR"_s, GU_SuperUtilisateur, u"MotDePasseInitialSuperviseur"_s);
    // Given to the table even when it is 0, which happens when nobody was found and creation is
    // off. The assignments later read it through NumeroSuperUtilisateur; only a real row has its
    // login protected.
    table.SetNumeroSuperUtilisateur(superviseur);
    if (superviseur) table.ProtegerLogin(superviseur);
    const uint32_t invite = CreerUtilisateurDuGenre(
        ASansCreation, QString(),
        ChargerChaineRessourceTraduite(Const_BaseUtilisateurs_RS_UtilisateurInvite), QString(),
        u"INV"_s, GU_Invite, u"MotDePasseInitialInvite"_s);
    table.SetNumeroInvite(invite);
    if (invite) table.ProtegerLogin(invite);
}

void TGestionnaireUtilisateursInitiauxVUZ::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    // With a non-zero count nothing is added, so default users deleted from a base in use do not
    // come back.
    if (!FOptionVuz || ANombreArticlesAvant != 0) return;
    // The first one only when no standard user exists yet.
    bool premier = true;
    for (const TypeDefautPersonnel &d : DefautsPersonnel) {
        // Skipped before premier is cleared, so an entry without a user does not use up the first
        // turn.
        if (!d.NomUtilisateur) continue;
        // If standard user 7 already exists, the search by kind returns 7 and the login CE is not
        // created, while SU, CO, IF, MS and CC are still looked up by login and created when
        // absent. Searching by kind for those too would return the first standard user each time
        // and create nothing more.
        if (premier)
            CreerUtilisateurDuGenre(false, QString(),
                                    ChargerChaineRessourceTraduite(*d.NomUtilisateur), QString(),
                                    QString::fromUtf16(d.Login), GU_Standard);
        else
            CreerUtilisateurDeLogin(false, QString(),
                                    ChargerChaineRessourceTraduite(*d.NomUtilisateur), QString(),
                                    QString::fromUtf16(d.Login));
        premier = false;
    }
}

// --- groups ---

uint32_t TGestionnaireGroupesUtilisateursInitiaux::CreerGroupe(
    bool ASansCreation, TypeGenreAutorisation AAutorisation, const QString &ANom,
    const TypeConnexionAutoriseeGenreClientMetier &AConnexion,
    const TypeDroitsGenreClientMetier &ADroits) {
    TXiGroupeUtilisateurs &table = *BaseUTI().XiGroupeUtilisateurs;
    uint32_t n = 0;
    // Any administrators' group stands in for the one asked for, whatever its name: with groups 4
    // and 9 in the list, 4 is returned. This avoids a second administration group when the first
    // was renamed.
    if (AAutorisation == GA_Admin) {
        const TCardinalDynArray admins = table.GroupesAdministrateurs();
        if (!admins.isEmpty()) n = admins.first();
    }
    // A group found by name keeps its own authorisation, connections and rights; those passed in
    // are used only for a creation.
    if (!n) n = table.NumeroGroupeDeNom(ANom);
    if (!n && !ASansCreation)
        DonnerService<IServiceGroupeUtilisateurs>(BaseUTI())->Creer(AAutorisation, ANom, AConnexion,
                                                                    ADroits, n);
    return n;
}

uint32_t TGestionnaireGroupesUtilisateursInitiaux::CreerGroupeDOrigine(
    bool ASansCreation, TypeGenreAutorisation AAutorisation,
    TypeOrigineCreationGroupeUtilisateur AOrigine, const QString &ANom,
    const TypeConnexionAutoriseeGenreClientMetier &AConnexion,
    const TypeDroitsGenreClientMetier &ADroits) {
    // Other origins do not single out one group, so the name decides.
    if (!EstOrigineFixe(AOrigine))
        return CreerGroupe(ASansCreation, AAutorisation, ANom, AConnexion, ADroits);
    TXiGroupeUtilisateurs &table = *BaseUTI().XiGroupeUtilisateurs;
    uint32_t n = table.NumeroGroupeDOrigine(AOrigine);
    // Leaving here when creation is off also keeps the step below from writing to an existing row.
    if (n || ASansCreation) return n;
    // A group that bears the expected name but not the origin is adopted instead of duplicated. If
    // group 6 is named CPE, it receives OCGU_CPE and keeps its rights, and the next run finds it
    // by origin even if it has been renamed. When the row cannot be read, a new group is created.
    n = table.NumeroGroupeDeNom(ANom);
    TypeGroupeUtilisateurs g;
    if (n && table.Lire(n, g)) {
        g.OrigineCreation = AOrigine;
        table.Modifier(n, g);
        return n;
    }
    DonnerService<IServiceGroupeUtilisateurs>(BaseUTI())->CreerAvecOrigineCreation(
        AAutorisation, AOrigine, ANom, AConnexion, ADroits, n);
    return n;
}

void TGestionnaireGroupesUtilisateursInitiaux::CreerArticlesInitiaux(bool ASansCreation) {
    const TypeConnexionAutoriseeGenreClientMetier connexion = {true, true};
    TypeDroitsGenreClientMetier droits;
    DroitsGroupeAdministration(droits, GA_Admin);
    TXiGroupeUtilisateurs &table = *BaseUTI().XiGroupeUtilisateurs;
    const QString nom =
        ChargerChaineRessourceTraduite(Const_BaseUtilisateurs_RS_NomGroupeAdministration);
    // With a fixed administration group, that very group is found by origin, or created, and its
    // number is given to the table. Otherwise any administrators' group is enough, and one is
    // created only when there is none.
    if (BaseUTI().AvecGroupeAdministrateurFixe()) {
        const uint32_t n =
            CreerGroupeDOrigine(ASansCreation, GA_Admin, OCGU_Admin, nom, connexion, droits);
        if (n) table.SetNumeroGroupeAdministrateur(n);
    } else if (table.GroupesAdministrateurs().isEmpty() && !ASansCreation)
        CreerGroupe(false, GA_Admin, nom, connexion, droits);
}

void TGestionnaireGroupesUtilisateursInitiauxVUZ::DroitsGroupeAdministration(
    TypeDroitsGenreClientMetier &ADroits, TypeGenreAutorisation AAutorisation) {
    // The extension is used without a test, so it must be registered before the groups are
    // initialised.
    GetExtension<IInitialisationDroitBUDeVUZ>()->DroitsParDefaut(AAutorisation, ADroits);
}

void TGestionnaireGroupesUtilisateursInitiauxVUZ::DroitsParDefautSelonOrigine(
    TypeDroitsGenreClientMetier &ADroits, TypeGenreAutorisation AAutorisation,
    TypeOrigineCreationGroupeUtilisateur AOrigine) {
    GetExtension<IInitialisationDroitBUDeVUZ>()->DroitsParDefautSelonOrigine(ADroits, AAutorisation,
                                                                             AOrigine);
}

void TGestionnaireGroupesUtilisateursInitiauxVUZ::CreerArticlesInitiaux(bool ASansCreation) {
    TGestionnaireGroupesUtilisateursInitiaux::CreerArticlesInitiaux(ASansCreation);
    if (!FOptionVuz) return;
    const TypeConnexionAutoriseeGenreClientMetier connexion = {false, true};
    // Goes through every entry, including the social staff, who get a group although they have no
    // default user.
    for (const TypeDefautPersonnel &d : DefautsPersonnel) {
        // Declared inside the loop so that each origin starts from a fresh set and keeps nothing
        // of the previous group's rights.
        TypeDroitsGenreClientMetier droits;
        DroitsParDefautSelonOrigine(droits, GA_Modif, d.Origine);
        const uint32_t n = CreerGroupeDOrigine(ASansCreation, GA_Modif, d.Origine,
                                               NomGroupeDOrigine(d.Origine), connexion, droits);
        // Applied to groups that already existed as well, and even when ASansCreation is true.
        if (n) BaseUTI().XiGroupeUtilisateurs->ProtegerGroupe(n);
    }
}

void TGestionnaireGroupesUtilisateursInitiauxVUZ::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    // Needs both a zero count and a base that is the server; elsewhere these groups and options
    // are left alone.
    if (ANombreArticlesAvant != 0 || !BaseUTI().Serveur()) return;
    const TPtr<IServiceGroupeUtilisateurs> service =
        DonnerService<IServiceGroupeUtilisateurs>(BaseUTI());
    struct {
        QString Nom;
        TypeGenreAutorisation Autorisation;
        TypeConnexionAutoriseeGenreClientMetier Connexion;
    } const groupes[] = {{NomGroupeModification(), GA_Modif, {true, false}},
                         {NomGroupeConsultation(), GA_Consult, {true, true}}};
    for (const auto &g : groupes) {
        TypeDroitsGenreClientMetier droits;
        DroitsParDefautSelonOrigine(droits, g.Autorisation, OCGU_Utilisateur);
        // Found or created by name alone, without an origin, unlike the staff groups.
        const uint32_t n = CreerGroupe(false, g.Autorisation, g.Nom, g.Connexion, droits);
        if (n) service->ModifierOptionsDeconnexionAutomatique(n, false, 7200);
    }
    // The administrators' groups come from CreerArticlesInitiaux and are not in the list above, so
    // they receive the same options here.
    for (uint32_t n : BaseUTI().XiGroupeUtilisateurs->GroupesAdministrateurs())
        service->ModifierOptionsDeconnexionAutomatique(n, false, 7200);
}

// --- assignments ---

uint32_t TGestionnaireAffectationsUtilisateursInitiaux::CreerAffectation(bool ASansCreation,
                                                                         uint32_t AServeur,
                                                                         uint32_t AUtilisateur,
                                                                         uint32_t AGroupe) {
    // A user has one assignment per server, and an existing one wins: if user 3 is in group 5 on
    // server 1, asking for group 8 returns the present assignment and leaves him in group 5.
    uint32_t n = BaseUTI().XiAffectationUtilisateur->NumeroAffectation(AServeur, AUtilisateur);
    if (!n && !ASansCreation)
        DonnerService<IServiceAffectationUtilisateur>(BaseUTI())->AffecterUtilisateurAuGroupe(
            AServeur, AUtilisateur, AGroupe, n);
    return n;
}

void TGestionnaireAffectationsUtilisateursInitiaux::AffecterUtilisateurNomme(
    bool ASansCreation, const QString &ANom, const QString &APrenom,
    TypeOrigineCreationGroupeUtilisateur AOrigine) {
    if (!EstOrigineFixe(AOrigine)) return;
    const uint32_t groupe = BaseUTI().XiGroupeUtilisateurs->NumeroGroupeDOrigine(AOrigine);
    const uint32_t utilisateur = BaseUTI().XiUtilisateur->NumeroDeNomPrenom(ANom, APrenom);
    const uint32_t serveur = BaseUTI().XiServeurDonnees->GetNumeroServeurDonneesCourant();
    // All three must be known; if one is 0, nothing is assigned and the caller is not told.
    if (groupe && utilisateur && serveur)
        CreerAffectation(ASansCreation, serveur, utilisateur, groupe);
}

void TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::CreerArticlesInitiaux(
    bool ASansCreation) {
    TBaseXiUTI &b = BaseUTI();
    if (b.AvecGroupeAdministrateurFixe())
        AffecterUtilisateurNomme(
            ASansCreation,
            ChargerChaineRessourceTraduite(Const_BaseUtilisateurs_RS_UtilisateurSuperviseur),
            QString(), OCGU_Admin);
    else {
        // Without a fixed group there is no origin to search by, so the supervisor is taken by the
        // number stored when the users were initialised, and joined to the first administrators'
        // group. The list is tested for emptiness before first() is called.
        const uint32_t serveur = b.XiServeurDonnees->GetNumeroServeurDonneesCourant();
        const uint32_t superviseur = b.XiUtilisateur->NumeroSuperUtilisateur();
        const TCardinalDynArray admins = b.XiGroupeUtilisateurs->GroupesAdministrateurs();
        if (serveur && superviseur && !admins.isEmpty() &&
            !b.XiAffectationUtilisateur->NumeroAffectation(serveur, superviseur))
            CreerAffectation(ASansCreation, serveur, superviseur, admins.first());
    }
    // The guest needs a group to connect; his rights never make him administrator.
    AffecterUtilisateurNomme(
        ASansCreation, ChargerChaineRessourceTraduite(Const_BaseUtilisateurs_RS_UtilisateurInvite),
        QString(), OCGU_Admin);
}

void TGestionnaireAffectationsUtilisateursInitiauxVUZ::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    if (!FOptionVuz || ANombreArticlesAvant != 0) return;
    // Works only once the default users and the staff groups exist, since they are found again by
    // translated name and by origin. The CPE user, for instance, joins the group whose origin is
    // OCGU_CPE.
    for (const TypeDefautPersonnel &d : DefautsPersonnel)
        if (d.NomUtilisateur)
            AffecterUtilisateurNomme(false, ChargerChaineRessourceTraduite(*d.NomUtilisateur),
                                     QString(), d.Origine);
}
