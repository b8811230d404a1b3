/*
 * Maintains the rows of the users table: creation, changes to single fields, passwords, external
 * identifiers and deletion. A change to one user first checks its own rule, if it has one, then
 * goes through Changer, which rewrites the row and informs both notifiers. The calls that take
 * several numbers run the single-user method on them through PourChaque. A new password must also
 * pass a check of the connected user's rights and the base's password rules. The asynchronous
 * class at the end forwards a subset of these calls to the synchronous service.
 */
#include "users/services/ServiceUtilisateur.h"

#include "users/base/BaseXiUTI.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/contrats/UtilisateurConnecte.h"
#include "users/notification/NotifieursBaseUTI.h"
#include "users/services/ServicesAffectationUtilisateur.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ServeurDonnees.h"

#include "services/parametres/ServiceO365.h"
#include "services/socle/ResultatBase.h"

#include "school/tables/Codage.h"
#include "school/tables/O365.h"
#include "school/tables/Utilisateur.h"
#include "school/tables/UtilitaireMotDePasse.h"

#include "data/base/ServicesBase.h"

#include "core/dates/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InfoServiceInvocableAuto.h"

#include <QStringList>

namespace {

// True for the two genres whose login, AdminPotentiel and MDPModifiable cannot be changed by the
// methods dedicated to them. Other fields, such as the name or the email, stay open to change.
bool EstReserve(const TypeUtilisateur &AUtilisateur) {
    return AUtilisateur.GenreUtilisateur == GU_SuperUtilisateur ||
           AUtilisateur.GenreUtilisateur == GU_Invite;
}

const QString &ProprieteNonModifiable() {
    // Built on first use and kept for the life of the program, which makes returning a reference
    // valid.
    static const QString m =
        QStringLiteral("Impossible de modifier la propritété de cet utilisateur !!");
    return m;
}

// The users base's rules; the message names the rules broken, never the password.
void VerifierReglesMotDePasse(TBaseXiUTI &ABase, const TypeUtilisateur &AUtilisateur,
                              const TypeMotDePasseChiffre &AMotDePasse) {
    TParametresSaisieMotsDePasse *regles = ABase.ParametresSaisieMotsDePasse;
    // A base without a rules object imposes nothing here, and the password is accepted.
    if (!regles) return;
    const QString clair = AMotDePasse.ValeurEnClair();
    // The login is stored encrypted, so it is decrypted to be compared as text with the password.
    const QStringList interdites{AUtilisateur.Nom, AUtilisateur.Prenom,
                                 AUtilisateur.LoginUtilisateur.ValeurEnClair()};
    TypesPwdChar manquants;
    bool tropCourt = false, repetitions = false, chaines = false, identique = false;
    // The call both decides and fills the variables passed last, which serve only to word the
    // refusal.
    if (TUtilitaireMotDePasse::VerifContrainte(
            regles->GetTailleMinMotDePasse(), regles->GetOptionsGenerationMotDePasse(), clair,
            interdites, false, QString(), manquants, tropCourt, repetitions, chaines, identique))
        return;
    // With a minimum of 8, a password that is too short and has no digit gives "Mot de passe
    // refusé : il doit contenir au moins 8 caractères, un chiffre".
    QStringList causes;
    if (tropCourt)
        causes << QStringLiteral("au moins %1 caractères").arg(regles->GetTailleMinMotDePasse());
    if (manquants.Contient(tcNum)) causes << QStringLiteral("un chiffre");
    if (manquants.Contient(tcLet)) causes << QStringLiteral("une lettre");
    if (manquants.Contient(tcMin)) causes << QStringLiteral("une minuscule");
    if (manquants.Contient(tcMaj)) causes << QStringLiteral("une majuscule");
    if (manquants.Contient(tcSpe)) causes << QStringLiteral("un caractère spécial");
    QString message = QStringLiteral("Mot de passe refusé");
    if (!causes.isEmpty())
        message += QStringLiteral(" : il doit contenir ") + causes.join(QStringLiteral(", "));
    // Kept out of causes because it is a prohibition, not something to add. If it is the only
    // fault, causes is empty and this text directly follows "Mot de passe refusé".
    if (chaines)
        message +=
            QStringLiteral(" ; il ne doit contenir ni le nom, ni le prénom, ni l'identifiant");
    throw Exception(message);
}

} // namespace

