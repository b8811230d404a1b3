#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetStatsUtilisateurInternet.h"

#include "school/classes/Eleve.h"
#include "school/communication/StatsUtilisateurInternet.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagStats = QStringLiteral("STATSUTILISATEURINTERNET");
const QString KGenreEspace = QStringLiteral("Article Espace inexistant pour le genre");

// Day d + 1 of month d, so that a month read in another's place shows.
TypeTableauFixeDeDomaineJour ConnexionEssai() {
    TypeTableauFixeDeDomaineJour c;
    for (int32_t mois = 0; mois < 12; ++mois) c.SetValeur(mois, 1u << (mois + 1));
    return c;
}

// A member of staff over a login of his own, as the services make one.
uint32_t CreerPersonnel(TBaseEcoleEssai &ABase) {
    TypePersonnel p;
    ABase.XiPersonnel->ValeursParDefautDe(p);
    p.Nom = QStringLiteral("Lefèvre");
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(p.Nom);
    return ABase.XiPersonnel->Creer(p);
}

const TypeStatsUtilisateurInternet *SeuleStat(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiStatsUtilisateurInternet->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiStatsUtilisateurInternet->GetArticleExistant(n.first())
                         : nullptr;
}

} // namespace

// A pupil's and a teacher's statistics, two ranks of the pupil: each user found again in the
// table of his space, the twelve months in their places.
TEST(NetStatsUtilisateurInternet, AllerRetour) {
    TBasesEcole b;
    const uint32_t eleve = b.Base->CreerEleve(QStringLiteral("Durand"));
    TXiStatsUtilisateurInternet &t = *b.Base->XiStatsUtilisateurInternet;
    t.Creer(TypeStatsUtilisateurInternet{0, Espace_Eleve, eleve, 0, ConnexionEssai()});
    t.Creer(TypeStatsUtilisateurInternet{0, Espace_Eleve, eleve, 1, {}});
    t.Creer(TypeStatsUtilisateurInternet{0, Espace_Professeur,
                                         b.Base->XiProfesseur->NumeroProfesseurNonDesigne(), 0,
                                         ConnexionEssai()});
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

// The stored record: the month array follows the rank, month 0 first.
TEST(NetStatsUtilisateurInternet, Octets) {
    TypeNetStatsUtilisateurInternet n{};
    n.Ident = 7;
    n.Espace = Espace_Parent;
    n.IdentUtilisateur = 0x0A0B0C0D;
    n.RangUtilisateur = 2;
    for (size_t mois = 0; mois < 12; ++mois) n.Connexion[mois] = uint32_t(mois * 3);
    QByteArray attendu =
        OctetsU32(7) + QByteArray(1, char(Espace_Parent)) + OctetsU32(0x0A0B0C0D) + OctetsU32(2);
    for (uint32_t mois = 0; mois < 12; ++mois) attendu += OctetsU32(mois * 3);
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(), attendu.toHex().toStdString());
}

// The user is read from the table of the space: only the six spaces with users have one. Any
// other space reads user 0 with one genre error; a space with users requires one.
TEST(NetStatsUtilisateurInternet, UtilisateurSelonEspace) {
    struct Cas {
        const char *nom;
        uint8_t espace;
        bool identEleve; // else a member of staff's identifier
        bool identNul;
        bool lu;          // the user read
        int erreursGenre; // the genre errors; -1: not counted
        bool erreur;      // any error
    };
    for (const Cas &c : {Cas{"élève", Espace_Eleve, true, false, true, 0, false},
                         Cas{"personnel", Espace_Etablissement, false, false, true, 0, false},
                         Cas{"élève sans identifiant", Espace_Eleve, true, true, false, 0, true},
                         Cas{"commun", Espace_Commun, true, false, false, 1, true},
                         Cas{"mobile élève", Mobile_Eleve, true, false, false, 1, true},
                         Cas{"hors énumération", 40, true, false, false, -1, true}}) {
        SCOPED_TRACE(c.nom);
        TBasesEcole cible(false);
        const uint32_t eleve = cible.Base->CreerEleve(QStringLiteral("Petit"));
        const uint32_t personnel = CreerPersonnel(*cible.Base);
        const uint32_t utilisateur = c.identEleve ? eleve : personnel;
        TypeNetStatsUtilisateurInternet n{};
        n.Ident = 1;
        n.Espace = TypeGenreEspace(c.espace);
        n.IdentUtilisateur =
            c.identNul ? 0
                       : (c.identEleve ? cible.Base->XiEleve->IdentDeNumero(eleve)
                                       : cible.Base->XiPersonnel->IdentDeNumero(personnel));
        n.RangUtilisateur = 3;
        for (size_t mois = 0; mois < 12; ++mois) n.Connexion[mois] = uint32_t(1u << (mois + 1));
        const QString erreurs = cible.Lire(FichierAncien(KTagStats, QList{n}));
        if (c.erreursGenre >= 0) {
            EXPECT_EQ(erreurs.count(KGenreEspace), c.erreursGenre) << erreurs.toStdString();
        }
        EXPECT_EQ(erreurs.isEmpty(), !c.erreur) << erreurs.toStdString();
        const TypeStatsUtilisateurInternet *lu = SeuleStat(cible);
        if (c.espace > Espace_GestionSSO) {
            // A byte beyond the enumeration: whether the row is kept is the enumeration's
            // reading's; it never names a user.
            if (lu) {
                EXPECT_EQ(lu->NumeroUtilisateur, 0u);
            }
            continue;
        }
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->NumeroUtilisateur, c.lu ? utilisateur : 0u);
        EXPECT_EQ(lu->RangUtilisateur, 3u);
        EXPECT_EQ(lu->Connexion, ConnexionEssai());
    }
}

// Writing a row whose space has no users: user 0 in the file and the genre error.
TEST(NetStatsUtilisateurInternet, EcritureEspaceSansUtilisateurs) {
    TBasesEcole b;
    b.Base->XiStatsUtilisateurInternet->Creer(
        TypeStatsUtilisateurInternet{0, Espace_Commun, 0, 0, ConnexionEssai()});
    QString erreurs;
    b.Ecrire(&erreurs);
    EXPECT_EQ(erreurs.count(KGenreEspace), 1) << erreurs.toStdString();
}

// Stored from 20 in a Dizudo or timetable base, always in a Dorvane one.
TEST(NetStatsUtilisateurInternet, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagStats, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                          {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                          {PKV_TAV, {19, 9, 0, 0}, false},
                                          {PKV_TAV, {20, 0, 0, 0}, true},
                                          {PKV_DORVANE, {1, 0, 0, 0}, true}}),
              QString());
}
