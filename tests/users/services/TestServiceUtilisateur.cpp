#include "users/services/ServiceUtilisateur.h"
#include "users/services/ServicesAffectationUtilisateur.h"

#include "users/BaseUTIEssai.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/contrats/UtilisateurConnecte.h"
#include "users/notification/EcouteNotifications.h"
#include "users/tables/ModeleAffectationUtilisateur.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TConnecteEssai : public TObjetInterfacable, public IGestionUtilisateurConnecte {
    TAV_INTERFACES(TConnecteEssai, TObjetInterfacable, IGestionUtilisateurConnecte)
public:
    TConnecteEssai() : TObjetInterfacable(true) {}
    uint32_t Numero = 0;
    TEtat SauverEtat() override { return {}; }
    void RestaurerEtat(const TEtat &) override {}
    void PrendreJetonLogin(uint32_t) override {}
    uint8_t GetGenreUtilisateurConnecte() override { return 0; }
    uint32_t GetIdentIndividuConnecte() override { return 0; }
    uint32_t GetNumeroUtilisateurConnecte() override { return Numero; }
    bool EstAdministrateurSurServeurDonnees(uint32_t) override { return false; }
};

struct TEssaiServiceUtilisateur : ::testing::Test {
    TBaseUTIEssai b;
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceUtilisateur> Service = Creer<TServiceUtilisateur>(&Liste, b.Base.get());
    TPtr<TServiceAffectationUtilisateur> Affectations =
        Creer<TServiceAffectationUtilisateur>(&Liste, b.Base.get());
    TPtr<TServiceModeleAffectationUtilisateur> AffectationsModele =
        Creer<TServiceModeleAffectationUtilisateur>(&Liste, b.Base.get());
    TPtr<TEcouteNotificationsUTI> Ecoute = Creer<TEcouteNotificationsUTI>();
    TPtr<TConnecteEssai> Connecte = Creer<TConnecteEssai>();
    IServiceUtilisateur &S = *Service;

    TEssaiServiceUtilisateur() {
        b.Base->SetListeProxies(&Liste);
        EcouterNotifications(b.Base->GestionnaireInvocateurs(), Ecoute);
        EcouterSignaux(b.Base->GestionnaireInvocateurs(), Ecoute);
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionUtilisateurConnecte::IID, TPtr<IInterface>(Connecte->CommeInterface()));
    }
    ~TEssaiServiceUtilisateur() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        Liste.Vider();
        b.Base->SetListeProxies(nullptr);
    }
    uint32_t CreerUtilisateur(const QString &ANom, TypeGenreUtilisateur AGenre = GU_Standard) {
        uint32_t n = 0;
        S.Creer(QString(), ANom, QString(), TypeLoginChiffre::Create(ANom.toLower()), AGenre, n);
        return n;
    }
    const TypeUtilisateur &U(uint32_t ANumero) const {
        return b.Utilisateurs().GetExistant(ANumero);
    }
    void Refus(const std::function<void()> &A, const QString &AMessage) {
        const QStringList avant = Ecoute->Lignes;
        try {
            A();
            ADD_FAILURE() << AMessage.toStdString();
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), AMessage);
        }
        EXPECT_EQ(Ecoute->Lignes, avant) << AMessage.toStdString();
    }
};

} // namespace

TEST_F(TEssaiServiceUtilisateur, CreationEtGenresUniques) {
    const uint32_t spr = CreerUtilisateur(u"SPR"_s, GU_SuperUtilisateur);
    EXPECT_TRUE(U(spr).MDPModifiable);
    EXPECT_EQ(Ecoute->Lignes, (QStringList{u"utilisateur 0 SPR"_s, u"signal utilisateur"_s}));
    CreerUtilisateur(u"INV"_s, GU_Invite);
    const QString unique = u"Un utilisateur de ce genre \"unique\" existe déjà !!"_s;
    Refus([&] { CreerUtilisateur(u"SPR2"_s, GU_SuperUtilisateur); }, unique);
    Refus([&] { CreerUtilisateur(u"INV2"_s, GU_Invite); }, unique);
    CreerUtilisateur(u"A"_s);
    CreerUtilisateur(u"B"_s);
    uint32_t n = 0;
    Refus(
        [&] {
            S.Creer(QString(), QString(), QString(), TypeLoginChiffre::Create(u"x"_s), GU_Standard,
                    n);
        },
        u"Un utilisateur doit avoir un nom !!"_s);
    Refus(
        [&] {
            S.Creer(QString(), u"X"_s, QString(), TypeLoginChiffre::Create(QString()), GU_Standard,
                    n);
        },
        u"Un utilisateur ne peut pas avoir un login vide !!"_s);
    // The reserved users' logins stay.
    Refus([&] { S.ModifierLogin(spr, TypeLoginChiffre::Create(u"autre"_s)); },
          u"Impossible de modifier le login de cet utilisateur !!"_s);
    Refus([&] { S.ModifierAdminPotentiel(spr, false); },
          u"Impossible de modifier la propritété de cet utilisateur !!"_s);
}