void TServiceUtilisateur::DefinirProxies() {
    TBaseXiUTI &b = *BaseUTI();
    TXiUtilisateur *u = b.XiUtilisateur;
    // Each entry ties a parameter to the table its number belongs to. The ".Elements" form
    // designates the numbers inside an array, and ModifierMotDePasse has two entries because it
    // takes both a user and a server.
    Publier(InfoServiceInvocableAuto<IServiceUtilisateur>(),
            {{"Creer", "ANumeroCree", u},
             {"ModifierCivilite", "ANumeroUtilisateur", u},
             {"ModifierNom", "ANumeroUtilisateur", u},
             {"ModifierPrenom", "ANumeroUtilisateur", u},
             {"ModifierLogin", "ANumeroUtilisateur", u},
             {"ModifierMotDePasse", "ANumeroUtilisateur", u},
             {"ModifierMotDePasse", "ANumeroServeurDonneesDuModifiant", b.XiServeurDonnees},
             {"ModifierAdminPotentiel", "ANumeroUtilisateur", u},
             {"ModifierTableauAdminPotentiel", "ATableauUtilisateurs.Elements", u},
             {"ModifierMDPModifiable", "ANumeroUtilisateur", u},
             {"ModifierTableauMDPModifiable", "ATableauUtilisateurs.Elements", u},
             {"ModifierEmail", "ANumeroUtilisateur", u},
             {"ModifierIndicatifTelephonePortable", "ANumeroUtilisateur", u},
             {"ModifierNumeroTelephonePortable", "ANumeroUtilisateur", u},
             {"ModifierIndicatifTelephoneFixe", "ANumeroUtilisateur", u},
             {"ModifierNumeroTelephoneFixe", "ANumeroUtilisateur", u},
             {"ModifierIdentifiantLDAP", "ANumeroUtilisateur", u},
             {"ModifierIdentifiantCAS", "ANumeroUtilisateur", u},
             {"EffacerIdentifiantCASTableau", "ATableauUtilisateurs.Elements", u},
             {"MarquerMotDePasseTemporaire", "ANumeroUtilisateur", u},
             {"ModifierTableauMotDePasseTemporaire", "ATableauUtilisateurs.Elements", u},
             {"CreerO365Utilisateur", "ANumeroUtilisateur", u},
             {"GenererMotDePasseTelechargementCertificat", "ANumeroUtilisateur", u},
             {"EffacerMotDePasseTelechargementCertificat", "ANumeroUtilisateur", u},
             {"ModifierAutorisationAccesConsoleHebergement", "ANumeroUtilisateur", u},
             {"Supprimer", "ANumeroUtilisateur", u},
             {"SupprimerTableau", "ATableauUtilisateurs.Elements", u}});
}

// The common path for changing one user: read the row, let AChanger alter it, write it back, then
// notify. Checks belong in the caller, before this call, since nothing here judges the new values.
template <class F> void TServiceUtilisateur::Changer(uint32_t ANumero, F AChanger) {
    TXiUtilisateur &table = *BaseUTI()->XiUtilisateur;
    // A copy, so AChanger never touches the stored row; if it throws, nothing is written and
    // nobody is notified.
    TypeUtilisateur u = table.GetExistant(ANumero);
    AChanger(u);
    table.Modifier(ANumero, u);
    TGestionnaireInvocateursMultiples &g = BaseUTI()->GestionnaireInvocateurs();
    // The row is read again so that listeners get its stored state. The first notifier passes on
    // the row and the kind of change, the second only signals that some user changed.
    NotifieurDiffusionBaseUTI(g)->SurModificationUtilisateur(GM_Modification,
                                                             table.GetExistant(ANumero));
    NotifieurModificationsBaseUTI(g)->SurChangementUtilisateur();
}

