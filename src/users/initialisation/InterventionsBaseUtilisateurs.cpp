/*
 * Brings the rights of groups read from an older users base up to the layout in use, then tidies
 * the users once everything is read. One entry point rebuilds a group's rights from the defaults;
 * another decodes the stored sets, takes them through numbered steps chosen by the file's version,
 * and encodes them again. The steps change the sets in place, so each sees what the earlier ones
 * left. When a step replaces a whole set, the group's name goes into a member list that the
 * after-reading pass checks and empties, so that pass must follow the conversion of the groups.
 */
#include "users/initialisation/InterventionsBaseUtilisateurs.h"

#include "users/base/BaseXiUTI.h"
#include "users/initialisation/InitialisationDroitBUDeVUZ.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ServeurDonnees.h"

#include "school/tables/Utilisateur.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

// ApresLecture loads this text under a name joined from these two arguments,
// ImplInterventionBaseUtilisateursVUZ_RS_DroitsReinitialises, so renaming either one means
// changing it there too.
TAV_RESSOURCE(ImplInterventionBaseUtilisateursVUZ, RS_DroitsReinitialises,
              "Les autorisations de vos utilisateurs ont dû être réinitialisées.\r\n"
              "Nous vous invitons à effectuer une nouvelle récupération des utilisateurs depuis "
              "le menu « Fichier > Administration des utilisateurs > Récupérer les utilisateurs »")

namespace {

// The two sets that step 9 can put in place of Droits2. The first holds right 142 and the second
// right 133, the very rights whose absence calls for the reset, so a set once replaced does not
// meet the test again.
constexpr TypeEnsembleDroits ReinitialisationModif = EnsembleDroits(
    "52-67, 80-83, 87-98, 108-116, 125, 126, 131, 133, 136-139, 142-144, 146-159, 162-170, 174, "
    "176-210, 213, 214, 216-230, 232, 233");
constexpr TypeEnsembleDroits ReinitialisationConsult = EnsembleDroits(
    "62, 64-67, 80, 89-98, 108-116, 133, 136, 137, 139, 142-144, 146, 157, 159, 162-164, 166, "
    "177, 178, 182-184, 194-201, 204-206, 208, 214-223, 226, 227, 232");

// One set of rights, written as the steps read.
struct TEnsemble {
    // A reference to the caller's set: a change is written straight into the group's rights, and a
    // test made later in the same step sees it.
    TypeEnsembleDroits &E;
    // Numbers must stay within 0 to 255, since the cast to uint8_t wraps: 260 would be read as
    // right 4.
    bool operator[](int AN) const { return E.Contient(uint8_t(AN)); }
    void Ajouter(std::initializer_list<int> A) {
        for (int n : A) E.Inclure(uint8_t(n));
    }
    void Retirer(std::initializer_list<int> A) {
        for (int n : A) E.Exclure(uint8_t(n));
    }
    // Both ends are included: 130 to 133 touches four rights.
    void AjouterDe(int ADebut, int AFin) {
        for (int n = ADebut; n <= AFin; ++n) E.Inclure(uint8_t(n));
    }
    void RetirerDe(int ADebut, int AFin) {
        for (int n = ADebut; n <= AFin; ++n) E.Exclure(uint8_t(n));
    }
    // AN is present exactly when ACondition holds.
    void Selon(int AN, bool ACondition) {
        if (ACondition)
            E.Inclure(uint8_t(AN));
        else
            E.Exclure(uint8_t(AN));
    }
};

// Step 4, for files before 4.0.0.1. Some rights are tied into blocks: holding right 46 alone in
// the first set is enough to receive 29 to 33 as well.
void Etape5(TEnsemble &A, TEnsemble &B, TypeDroitsFonctionnels &D, TypeGenreAutorisation Aut) {
    if (Aut == GA_Modif) B.Ajouter({138});
    if (A[46] || A[29]) A.Ajouter({29, 30, 31, 32, 33, 46});
    if (!B[180]) D.NbAvantDefaut = 0;
    A.Selon(152, A[61]);
    A.Selon(153, A[65]);
    if (A[130] || A[131] || A[132] || A[133]) A.AjouterDe(130, 133);
    B.RetirerDe(117, 121);
    if (Aut == GA_Modif) B.Ajouter({176});
    if (Aut != GA_Consult && B[181])
        B.Ajouter({181, 190, 191, 192, 193});
    else
        B.Retirer({181, 190, 191, 192, 193});
    if (B[64])
        B.Ajouter({62, 64, 198, 199, 200, 201});
    else
        B.RetirerDe(198, 201);
    B.Selon(188, B[57]);
    B.Selon(189, B[152]);
    if (B[159])
        B.Ajouter({157, 159, 194, 195, 196, 197});
    else
        B.RetirerDe(194, 197);
    A.RetirerDe(72, 77);
    A.Retirer({140, 141, 142});
    B.Retirer({68});
    B.Ajouter({164});
    A.Retirer({99});
}

void Etape9(TEnsemble &A, TEnsemble &B, TypeGenreAutorisation Aut) {
    A.Selon(150, A[84]);
    const int paires[][2] = {{205, 162}, {206, 80},  {207, 81}, {208, 177},
                             {209, 167}, {213, 170}, {211, 84}, {212, 86}};
    for (const auto &p : paires) B.Selon(p[0], B[p[1]]);
    if (Aut == GA_Admin) {
        B.Retirer({215, 227});
        A.Ajouter({107});
    } else {
        B.Retirer({215, 216, 227});
        A.Retirer({107});
    }
    // Added whatever the level and the copies above: right 80, which step 3 withdraws when 162 is
    // missing, comes back here.
    B.Ajouter({80, 177, 178, 206, 208});
}

// The school-life set of a file older than these versions, converted once.
TypeEnsembleDroits ConvertirVieScolaire(const TypeEnsembleDroits &ADroits,
                                        const TypeVersion &AVersion) {
    if (AVersion < TypeVersion{4, 0, 0, 2}) return MigrerDroitsDirIzirorar1(ADroits);
    if (AVersion < TypeVersion{4, 0, 1, 0}) return MigrerDroitsDirIzirorar2(ADroits);
    if (AVersion < TypeVersion{4, 0, 3, 0}) return MigrerDroitsDirIzirorar3(ADroits);
    return ADroits;
}

} // namespace