TEST_F(TEssaiServiceUtilisateur, MotDePasse_QuiPeutLeChangerEtSesRegles) {
    const uint32_t spr = CreerUtilisateur(u"SPR"_s, GU_SuperUtilisateur);
    b.Utilisateurs().SetNumeroSuperUtilisateur(spr);
    const uint32_t inv = CreerUtilisateur(u"INV"_s, GU_Invite);
    const uint32_t jean = CreerUtilisateur(u"Jean"_s), paul = CreerUtilisateur(u"Paul"_s);
    const auto mdp = [](const char *A) {
        return TypeMotDePasseChiffre::Create(QString::fromUtf8(A));
    };
    const QString refus = u"Autorisation de modification du mot de passe refusée"_s;
    // Nobody connected: refused, never allowed.
    Refus([&] { S.ModifierMotDePasse(jean, mdp("Abc12345!x"), false, 0); }, refus);
    // Another user without the rights manager: refused.
    Connecte->Numero = paul;
    Refus([&] { S.ModifierMotDePasse(jean, mdp("Abc12345!x"), false, 0); }, refus);
    // Himself, when his password is his: accepted.
    Connecte->Numero = jean;
    Refus([&] { S.ModifierMotDePasse(jean, mdp("Abc12345!x"), false, 0); }, refus);
    S.ModifierMDPModifiable(jean, true);
    S.ModifierMotDePasse(jean, mdp("Abc12345!x"), false, 0);
    EXPECT_TRUE(U(jean).MotDePasse.MemeValeurQue(u"Abc12345!x"_s));
    // The super-user may; the guest's password never changes.
    Connecte->Numero = spr;
    S.MarquerMotDePasseTemporaire(paul, true);
    EXPECT_TRUE(U(paul).MDPModifiable && U(paul).MDPTemporaire);
    S.ModifierMotDePasse(paul, mdp("Zyx98765?q"), true, 0);
    EXPECT_FALSE(U(paul).MDPTemporaire);
    Refus([&] { S.ModifierMotDePasse(inv, mdp("Zyx98765?q"), false, 0); },
          u"Impossible de modifier le mot de passe de cet utilisateur !!"_s);
    // A password breaking the rules names the rule, never the password.
    b.Base->ParametresSaisieMotsDePasse->SetTailleMinMotDePasse(12);
    try {
        S.ModifierMotDePasse(paul, mdp("court1!"), false, 0);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains(u"au moins 12 caractères"_s)) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(u"court1"_s));
    }
    b.Base->ParametresSaisieMotsDePasse->SetTailleMinMotDePasse(8);
    try {
        S.ModifierMotDePasse(paul, mdp("paul"), false, 0);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_FALSE(e.Message().contains(u"paul"_s)) << e.Message().toStdString();
    }
    // A temporary password cannot be locked.
    S.MarquerMotDePasseTemporaire(jean, true);
    Refus([&] { S.ModifierMDPModifiable(jean, false); },
          u"Impossible de verrouiller un mot de passe quand sa personnalisation est demandée !"_s);
    S.MarquerMotDePasseTemporaire(jean, false);
    EXPECT_TRUE(U(jean).MDPModifiable);
}

TEST_F(TEssaiServiceUtilisateur, TelephonesCasEtConsole) {
    const uint32_t jean = CreerUtilisateur(u"Jean"_s), paul = CreerUtilisateur(u"Paul"_s);
    S.ModifierNumeroTelephonePortable(jean, u"+33 6.12 34 56 78 90 12"_s);
    S.ModifierIndicatifTelephonePortable(jean, u"+ 33"_s);
    EXPECT_EQ(U(jean).TelephonePortable.Numero(), u"123456789012"_s);
    EXPECT_EQ(U(jean).TelephonePortable.Indicatif(), u"33"_s);
    S.ModifierIdentifiantCAS(jean, u"cas-jean"_s);
    S.ModifierIdentifiantCAS(jean, u"cas-jean"_s);
    Refus([&] { S.ModifierIdentifiantCAS(paul, u"cas-jean"_s); },
          u"Modification de l'identifiant CAS interdite car déjà affecté à un autre utilisateur"_s);
    Refus([&] { S.ModifierIdentifiantCAS(jean, u"autre"_s); },
          u"Modification de l'identifiant CAS interdite car une valeur est déjà renseignée"_s);
    const uint32_t tous[] = {jean, paul};
    S.EffacerIdentifiantCASTableau(tous);
    EXPECT_TRUE(U(jean).IdentifiantCAS.isEmpty());
    S.ModifierAdminPotentiel(paul, false);
    Refus([&] { S.ModifierAutorisationAccesConsoleHebergement(paul, true); },
          u"Seuls les administrateurs potentiels peuvent accéder à la console d'hébergement"_s);
    TypeMotDePasseChiffre certificat;
    S.GenererMotDePasseTelechargementCertificat(jean, certificat);
    EXPECT_EQ(certificat.ValeurEnClair().size(), 8);
    EXPECT_TRUE(U(jean).MotDePasseTelechargementCertificat.MemeValeurQue(certificat));
    const double date = U(jean).DateGenerationMotDePasseTelechargementCertificat;
    EXPECT_GT(date, 0);
    S.EffacerMotDePasseTelechargementCertificat(jean);
    EXPECT_TRUE(U(jean).MotDePasseTelechargementCertificat.ValeurEnClair().isEmpty());
    EXPECT_EQ(U(jean).DateGenerationMotDePasseTelechargementCertificat, date);
}

TEST_F(TEssaiServiceUtilisateur, Suppression_AvecSesAffectations) {
    const uint32_t jean = CreerUtilisateur(u"Jean"_s);
    const uint32_t serveur = b.CreerServeur(u"S"_s);
    const uint32_t groupe = b.CreerGroupe(u"G"_s);
    b.Affecter(jean, serveur, groupe);
    const uint32_t ident = U(jean).Ident;
    Ecoute->Lignes.clear();
    S.Supprimer(jean);
    EXPECT_EQ(b.Affectations().NombreArticles(), 0);
    EXPECT_EQ(Ecoute->Lignes.mid(2),
              (QStringList{u"utilisateur supprimé %1"_s.arg(ident), u"signal utilisateur"_s}));
    EXPECT_FALSE(b.Base->TransactionEnCours());
}