// Applies AElement to the numbers through ParcourirTableau. ASuppression only selects which
// partial result is supplied, one for deletions or one for modifications. The notifications are
// those of the single-user methods, so three users changed through Changer cause three rounds of
// them, not one.
template <class F>
void TServiceUtilisateur::PourChaque(std::span<const uint32_t> ANumeros, bool ASuppression,
                                     F AElement) {
    ParcourirTableau(AElement, ANumeros, OOT_AnnulerSiErreur,
                     ASuppression ? CreerResultatSuppressionTableauPartielle(false)
                                  : CreerResultatModificationTableauPartielle(false),
                     BaseUTI()->XiUtilisateur);
}

void TServiceUtilisateur::Creer(const QString &ACivilite, const QString &ANom,
                                const QString &APrenom, const TypeLoginChiffre &ALogin,
                                TypeGenreUtilisateur AGenre, uint32_t &ANumeroCree) {
    TXiUtilisateur &table = *BaseUTI()->XiUtilisateur;
    // Any genre other than GU_Standard may be held by one user at most, so the whole table is
    // searched for it. Standard users skip the search.
    if (AGenre != GU_Standard)
        for (uint32_t n : table.TousLesNumeros())
            if (table.GetExistant(n).GenreUtilisateur == AGenre)
                throw Exception(
                    QStringLiteral("Un utilisateur de ce genre \"unique\" existe déjà !!"));
    if (ANom.isEmpty()) throw Exception(QStringLiteral("Un utilisateur doit avoir un nom !!"));
    // Tested on the decrypted text, since the field itself holds an encrypted value. The title and
    // the first name, by contrast, may be empty.
    if (ALogin.ValeurEnClair().isEmpty())
        throw Exception(QStringLiteral("Un utilisateur ne peut pas avoir un login vide !!"));
    // Starting from the default row gives a defined value to the fields that this method does not
    // set.
    TypeUtilisateur u = table.Defaut();
    u.Civilite = ACivilite;
    u.Nom = ANom;
    u.Prenom = APrenom;
    u.LoginUtilisateur = ALogin;
    u.GenreUtilisateur = AGenre;
    // Has to be set at creation, because ModifierMDPModifiable refuses this genre afterwards.
    if (AGenre == GU_SuperUtilisateur) u.MDPModifiable = true;
    ANumeroCree = table.Creer(u);
    TypeUtilisateur lu;
    // ANumeroCree is already set at this point; the row is read back only to be handed to the
    // listeners.
    if (table.Lire(ANumeroCree, lu)) {
        TGestionnaireInvocateursMultiples &g = BaseUTI()->GestionnaireInvocateurs();
        NotifieurDiffusionBaseUTI(g)->SurModificationUtilisateur(GM_Creation, lu);
        NotifieurModificationsBaseUTI(g)->SurChangementUtilisateur();
    }
}

void TServiceUtilisateur::ModifierCivilite(uint32_t ANumeroUtilisateur, const QString &ACivilite) {
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.Civilite = ACivilite; });
}

void TServiceUtilisateur::ModifierNom(uint32_t ANumeroUtilisateur, const QString &ANom) {
    // The result is dropped: the read is there so that an unknown user is reported before an empty
    // name.
    BaseUTI()->XiUtilisateur->GetExistant(ANumeroUtilisateur);
    if (ANom.isEmpty()) throw Exception(QStringLiteral("Un utilisateur doit avoir un nom !!"));
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.Nom = ANom; });
}

void TServiceUtilisateur::ModifierPrenom(uint32_t ANumeroUtilisateur, const QString &APrenom) {
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.Prenom = APrenom; });
}