bool ConvertirDroitsFonctionnels(TypeDroitsFonctionnels &ADroits,
                                 TypeGenreAutorisation AAutorisation,
                                 const TypeVersion &AVersionFichier) {
    // In ascending order, and the index of a threshold is the number of the case below that brings
    // a file up to it: a new version needs an entry here and a case of the same number.
    static const TypeVersion seuils[] = {{3, 0, 0, 1}, {3, 0, 0, 2}, {3, 0, 2, 0}, {3, 0, 3, 1},
                                         {4, 0, 0, 1}, {4, 0, 1, 0}, {4, 0, 1, 1}, {4, 0, 2, 0},
                                         {5, 0, 0, 0}, {5, 0, 0, 1}, {5, 0, 1, 0}};
    constexpr int nombre = int(std::size(seuils));
    int premiere = 0;
    while (premiere < nombre && !(AVersionFichier < seuils[premiere])) ++premiere;
    TEnsemble A{ADroits.Droits1}, B{ADroits.Droits2};
    const TypeGenreAutorisation aut = AAutorisation;
    bool reinitialise = false;
    // A break leaves the switch only, so the loop goes on to the next step.
    for (int etape = premiere; etape < nombre; ++etape) switch (etape) {
        case 0:
            if (!B[80])
                B.Retirer({81, 167, 177});
            else if (B[89])
                B.Ajouter({177});
            // Tested after the lines above, which may just have added 177: rights 80, 81 and 89
            // together are enough to obtain 167.
            if (B[81] && B[177]) {
                B.Ajouter({167});
                B.Retirer({168, 169});
            } else
                B.Retirer({167, 168, 169});
            break;
        case 1:
            if (!B[89])
                B.Retirer({178, 179});
            else if (!B[88])
                B.Retirer({179});
            // Step 0 removes 168 and 169 in both its branches, so this must come after it to give
            // them back to a group holding 66 in the first set.
            if (A[66]) B.Ajouter({168, 169});
            if (aut == GA_Admin) B.Ajouter({68, 128, 129, 132, 135, 171, 172, 173});
            break;
        case 2:
            if (B[87]) B.Ajouter({170});
            break;
        case 3:
            if (!B[162]) B.Retirer({80, 81});
            if (!B[142]) B.Retirer({181});
            // Without 89 the whole run 182 to 187 goes; with 89 but no 87, only 185 to 187.
            if (!B[89])
                B.RetirerDe(182, 187);
            else if (!B[87])
                B.RetirerDe(185, 187);
            break;
        case 4: Etape5(A, B, ADroits, aut); break;
        case 5:
            if (aut == GA_Consult) B.Ajouter({137});
            break;
        case 6:
            if (aut == GA_Modif || aut == GA_Consult) B.Retirer({132, 135});
            break;
        case 7:
            A.Selon(143, A[134]);
            A.Selon(144, A[137]);
            if (aut == GA_Admin) B.Ajouter({174});
            break;
        case 8: Etape9(A, B, aut); break;
        case 9:
            // Only a file of 5.0.0.0 itself: an older one went through the step above.
            if (premiere != 9) break;
            // B refers to Droits2, so step 10 still applies to the replacement set.
            if (aut == GA_Modif && !B[142]) {
                ADroits.Droits2 = ReinitialisationModif;
                reinitialise = true;
            } else if (aut == GA_Consult && !B[133]) {
                ADroits.Droits2 = ReinitialisationConsult;
                reinitialise = true;
            }
            break;
        case 10: B.Retirer({234}); break;
        }
    return reinitialise;
}