void TServiceUtilisateur::ModifierLogin(uint32_t ANumeroUtilisateur,
                                        const TypeLoginChiffre &ALogin) {
    TXiUtilisateur &table = *BaseUTI()->XiUtilisateur;
    const TypeUtilisateur &u = table.GetExistant(ANumeroUtilisateur);
    // Two separate reasons to refuse: the user's genre, or a protection the table holds for that
    // particular number. Both are tested before the new login is looked at.
    if (EstReserve(u) || table.EstLoginProtege(ANumeroUtilisateur))
        throw Exception(QStringLiteral("Impossible de modifier le login de cet utilisateur !!"));
    if (ALogin.ValeurEnClair().isEmpty())
        throw Exception(QStringLiteral("Un utilisateur ne peut pas avoir un login vide !!"));
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.LoginUtilisateur = ALogin; });
}

void TServiceUtilisateur::ModifierMotDePasse(uint32_t ANumeroUtilisateur,
                                             const TypeMotDePasseChiffre &AMotDePasse,
                                             bool AMasquerMDP,
                                             uint32_t ANumeroServeurDonneesDuModifiant) {
    TBaseXiUTI &b = *BaseUTI();
    // A copy taken before the change; its name, first name and login are also what the password
    // rules compare against.
    const TypeUtilisateur u = b.XiUtilisateur->GetExistant(ANumeroUtilisateur);
    // Comes before the question of rights, so not even the supervisor can give the guest a
    // password.
    if (u.GenreUtilisateur == GU_Invite)
        throw Exception(
            QStringLiteral("Impossible de modifier le mot de passe de cet utilisateur !!"));
    // Without a connected-user manager nobody is known, so nobody may change it.
    TPtr<IGestionUtilisateurConnecte> connecte;
    // Stays false unless one of three paths grants the change: the connected user is the
    // supervisor, is changing their own modifiable password, or is allowed by the rights manager.
    bool autorise = false;
    if (TryGetExtension<IGestionUtilisateurConnecte>(connecte)) {
        const uint32_t moi = connecte->GetNumeroUtilisateurConnecte();
        // A number of 0 means that nobody is connected. Testing moi first keeps 0 from being taken
        // for a match with another 0.
        if (moi && moi == b.XiUtilisateur->NumeroSuperUtilisateur()) {
            autorise = true;
        } else if (moi && moi == ANumeroUtilisateur && u.MDPModifiable) {
            autorise = true;
        } else {
            // Also reached by a user whose own password is locked: if user 7 changes password 7
            // while MDPModifiable is false, the rights manager is asked about 7 and the given
            // server. Without a rights manager the answer stays false.
            TPtr<IGestionnaireDroitModifMdPUtilisateur> droits;
            autorise =
                moi && b.TryGetExtension(droits) &&
                droits->AutoriseModificationMotDePasse(moi, ANumeroServeurDonneesDuModifiant);
        }
    }
    if (!autorise)
        throw Exception(QStringLiteral("Autorisation de modification du mot de passe refusée"));
    // Placed after the rights check, so a caller without the right gets that refusal and not the
    // list of rules. The supervisor is held to the rules too.
    VerifierReglesMotDePasse(b, u, AMotDePasse);
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) {
        U.MotDePasse = AMotDePasse;
        U.MasquerMDP = AMasquerMDP;
    });
    // Needs the new password to be stored first. With AMasquerMDP false, an existing temporary
    // mark is kept. With it true, a mark that was set is removed by a second write and a second
    // round of notifications.
    if (AMasquerMDP) MarquerMotDePasseTemporaire(ANumeroUtilisateur, false);
}

void TServiceUtilisateur::ModifierAdminPotentiel(uint32_t ANumeroUtilisateur,
                                                 bool AAdminPotentiel) {
    // The row is tested before Changer, so a reserved user causes neither a write nor a
    // notification.
    if (EstReserve(BaseUTI()->XiUtilisateur->GetExistant(ANumeroUtilisateur)))
        throw Exception(ProprieteNonModifiable());
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.AdminPotentiel = AAdminPotentiel; });
}

void TServiceUtilisateur::ModifierTableauAdminPotentiel(
    std::span<const uint32_t> ATableauUtilisateurs, bool AAdminPotentiel) {
    // Reserved users in the list are not filtered out beforehand: ModifierAdminPotentiel throws
    // for them, and ParcourirTableau deals with the error.
    PourChaque(ATableauUtilisateurs, false,
               [&](uint32_t N) { ModifierAdminPotentiel(N, AAdminPotentiel); });
}

void TServiceUtilisateur::ModifierMDPModifiable(uint32_t ANumeroUtilisateur, bool AMDPModifiable) {
    const TypeUtilisateur &u = BaseUTI()->XiUtilisateur->GetExistant(ANumeroUtilisateur);
    if (EstReserve(u)) throw Exception(ProprieteNonModifiable());
    // Keeps the rule that a temporary password is also modifiable, otherwise its owner could not
    // replace it. To lock the password, first remove the mark with MarquerMotDePasseTemporaire.
    if (!AMDPModifiable && u.MDPTemporaire)
        throw Exception(QStringLiteral(
            "Impossible de verrouiller un mot de passe quand sa personnalisation est demandée !"));
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.MDPModifiable = AMDPModifiable; });
}

void TServiceUtilisateur::ModifierTableauMDPModifiable(
    std::span<const uint32_t> ATableauUtilisateurs, bool AMDPModifiable) {
    PourChaque(ATableauUtilisateurs, false,
               [&](uint32_t N) { ModifierMDPModifiable(N, AMDPModifiable); });
}

void TServiceUtilisateur::ModifierEmail(uint32_t ANumeroUtilisateur, const QString &AEmail) {
    // Stored as given, with no check of its form here.
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.Email = AEmail; });
}

void TServiceUtilisateur::ModifierIndicatifTelephonePortable(uint32_t ANumeroUtilisateur,
                                                             const QString &AIndicatif) {
    // The dialling code and the number share one TelephonePortable value but are set by separate
    // calls. As Changer reads the row afresh, each call starts from what the other has stored.
    Changer(ANumeroUtilisateur,
            [&](TypeUtilisateur &U) { U.TelephonePortable.SetIndicatif(AIndicatif); });
}

void TServiceUtilisateur::ModifierNumeroTelephonePortable(uint32_t ANumeroUtilisateur,
                                                          const QString &ATelPortable) {
    Changer(ANumeroUtilisateur,
            [&](TypeUtilisateur &U) { U.TelephonePortable.SetNumero(ATelPortable); });
}

void TServiceUtilisateur::ModifierIndicatifTelephoneFixe(uint32_t ANumeroUtilisateur,
                                                         const QString &AIndicatif) {
    Changer(ANumeroUtilisateur,
            [&](TypeUtilisateur &U) { U.TelephoneFixe.SetIndicatif(AIndicatif); });
}

void TServiceUtilisateur::ModifierNumeroTelephoneFixe(uint32_t ANumeroUtilisateur,
                                                      const QString &ATelFixe) {
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.TelephoneFixe.SetNumero(ATelFixe); });
}

void TServiceUtilisateur::ModifierIdentifiantLDAP(uint32_t ANumeroUtilisateur,
                                                  const QString &AIdentifiantLDAP) {
    // Unlike the CAS identifier, this one is replaced freely and is not compared with other users.
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.IdentifiantLDAP = AIdentifiantLDAP; });
}