void TInterventionsBaseUtilisateursVUZ::ReinitialiserDroitsAdministration(
    const TypeVersion &, TypeGroupeUtilisateurs &AGroupe) {
    // Emptied first, so that a kind of client the defaults leave out does not keep its old rights.
    for (TBytes &d : AGroupe.Droits) d.clear();
    GetExtension<IInitialisationDroitBUDeVUZ>()->DroitsParDefaut(GA_Admin, AGroupe.Droits);
}

void TInterventionsBaseUtilisateursVUZ::ConvertirDroitsGroupe(const TypeVersion &AVersionFichier,
                                                              TypeGroupeUtilisateurs &AGroupe) {
    TypeDroitsGenreClientMetier defaut;
    GetExtension<IInitialisationDroitBUDeVUZ>()->DroitsParDefaut(AGroupe.Autorisations, defaut);
    TBytes &tav = AGroupe.Droits[GCM_TAV];
    // Empty rights take the defaults of the group's level as they are, with no conversion by
    // version.
    if (tav.isEmpty())
        tav = defaut[GCM_TAV];
    else {
        TypeDroitsFonctionnels d;
        OctetsEnDroits(d, AGroupe.Autorisations, tav);
        const bool reinitialise =
            ConvertirDroitsFonctionnels(d, AGroupe.Autorisations, AVersionFichier);
        DroitsEnOctets(d, AGroupe.Autorisations, tav);
        if (reinitialise) {
            // The separator goes in front of a name only when another precedes it: groups A and B
            // give "A, B".
            if (!FGroupesReinitialises.isEmpty()) FGroupesReinitialises += u", "_s;
            FGroupesReinitialises += AGroupe.Nom;
        }
    }
    TBytes &vieScolaire = AGroupe.Droits[GCM_DIRIZIRORAR];
    if (vieScolaire.isEmpty())
        vieScolaire = defaut[GCM_DIRIZIRORAR];
    else {
        TypeEnsembleDroits e;
        OctetsEnEnsembleDroits(e, vieScolaire);
        EnsembleDroitsEnOctets(ConvertirVieScolaire(e, AVersionFichier), vieScolaire);
    }
}

void TInterventionsBaseUtilisateursVUZ::ApresLecture(const TypeVersion &AVersionFichier) {
    TBaseXiUTI &b = BaseUTI();
    TXiUtilisateur &utilisateurs = *b.XiUtilisateur;
    TXiAffectationUtilisateur &affectations = *b.XiAffectationUtilisateur;
    // The assignments go before the user they belong to, so that none is left referring to a
    // deleted number.
    const auto supprimer = [&](uint32_t AUtilisateur) {
        const TCardinalDynArray siennes = affectations.AffectationsDeUtilisateur(AUtilisateur);
        if (!siennes.isEmpty()) affectations.Supprimer(siennes);
        utilisateurs.Supprimer({AUtilisateur});
    };
    // Either the number or the kind is enough to keep a user from both removals below.
    const auto reserve = [&](uint32_t AUtilisateur) {
        const TypeGenreUtilisateur genre = utilisateurs.GetExistant(AUtilisateur).GenreUtilisateur;
        return AUtilisateur == utilisateurs.NumeroSuperUtilisateur() ||
               AUtilisateur == utilisateurs.NumeroInvite() || genre == GU_SuperUtilisateur ||
               genre == GU_Invite;
    };
    if (AVersionFichier < TypeVersion{2})
        for (const QString &login : {u"ENT"_s, u"SSO"_s})
            if (const uint32_t n = utilisateurs.NumeroDeLogin(login); n && !reserve(n))
                supprimer(n);
    // Without a known single data server every user would look unassigned: none is removed.
    if (const uint32_t serveur = b.XiServeurDonnees->GetNumeroServeurDonneesCourant())
        for (uint32_t n : utilisateurs.TousLesNumeros())
            if (!reserve(n) && !affectations.NumeroAffectation(serveur, n)) supprimer(n);
    // The list serves only as a flag here: the message does not name the groups.
    if (FGroupesReinitialises.isEmpty()) return;
    TPtr<IControleurEtatApplication> controleur;
    // The working instance of a replacement file tells nobody.
    if (TryGetExtension(controleur) && b.Numero() == 0)
        controleur->PublierMessage(
            u"APPLICATIF"_s, Creer<TMessageCorrectionDroitsProfils>(ChargerChaineRessourceTraduite(
                                 ImplInterventionBaseUtilisateursVUZ_RS_DroitsReinitialises)));
    // Emptied even when nobody was told, so that the next reading starts with no names.
    FGroupesReinitialises.clear();
}