void TServiceUtilisateur::ModifierIdentifiantCAS(uint32_t ANumeroUtilisateur,
                                                 const QString &AIdentifiantCAS) {
    TXiUtilisateur &table = *BaseUTI()->XiUtilisateur;
    const TypeUtilisateur &u = table.GetExistant(ANumeroUtilisateur);
    // An identifier already set can be repeated or cleared, but not swapped for another. From
    // "A12", a request for "B34" is refused; clearing it first and then asking for "B34" gets past
    // this test.
    if (!u.IdentifiantCAS.isEmpty() && !AIdentifiantCAS.isEmpty() &&
        u.IdentifiantCAS != AIdentifiantCAS)
        throw Exception(QStringLiteral(
            "Modification de l'identifiant CAS interdite car une valeur est déjà renseignée"));
    // Clearing skips the search, since any number of users may have no identifier. The user's own
    // row is left out so that repeating the current value succeeds. The comparison is
    // case-sensitive: "a12" and "A12" count as different.
    if (!AIdentifiantCAS.isEmpty())
        for (uint32_t n : table.TousLesNumeros())
            if (n != ANumeroUtilisateur && table.GetExistant(n).IdentifiantCAS == AIdentifiantCAS)
                throw Exception(QStringLiteral("Modification de l'identifiant CAS interdite car "
                                               "déjà affecté à un autre utilisateur"));
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.IdentifiantCAS = AIdentifiantCAS; });
}

void TServiceUtilisateur::EffacerIdentifiantCASTableau(
    std::span<const uint32_t> ATableauUtilisateurs) {
    // An empty identifier passes both checks of ModifierIdentifiantCAS, which makes this the way
    // to free a user for a new one.
    PourChaque(ATableauUtilisateurs, false,
               [&](uint32_t N) { ModifierIdentifiantCAS(N, QString()); });
}

void TServiceUtilisateur::MarquerMotDePasseTemporaire(uint32_t ANumeroUtilisateur,
                                                      bool AMotDePasseTemporaire) {
    // Nothing to change means no write and no notification, which lets ModifierMotDePasse call
    // this without looking at the mark first.
    if (BaseUTI()->XiUtilisateur->GetExistant(ANumeroUtilisateur).MDPTemporaire ==
        AMotDePasseTemporaire)
        return;
    TPtr<IGestionUtilisateurConnecte> connecte;
    // Without a connected-user manager this is false and the mark is set all the same; no right is
    // required here.
    const bool estConnecte = TryGetExtension<IGestionUtilisateurConnecte>(connecte) &&
                             connecte->GetNumeroUtilisateurConnecte() == ANumeroUtilisateur;
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) {
        U.MDPTemporaire = AMotDePasseTemporaire;
        if (AMotDePasseTemporaire) {
            // Setting the mark also unlocks the password, in keeping with the rule enforced by
            // ModifierMDPModifiable. Removing the mark does not lock it again.
            U.MDPModifiable = true;
            // Done only when the marked user is the connected one; for others MasquerMDP keeps its
            // value.
            if (estConnecte) U.MasquerMDP = false;
        }
    });
}

void TServiceUtilisateur::ModifierTableauMotDePasseTemporaire(
    std::span<const uint32_t> ATableauUtilisateurs, bool AMotDePasseTemporaire) {
    PourChaque(ATableauUtilisateurs, false,
               [&](uint32_t N) { MarquerMotDePasseTemporaire(N, AMotDePasseTemporaire); });
}

void TServiceUtilisateur::CreerO365Utilisateur(uint32_t ANumeroUtilisateur, const QString &AEmail,
                                               const QString &AImmutableID) {
    TBaseXiUTI &b = *BaseUTI();
    // Checked before the Office 365 row is created, so that an unknown user does not leave an
    // unattached row.
    b.XiUtilisateur->GetExistant(ANumeroUtilisateur);
    uint32_t o365 = 0;
    DonnerService<IServiceO365>(b)->Creer(AEmail, AImmutableID, o365);
    TypeO365 lu;
    // The table pointer may be null, in which case the new row is not broadcast but the user is
    // still linked to it.
    if (b.XiO365 && b.XiO365->Lire(o365, lu))
        NotifieurDiffusionBaseUTI(b.GestionnaireInvocateurs())
            ->SurModificationO365(GM_Creation, lu);
    // Comes last because the link needs the number returned by the Office 365 service.
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) { U.NumeroO365 = o365; });
}

void TServiceUtilisateur::GenererMotDePasseTelechargementCertificat(
    uint32_t ANumeroUtilisateur, TypeMotDePasseChiffre &AMotDePasse) {
    // Stops on an unknown user before a password is drawn and handed out.
    BaseUTI()->XiUtilisateur->GetExistant(ANumeroUtilisateur);
    QString clair =
        TCustomCodage::GetRandomString(8, true, TypesPwdChar{tcNum, tcMin, tcMaj, tcSpe}, {});
    AMotDePasse = TypeMotDePasseChiffre::Create(clair);
    // The readable text is wiped as soon as the encrypted value exists; from here on only
    // AMotDePasse carries the password, to the caller and to the row.
    EffacerTexte(clair);
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) {
        U.MotDePasseTelechargementCertificat = AMotDePasse;
        // Written in the same change as the password, so that the date matches the value stored
        // with it.
        U.DateGenerationMotDePasseTelechargementCertificat = Maintenant();
    });
}

void TServiceUtilisateur::EffacerMotDePasseTelechargementCertificat(uint32_t ANumeroUtilisateur) {
    Changer(ANumeroUtilisateur, [&](TypeUtilisateur &U) {
        // An encrypted empty text takes the password's place. The generation date is left alone,
        // so a date in the row does not prove that a password is present.
        U.MotDePasseTelechargementCertificat = TypeMotDePasseChiffre::Create(QString());
    });
}

void TServiceUtilisateur::ModifierAutorisationAccesConsoleHebergement(uint32_t ANumeroUtilisateur,
                                                                      bool AAutoriser) {
    // AdminPotentiel must be set beforehand, and the test is the same whether access is being
    // granted or withdrawn.
    if (!BaseUTI()->XiUtilisateur->GetExistant(ANumeroUtilisateur).AdminPotentiel)
        throw Exception(QStringLiteral(
            "Seuls les administrateurs potentiels peuvent accéder à la console d'hébergement"));
    Changer(ANumeroUtilisateur,
            [&](TypeUtilisateur &U) { U.AutorisationAccesConsoleHebergement = AAutoriser; });
}

void TServiceUtilisateur::Supprimer(uint32_t ANumeroUtilisateur) {
    TBaseXiUTI &b = *BaseUTI();
    // Done before the transaction is opened, so a refusal has nothing to undo.
    VerifierArticleSupprimable(b.XiUtilisateur, ANumeroUtilisateur);
    // Groups the removal of assignments, model assignments and the user; an exception on the way
    // leaves this scope without reaching Valider.
    TGardeTransaction transaction(OuvrirTransaction());
    const TPtr<IServiceAffectationUtilisateur> affectations =
        DonnerService<IServiceAffectationUtilisateur>(b);
    // Both kinds of assignment refer to the user and are removed first, each through its own
    // service and not directly in the table.
    for (uint32_t a : b.XiAffectationUtilisateur->AffectationsDeUtilisateur(ANumeroUtilisateur))
        affectations->Supprimer(a);
    const TPtr<IServiceModeleAffectationUtilisateur> modeles =
        DonnerService<IServiceModeleAffectationUtilisateur>(b);
    for (uint32_t a :
         b.XiModeleAffectationUtilisateur->AffectationsModeleDeUtilisateur(ANumeroUtilisateur))
        modeles->Supprimer(a);
    // Must be read before the row disappears, because listeners are told the Ident and not the
    // number.
    const uint32_t ident = b.XiUtilisateur->GetExistant(ANumeroUtilisateur).Ident;
    b.XiUtilisateur->Supprimer(TCardinalDynArray{ANumeroUtilisateur});
    TGestionnaireInvocateursMultiples &g = b.GestionnaireInvocateurs();
    NotifieurDiffusionBaseUTI(g)->SurSuppressionUtilisateur(ident);
    NotifieurModificationsBaseUTI(g)->SurChangementUtilisateur();
    transaction.Valider();
}

void TServiceUtilisateur::SupprimerTableau(std::span<const uint32_t> ATableauUtilisateurs) {
    // Each user is deleted by a separate call to Supprimer, which opens its own transaction.
    PourChaque(ATableauUtilisateurs, true, [&](uint32_t N) { Supprimer(N); });
}

// --- the asynchronous twin ---

void TServiceUtilisateurAsync::DefinirProxies() {
    TBaseXiUTI &b = *BaseUTI();
    TXiUtilisateur *u = b.XiUtilisateur;
    // The entries match those of the synchronous service for the methods offered here.
    // ModifierMotDePasse again takes two, one for the user and one for the server.
    Publier(InfoServiceInvocableAuto<IServiceUtilisateurAsync>(),
            {{"ModifierMotDePasse", "ANumeroUtilisateur", u},
             {"ModifierMotDePasse", "ANumeroServeurDonneesDuModifiant", b.XiServeurDonnees},
             {"ModifierEmail", "ANumeroUtilisateur", u},
             {"ModifierIndicatifTelephonePortable", "ANumeroUtilisateur", u},
             {"ModifierNumeroTelephonePortable", "ANumeroUtilisateur", u},
             {"ModifierIdentifiantCAS", "ANumeroUtilisateur", u},
             {"CreerO365Utilisateur", "ANumeroUtilisateur", u}},
            true);
}

// The service is requested anew at each call, so this class holds no pointer to it between calls.
TPtr<IServiceUtilisateur> TServiceUtilisateurAsync::Service() const {
    return DonnerService<IServiceUtilisateur>(*BaseUTI());
}

void TServiceUtilisateurAsync::ModifierMotDePasse(uint32_t ANumeroUtilisateur,
                                                  const TypeMotDePasseChiffre &AMotDePasse,
                                                  bool AMasquerMDP,
                                                  uint32_t ANumeroServeurDonneesDuModifiant) {
    // Rights and password rules are checked inside this call, so the connected user that counts is
    // the one present when it runs.
    Service()->ModifierMotDePasse(ANumeroUtilisateur, AMotDePasse, AMasquerMDP,
                                  ANumeroServeurDonneesDuModifiant);
}
void TServiceUtilisateurAsync::ModifierEmail(uint32_t ANumeroUtilisateur, const QString &AEmail) {
    // No exception is caught here or in the other forwarding methods, so a refusal by the
    // synchronous service passes straight through.
    Service()->ModifierEmail(ANumeroUtilisateur, AEmail);
}
void TServiceUtilisateurAsync::ModifierIndicatifTelephonePortable(uint32_t ANumeroUtilisateur,
                                                                  const QString &AIndicatif) {
    Service()->ModifierIndicatifTelephonePortable(ANumeroUtilisateur, AIndicatif);
}
void TServiceUtilisateurAsync::ModifierNumeroTelephonePortable(uint32_t ANumeroUtilisateur,
                                                               const QString &ATelPortable) {
    Service()->ModifierNumeroTelephonePortable(ANumeroUtilisateur, ATelPortable);
}
void TServiceUtilisateurAsync::ModifierIdentifiantCAS(uint32_t ANumeroUtilisateur,
                                                      const QString &AIdentifiantCAS) {
    // The ban on replacing an identifier and the search for duplicates both apply, since they sit
    // in the synchronous method.
    Service()->ModifierIdentifiantCAS(ANumeroUtilisateur, AIdentifiantCAS);
}
void TServiceUtilisateurAsync::CreerO365Utilisateur(uint32_t ANumeroUtilisateur,
                                                    const QString &AEmail,
                                                    const QString &AImmutableID) {
    // As in the synchronous call, the number of the new Office 365 row is not returned; it is
    // found in the user's NumeroO365.
    Service()->CreerO365Utilisateur(ANumeroUtilisateur, AEmail, AImmutableID);
}
