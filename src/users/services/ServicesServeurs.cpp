#include "users/services/ServicesServeurs.h"

#include "users/base/BaseXiUTI.h"
#include "users/contrats/UtilisateurConnecte.h"
#include "users/notification/NotifieursBaseUTI.h"
#include "users/services/ServicesAffectationUtilisateur.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"
#include "users/tables/ServeurDonnees.h"

#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"

#include "school/tables/Utilisateur.h"

#include "data/base/ServicesBase.h"

#include "core/crypto/FabriqueGuid.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InfoServiceInvocableAuto.h"

#include <QRegularExpression>

namespace {

// Blanks and control characters at either end go.
QString Rogner(const QString &A) {
    qsizetype debut = 0, fin = A.size();
    while (debut < fin && A[debut] <= u' ') ++debut;
    while (fin > debut && A[fin - 1] <= u' ') --fin;
    return A.mid(debut, fin - debut);
}

const QString &SansNom() {
    static const QString s = QStringLiteral("Sans nom");
    return s;
}

void AnnoncerServeur(TBaseXiUTI &ABase, TypeGenreModifBU AGenre,
                     const TypeServeurDonnees &AServeur) {
    NotifieurDiffusionBaseUTI(ABase.GestionnaireInvocateurs())
        ->SurModificationServeurDonnees(AGenre, AServeur, AServeur.Etat);
}

void AnnoncerSecondaire(TBaseXiUTI &ABase, TypeGenreModifBU AGenre,
                        const TypeServeurSecondaire &AServeur) {
    NotifieurDiffusionBaseUTI(ABase.GestionnaireInvocateurs())
        ->SurModificationServeurSecondaire(AGenre, AServeur, AServeur.Etat);
}

// "a.b.c.d" as a number, each part 0 to 255 ("010" reads 10).
bool LireIPv4(const QString &ATexte, uint32_t &AValeur) {
    const QStringList parties = ATexte.trimmed().split(u'.');
    if (parties.size() != 4) return false;
    AValeur = 0;
    for (const QString &p : parties) {
        bool ok = false;
        const uint32_t octet = p.toUInt(&ok, 10);
        if (!ok || octet > 255) return false;
        AValeur = AValeur << 8 | octet;
    }
    return true;
}

bool MemeAdresse(const QString &A, const QString &B) {
    uint32_t a = 0, b = 0;
    if (LireIPv4(A, a) && LireIPv4(B, b)) return a == b;
    return A.trimmed() == B.trimmed();
}

[[noreturn]] void EmetteurInconnu() { throw Exception(QStringLiteral("Émetteur inconnu")); }

} // namespace

bool InfoEmetteur(int32_t AIdentConnexion, QStringList &AAdressesIpLocales,
                  uint32_t &AIdentUtilisateur) {
    AAdressesIpLocales.clear();
    AIdentUtilisateur = 0;
    TPtr<IServeur> serveur;
    if (TryGetExtension<IServeur>(serveur) &&
        serveur->InfoConnexion(AIdentConnexion, AAdressesIpLocales, AIdentUtilisateur))
        return true;
    AAdressesIpLocales.clear();
    AIdentUtilisateur = 0;
    return false;
}

bool VerifierPosteHote(TypeParametresPublication &AParametres, const QStringList &AAdressesEmetteur,
                       const QString &ANomPosteHote) {
    for (const QString &enregistree : AParametres.AdressesIPLocale) {
        bool trouvee = false;
        for (const QString &emetteur : AAdressesEmetteur)
            trouvee = trouvee || MemeAdresse(enregistree, emetteur);
        if (!trouvee) return false;
    }
    AParametres.AdressesIPLocale = AAdressesEmetteur;
    if (!ANomPosteHote.isEmpty()) AParametres.NomMachineLocal = ANomPosteHote;
    return true;
}

// --- data servers ---

void TServiceServeurDonnees::DefinirProxies() {
    TBaseXiUTI &b = *BaseUTI();
    TXiServeurDonnees *s = b.XiServeurDonnees;
    Publier(InfoServiceInvocableAuto<IServiceServeurDonnees>(),
            {{"Creer", "ANumeroCree", s},
             {"CreerSansNom", "ANumeroCree", s},
             {"CreerAvecGUID", "ANumeroCree", s},
             {"Dupliquer", "ANumeroServeurDonnees", s},
             {"Dupliquer", "ANumeroCree", s},
             {"ModifierNomSysteme", "ANumeroServeurDonnees", s},
             {"ModifierNomPublie", "ANumeroServeurDonnees", s},
             {"ModifierAdresseIpEcoute", "ANumeroServeurDonnees", s},
             {"ModifierPortTcpEcoute", "ANumeroServeurDonnees", s},
             {"ModifierAdresseIpEcouteAdmin", "ANumeroServeurDonnees", s},
             {"ModifierPortTcpEcouteAdmin", "ANumeroServeurDonnees", s},
             {"ModifierAdressesIpLocales", "ANumeroServeurDonnees", s},
             {"ModifierNomMachineLocale", "ANumeroServeurDonnees", s},
             {"ModifierAdressePublique", "ANumeroServeurDonnees", s},
             {"ModifierPortTcpPublic", "ANumeroServeurDonnees", s},
             {"SupprimerAssociationPosteHote", "ANumeroServeurDonnees", s},
             {"Supprimer", "ANumeroServeurDonnees", s},
             {"SupprimerTableau", "ATableauServeursDonnees.Elements", s},
             {"AppliquerUnModele", "ANumeroServeurDonnees", s},
             {"AppliquerUnModele", "ANumeroModeleServeurDonnees", b.XiModeleServeurDonnees}});
}

uint32_t TServiceServeurDonnees::CreerServeur(const QString &ANom, const QString &AGUID) {
    TXiServeurDonnees &table = *BaseUTI()->XiServeurDonnees;
    if (table.AvecServeurCourant() && table.NombreArticles() > 0)
        throw Exception(
            QStringLiteral("Impossible de créer plusieurs serveurs données en mono serveur !"));
    TypeServeurDonnees s = table.Defaut();
    s.GUID = AGUID;
    while (s.GUID.isEmpty() || (AGUID.isEmpty() && table.NumeroServeurDeGUID(s.GUID)))
        s.GUID = TKvFactoryGUID::CreateGUID();
    s.NomSysteme = ANom;
    s.NomPublie = ANom;
    s.ParametresPublication.PortTcpEcoute = QStringLiteral("21201");
    const uint32_t n = table.Creer(s);
    TypeServeurDonnees lu;
    if (table.Lire(n, lu)) AnnoncerServeur(*BaseUTI(), GM_Creation, lu);
    return n;
}

void TServiceServeurDonnees::Creer(const QString &ANomSysteme, uint32_t &ANumeroCree) {
    ANumeroCree = CreerServeur(ANomSysteme, QString());
}

namespace {
QString NomSansNomLibre(const TXiServeurDonnees &ATable) {
    if (!ATable.NumeroServeurDeNomSysteme(SansNom())) return SansNom();
    for (int i = 1;; ++i) {
        const QString nom = QStringLiteral("%1 (%2)").arg(SansNom()).arg(i);
        if (!ATable.NumeroServeurDeNomSysteme(nom)) return nom;
    }
}
} // namespace

void TServiceServeurDonnees::CreerSansNom(uint32_t &ANumeroCree) {
    ANumeroCree = CreerServeur(NomSansNomLibre(*BaseUTI()->XiServeurDonnees), QString());
}

void TServiceServeurDonnees::CreerAvecGUID(const QString &AGUID, uint32_t &ANumeroCree) {
    ANumeroCree = CreerServeur(NomSansNomLibre(*BaseUTI()->XiServeurDonnees), AGUID);
}

void TServiceServeurDonnees::Dupliquer(uint32_t ANumeroServeurDonnees, bool ARecupererUtilisateurs,
                                       uint32_t &ANumeroCree) {
    TBaseXiUTI &b = *BaseUTI();
    TXiServeurDonnees &table = *b.XiServeurDonnees;
    TGardeTransaction transaction(OuvrirTransaction(false));
    const TypeServeurDonnees source = table.GetExistant(ANumeroServeurDonnees);
    TypeServeurDonnees s = table.Defaut();
    s.ParametresPublication = source.ParametresPublication;
    do {
        s.GUID = TKvFactoryGUID::CreateGUID();
    } while (table.NumeroServeurDeGUID(s.GUID));
    const auto copie = [](const QString &ANom, const auto &AExiste) {
        QString nom = QStringLiteral("%1 - Copie").arg(ANom);
        for (int i = 2; AExiste(nom); ++i) nom = QStringLiteral("%1 - Copie (%2)").arg(ANom).arg(i);
        return nom;
    };
    s.NomSysteme = copie(source.NomSysteme,
                         [&](const QString &N) { return table.NumeroServeurDeNomSysteme(N) != 0; });
    s.NomPublie = copie(source.NomPublie,
                        [&](const QString &N) { return table.NumeroServeurDeNomPublie(N) != 0; });
    ANumeroCree = table.Creer(s);
    AnnoncerServeur(b, GM_Creation, table.GetExistant(ANumeroCree));
    if (ARecupererUtilisateurs) {
        const TPtr<IServiceAffectationUtilisateur> affectations =
            DonnerService<IServiceAffectationUtilisateur>(b);
        for (uint32_t n :
             b.XiAffectationUtilisateur->AffectationsDuServeur(ANumeroServeurDonnees)) {
            const TypeAffectationUtilisateur a = b.XiAffectationUtilisateur->GetExistant(n);
            uint32_t cree = 0;
            affectations->AffecterUtilisateurAuGroupe(ANumeroCree, a.NumeroUtilisateur,
                                                      a.NumeroGroupeUtilisateurs, cree);
        }
    }
    transaction.Valider();
}

template <class F> void TServiceServeurDonnees::Changer(uint32_t ANumero, F AChanger) {
    TXiServeurDonnees &table = *BaseUTI()->XiServeurDonnees;
    VerifierArticleModifiable(&table, ANumero);
    TypeServeurDonnees s = table.GetExistant(ANumero);
    AChanger(s);
    table.Modifier(ANumero, s);
    AnnoncerServeur(*BaseUTI(), GM_Modification, table.GetExistant(ANumero));
}

void TServiceServeurDonnees::ModifierNomSysteme(uint32_t ANumeroServeurDonnees,
                                                const QString &ANomSysteme) {
    static const QRegularExpression parDefaut(QStringLiteral("^(Sans nom) \\([0-9]+\\)"));
    Changer(ANumeroServeurDonnees, [&](TypeServeurDonnees &S) {
        S.NomSysteme = ANomSysteme;
        if (S.NomPublie == SansNom() || parDefaut.match(S.NomPublie).hasMatch())
            S.NomPublie = ANomSysteme;
    });
}

void TServiceServeurDonnees::ModifierNomPublie(uint32_t ANumeroServeurDonnees,
                                               const QString &ANomPublie) {
    Changer(ANumeroServeurDonnees, [&](TypeServeurDonnees &S) { S.NomPublie = ANomPublie; });
}
void TServiceServeurDonnees::ModifierAdresseIpEcoute(uint32_t ANumeroServeurDonnees,
                                                     const QString &AAdresseIp) {
    Changer(ANumeroServeurDonnees, [&](TypeServeurDonnees &S) {
        S.ParametresPublication.AdresseIPEcoute = Rogner(AAdresseIp);
    });
}
void TServiceServeurDonnees::ModifierPortTcpEcoute(uint32_t ANumeroServeurDonnees,
                                                   const QString &APort) {
    Changer(ANumeroServeurDonnees,
            [&](TypeServeurDonnees &S) { S.ParametresPublication.PortTcpEcoute = Rogner(APort); });
}
void TServiceServeurDonnees::ModifierAdresseIpEcouteAdmin(uint32_t ANumeroServeurDonnees,
                                                          const QString &AAdresseIp) {
    Changer(ANumeroServeurDonnees, [&](TypeServeurDonnees &S) {
        S.ParametresPublication.AdresseIPEcouteAdmin = Rogner(AAdresseIp);
    });
}
void TServiceServeurDonnees::ModifierPortTcpEcouteAdmin(uint32_t ANumeroServeurDonnees,
                                                        const QString &APort) {
    Changer(ANumeroServeurDonnees,
            [&](TypeServeurDonnees &S) { S.ParametresPublication.PortTcpAdmin = Rogner(APort); });
}
void TServiceServeurDonnees::ModifierAdressesIpLocales(uint32_t ANumeroServeurDonnees,
                                                       const TStringDynArray &AAdressesIp) {
    Changer(ANumeroServeurDonnees,
            [&](TypeServeurDonnees &S) { S.ParametresPublication.AdressesIPLocale = AAdressesIp; });
}
void TServiceServeurDonnees::ModifierNomMachineLocale(uint32_t ANumeroServeurDonnees,
                                                      const QString &ANomMachine) {
    Changer(ANumeroServeurDonnees, [&](TypeServeurDonnees &S) {
        S.ParametresPublication.NomMachineLocal = Rogner(ANomMachine);
    });
}
void TServiceServeurDonnees::ModifierAdressePublique(uint32_t ANumeroServeurDonnees,
                                                     const QString &AAdresse) {
    Changer(ANumeroServeurDonnees, [&](TypeServeurDonnees &S) {
        S.ParametresPublication.AdressePublique = Rogner(AAdresse);
    });
}
void TServiceServeurDonnees::ModifierPortTcpPublic(uint32_t ANumeroServeurDonnees,
                                                   const QString &APort) {
    Changer(ANumeroServeurDonnees,
            [&](TypeServeurDonnees &S) { S.ParametresPublication.PortTcpPublic = Rogner(APort); });
}

void TServiceServeurDonnees::SupprimerAssociationPosteHote(uint32_t ANumeroServeurDonnees) {
    TXiServeurDonnees &table = *BaseUTI()->XiServeurDonnees;
    VerifierArticleModifiable(&table, ANumeroServeurDonnees);
    if (table.GetExistant(ANumeroServeurDonnees).Etat != ES_Arrete)
        throw Exception(QStringLiteral(
            "Impoosible de supprimer l'association au poste hôte si le Serveur n'est pas arrêté"));
    Changer(ANumeroServeurDonnees, [](TypeServeurDonnees &S) {
        S.ParametresPublication.AdressesIPLocale.clear();
        S.ParametresPublication.NomMachineLocal.clear();
    });
}

void TServiceServeurDonnees::Supprimer(uint32_t ANumeroServeurDonnees) {
    TBaseXiUTI &b = *BaseUTI();
    TXiServeurDonnees &table = *b.XiServeurDonnees;
    VerifierArticleSupprimable(&table, ANumeroServeurDonnees);
    const TypeServeurDonnees s = table.GetExistant(ANumeroServeurDonnees);
    if (s.Etat != ES_Arrete)
        throw Exception(QStringLiteral("Suppression impossible : ce planning est utilisé"));
    const TPtr<IServiceAffectationUtilisateur> affectations =
        DonnerService<IServiceAffectationUtilisateur>(b);
    for (uint32_t a : b.XiAffectationUtilisateur->AffectationsDuServeur(ANumeroServeurDonnees))
        affectations->Supprimer(a);
    const TCardinalDynArray secondaires =
        b.XiServeurSecondaire->ServeursSecondairesDuServeur(ANumeroServeurDonnees);
    if (!secondaires.isEmpty()) {
        const TPtr<IServiceServeurSecondaire> service = DonnerService<IServiceServeurSecondaire>(b);
        for (uint32_t n : secondaires) service->Supprimer(n);
    }
    table.Supprimer(TCardinalDynArray{ANumeroServeurDonnees});
    NotifieurDiffusionBaseUTI(b.GestionnaireInvocateurs())->SurSuppressionServeurDonnees(s.Ident);
}

void TServiceServeurDonnees::SupprimerTableau(std::span<const uint32_t> ATableauServeursDonnees) {
    ParcourirTableau([this](uint32_t N) { Supprimer(N); }, ATableauServeursDonnees,
                     OOT_ContinuerSiErreur, CreerResultatSuppressionTableauPartielle(false),
                     BaseUTI()->XiServeurDonnees);
}

void TServiceServeurDonnees::AppliquerUnModele(uint32_t ANumeroServeurDonnees,
                                               uint32_t ANumeroModeleServeurDonnees) {
    TBaseXiUTI &b = *BaseUTI();
    const TPtr<IServiceAffectationUtilisateur> affectations =
        DonnerService<IServiceAffectationUtilisateur>(b);
    for (uint32_t a : b.XiAffectationUtilisateur->AffectationsDuServeur(ANumeroServeurDonnees))
        affectations->Supprimer(a);
    for (uint32_t n :
         b.XiModeleAffectationUtilisateur->AffectationsDuModele(ANumeroModeleServeurDonnees)) {
        const TypeModeleAffectationUtilisateur m = b.XiModeleAffectationUtilisateur->GetExistant(n);
        uint32_t cree = 0;
        affectations->AffecterUtilisateurAuGroupe(ANumeroServeurDonnees, m.NumeroUtilisateur,
                                                  m.NumeroGroupeUtilisateurs, cree);
    }
}

// --- secondary servers ---

void TServiceServeurSecondaire::DefinirProxies() {
    TBaseXiUTI &b = *BaseUTI();
    TXiServeurSecondaire *s = b.XiServeurSecondaire;
    Publier(InfoServiceInvocableAuto<IServiceServeurSecondaire>(),
            {{"Creer", "ANumeroServeurDonnees", b.XiServeurDonnees},
             {"Creer", "ANumeroCree", s},
             {"CreerAvecGUID", "ANumeroServeurDonnees", b.XiServeurDonnees},
             {"CreerAvecGUID", "ANumeroCree", s},
             {"ModifierNomPublie", "ANumeroServeurSecondaire", s},
             {"ModifierAdresseIpEcouteDonnees", "ANumeroServeurSecondaire", s},
             {"ModifierPortTcpEcouteDonnees", "ANumeroServeurSecondaire", s},
             {"ModifierAdresseIpEcouteAdminDonnees", "ANumeroServeurSecondaire", s},
             {"ModifierPortTcpEcouteAdminDonnees", "ANumeroServeurSecondaire", s},
             {"ModifierChiffre", "ANumeroServeurSecondaire", s},
             {"ModifierRacine", "ANumeroServeurSecondaire", s},
             {"ModifierAdressesIpLocalesDonnees", "ANumeroServeurSecondaire", s},
             {"ModifierNomMachineLocaleDonnees", "ANumeroServeurSecondaire", s},
             {"ModifierUrlPubliqueDonnees", "ANumeroServeurSecondaire", s},
             {"ModifierPortTcpPublicDonnees", "ANumeroServeurSecondaire", s},
             {"SupprimerAssociationPosteHote", "ANumeroServeurSecondaire", s},
             {"Supprimer", "ANumeroServeurSecondaire", s},
             {"SupprimerTableau", "ATableauServeursSecondaires.Elements", s}});
}

void TServiceServeurSecondaire::Creer(uint32_t ANumeroServeurDonnees,
                                      TypeGenreServeurSecondaire AGenre, const QString &ANomPublie,
                                      const QString &ARacine, uint32_t &ANumeroCree) {
    CreerAvecGUID(ANumeroServeurDonnees, QString(), AGenre, ANomPublie, ARacine, ANumeroCree);
}

void TServiceServeurSecondaire::CreerAvecGUID(uint32_t ANumeroServeurDonnees, const QString &AGUID,
                                              TypeGenreServeurSecondaire AGenre,
                                              const QString &ANomPublie, const QString &ARacine,
                                              uint32_t &ANumeroCree) {
    TXiServeurSecondaire &table = *BaseUTI()->XiServeurSecondaire;
    TypeServeurSecondaire s = table.Defaut();
    s.GUID = AGUID;
    const auto pris = [&](const QString &G) {
        for (uint32_t n : table.TousLesNumeros())
            if (table.GetExistant(n).GUID == G) return true;
        return false;
    };
    if (s.GUID.isEmpty()) do {
            s.GUID = TKvFactoryGUID::CreateGUID();
        } while (pris(s.GUID));
    s.NumeroServeurDonnees = ANumeroServeurDonnees;
    s.Genre = AGenre;
    s.NomPublie = ANomPublie;
    s.ParametresPublication.Chiffre = false;
    s.ParametresPublication.PortTcpEcoute = QStringLiteral("80");
    s.ParametresPublication.Racine = ARacine;
    ANumeroCree = table.Creer(s);
    TypeServeurSecondaire lu;
    if (table.Lire(ANumeroCree, lu)) AnnoncerSecondaire(*BaseUTI(), GM_Creation, lu);
}

template <class F> void TServiceServeurSecondaire::Changer(uint32_t ANumero, F AChanger) {
    TXiServeurSecondaire &table = *BaseUTI()->XiServeurSecondaire;
    VerifierArticleModifiable(&table, ANumero);
    TypeServeurSecondaire s = table.GetExistant(ANumero);
    AChanger(s);
    table.Modifier(ANumero, s);
    AnnoncerSecondaire(*BaseUTI(), GM_Modification, table.GetExistant(ANumero));
}

void TServiceServeurSecondaire::ModifierNomPublie(uint32_t N, const QString &ANomPublie) {
    Changer(N, [&](TypeServeurSecondaire &S) { S.NomPublie = ANomPublie; });
}
void TServiceServeurSecondaire::ModifierAdresseIpEcouteDonnees(uint32_t N,
                                                               const QString &AAdresseIp) {
    Changer(
        N, [&](TypeServeurSecondaire &S) { S.ParametresPublication.AdresseIPEcoute = AAdresseIp; });
}
void TServiceServeurSecondaire::ModifierPortTcpEcouteDonnees(uint32_t N, const QString &APort) {
    Changer(N, [&](TypeServeurSecondaire &S) { S.ParametresPublication.PortTcpEcoute = APort; });
}
void TServiceServeurSecondaire::ModifierAdresseIpEcouteAdminDonnees(uint32_t N,
                                                                    const QString &AAdresseIp) {
    Changer(N, [&](TypeServeurSecondaire &S) {
        S.ParametresPublication.AdresseIPEcouteAdmin = AAdresseIp;
    });
}
void TServiceServeurSecondaire::ModifierPortTcpEcouteAdminDonnees(uint32_t N,
                                                                  const QString &APort) {
    Changer(N, [&](TypeServeurSecondaire &S) { S.ParametresPublication.PortTcpAdmin = APort; });
}
void TServiceServeurSecondaire::ModifierChiffre(uint32_t N, bool AChiffre) {
    Changer(N, [&](TypeServeurSecondaire &S) { S.ParametresPublication.Chiffre = AChiffre; });
}
void TServiceServeurSecondaire::ModifierRacine(uint32_t N, const QString &ARacine) {
    Changer(N, [&](TypeServeurSecondaire &S) { S.ParametresPublication.Racine = ARacine; });
}
void TServiceServeurSecondaire::ModifierAdressesIpLocalesDonnees(
    uint32_t N, const TStringDynArray &AAdressesIp) {
    Changer(N, [&](TypeServeurSecondaire &S) {
        S.ParametresPublication.AdressesIPLocale = AAdressesIp;
    });
}
void TServiceServeurSecondaire::ModifierNomMachineLocaleDonnees(uint32_t N,
                                                                const QString &ANomMachine) {
    Changer(N, [&](TypeServeurSecondaire &S) {
        S.ParametresPublication.NomMachineLocal = ANomMachine;
    });
}
void TServiceServeurSecondaire::ModifierUrlPubliqueDonnees(uint32_t N, const QString &AUrl) {
    Changer(N, [&](TypeServeurSecondaire &S) { S.ParametresPublication.AdressePublique = AUrl; });
}
void TServiceServeurSecondaire::ModifierPortTcpPublicDonnees(uint32_t N, const QString &APort) {
    Changer(N, [&](TypeServeurSecondaire &S) { S.ParametresPublication.PortTcpPublic = APort; });
}
void TServiceServeurSecondaire::SupprimerAssociationPosteHote(uint32_t N) {
    Changer(N, [](TypeServeurSecondaire &S) {
        S.ParametresPublication.AdressesIPLocale.clear();
        S.ParametresPublication.NomMachineLocal.clear();
    });
}

void TServiceServeurSecondaire::Supprimer(uint32_t ANumeroServeurSecondaire) {
    TXiServeurSecondaire &table = *BaseUTI()->XiServeurSecondaire;
    VerifierArticleSupprimable(&table, ANumeroServeurSecondaire);
    const TypeServeurSecondaire s = table.GetExistant(ANumeroServeurSecondaire);
    if (s.Etat != ES_Arrete)
        throw Exception(QStringLiteral("Suppression impossible : cette publication est utilisée."));
    table.Supprimer(TCardinalDynArray{ANumeroServeurSecondaire});
    NotifieurDiffusionBaseUTI(BaseUTI()->GestionnaireInvocateurs())
        ->SurSuppressionServeurSecondaire(s.Ident);
}

void TServiceServeurSecondaire::SupprimerTableau(
    std::span<const uint32_t> ATableauServeursSecondaires) {
    ParcourirTableau([this](uint32_t N) { Supprimer(N); }, ATableauServeursSecondaires,
                     OOT_AnnulerSiErreur, CreerResultatSuppressionTableauPartielle(false),
                     BaseUTI()->XiServeurSecondaire);
}

// --- the base file of a data server ---

void TServiceServeurDonneesAsync::DefinirProxies() {
    Publier(InfoServiceInvocableAuto<IServiceServeurDonneesAsync>(),
            {{"ModifierNomBaseAssociee", "ANumeroServeurDonnees", BaseUTI()->XiServeurDonnees}},
            true);
}

void TServiceServeurDonneesAsync::ModifierNomBaseAssociee(uint32_t ANumeroServeurDonnees,
                                                          const QString &ANomBase) {
    TXiServeurDonnees &table = *BaseUTI()->XiServeurDonnees;
    VerifierArticleModifiable(&table, ANumeroServeurDonnees);
    TypeServeurDonnees s = table.GetExistant(ANumeroServeurDonnees);
    s.FichierBase = ANomBase;
    table.Modifier(ANumeroServeurDonnees, s);
    AnnoncerServeur(*BaseUTI(), GM_Modification, table.GetExistant(ANumeroServeurDonnees));
}

// --- states ---

void TServiceEtatServeurDonnees::DefinirProxies() {
    TXiServeurDonnees *s = BaseUTI()->XiServeurDonnees;
    Publier(InfoServiceInvocableAuto<IServiceEtatServeurDonnees>(),
            {{"ServeurDonneesArrete", "ANumeroServeurDonnees", s},
             {"ServeurDonneesLance", "ANumeroServeurDonnees", s},
             {"ServeurDonneesEnService", "ANumeroServeurDonnees", s}});
}

void TServiceEtatServeurDonnees::ServeurDonneesArrete(uint32_t ANumeroServeurDonnees,
                                                      int32_t AIdentConnexion) {
    TXiServeurDonnees &table = *BaseUTI()->XiServeurDonnees;
    VerifierArticleModifiable(&table, ANumeroServeurDonnees);
    TypeServeurDonnees s = table.GetExistant(ANumeroServeurDonnees);
    if (AIdentConnexion != IdentConnexionLocale)
        throw Exception(QStringLiteral("Impossible d'arrêter ce Serveur depuis ce poste !?!?!?"));
    if (s.Etat == ES_Arrete) return;
    s.Etat = ES_Arrete;
    table.Modifier(ANumeroServeurDonnees, s);
    AnnoncerServeur(*BaseUTI(), GM_Modification, s);
}

void TServiceEtatServeurDonnees::ServeurDonneesLance(uint32_t ANumeroServeurDonnees,
                                                     int32_t AIdentConnexion,
                                                     const QString &ANomPosteHote) {
    TBaseXiUTI &b = *BaseUTI();
    TXiServeurDonnees &table = *b.XiServeurDonnees;
    VerifierArticleModifiable(&table, ANumeroServeurDonnees);
    TypeServeurDonnees s = table.GetExistant(ANumeroServeurDonnees);
    QStringList adresses;
    uint32_t identUtilisateur = 0;
    if (!InfoEmetteur(AIdentConnexion, adresses, identUtilisateur)) EmetteurInconnu();
    const uint32_t utilisateur = b.XiUtilisateur->NumeroDeIdent(identUtilisateur);
    if (!utilisateur || !b.XiAffectationUtilisateur->EstAdministrateurSurServeur(
                            utilisateur, ANumeroServeurDonnees))
        throw EExceptionDroitsInsuffisants();
    if (s.Etat == ES_Lance) return;
    if (!VerifierPosteHote(s.ParametresPublication, adresses, ANomPosteHote))
        throw Exception(QStringLiteral("Impossible de charger ce planning depuis ce poste !"));
    s.Etat = ES_Lance;
    table.Modifier(ANumeroServeurDonnees, s);
    AnnoncerServeur(b, GM_Modification, s);
    TPtr<IServeur> serveur;
    if (TryGetExtension<IServeur>(serveur))
        serveur->AffecterServeurAConnexion(AIdentConnexion, s.Ident);
}

void TServiceEtatServeurDonnees::ServeurDonneesEnService(uint32_t ANumeroServeurDonnees,
                                                         int32_t AIdentConnexion) {
    TXiServeurDonnees &table = *BaseUTI()->XiServeurDonnees;
    VerifierArticleModifiable(&table, ANumeroServeurDonnees);
    TypeServeurDonnees s = table.GetExistant(ANumeroServeurDonnees);
    if (s.Etat == ES_Arrete)
        throw Exception(QStringLiteral("Impossible de mettre en service un Serveur arrêté"));
    QStringList adresses;
    uint32_t identUtilisateur = 0;
    if (AIdentConnexion != IdentConnexionLocale &&
        !InfoEmetteur(AIdentConnexion, adresses, identUtilisateur))
        EmetteurInconnu();
    s.Etat = ES_EnService;
    table.Modifier(ANumeroServeurDonnees, s);
    AnnoncerServeur(*BaseUTI(), GM_Modification, s);
}

void TServiceEtatServeurSecondaire::DefinirProxies() {
    TXiServeurSecondaire *s = BaseUTI()->XiServeurSecondaire;
    Publier(InfoServiceInvocableAuto<IServiceEtatServeurSecondaire>(),
            {{"ServeurSecondaireArrete", "ANumeroServeurSecondaire", s},
             {"ServeurSecondaireLance", "ANumeroServeurSecondaire", s},
             {"ServeurSecondaireEnService", "ANumeroServeurSecondaire", s}});
}

void TServiceEtatServeurSecondaire::ServeurSecondaireArrete(uint32_t ANumeroServeurSecondaire,
                                                            int32_t AIdentConnexion) {
    TXiServeurSecondaire &table = *BaseUTI()->XiServeurSecondaire;
    VerifierArticleModifiable(&table, ANumeroServeurSecondaire);
    TypeServeurSecondaire s = table.GetExistant(ANumeroServeurSecondaire);
    if (AIdentConnexion != IdentConnexionLocale)
        throw Exception(QStringLiteral("Impossible d'arrêter ce Serveur depuis ce poste !?!?!?"));
    if (s.Etat == ES_Arrete) return;
    s.Etat = ES_Arrete;
    table.Modifier(ANumeroServeurSecondaire, s);
    AnnoncerSecondaire(*BaseUTI(), GM_Modification, s);
}

void TServiceEtatServeurSecondaire::ServeurSecondaireLance(uint32_t ANumeroServeurSecondaire,
                                                           int32_t AIdentConnexion,
                                                           const QString &ANomPosteHote) {
    TXiServeurSecondaire &table = *BaseUTI()->XiServeurSecondaire;
    VerifierArticleModifiable(&table, ANumeroServeurSecondaire);
    TypeServeurSecondaire s = table.GetExistant(ANumeroServeurSecondaire);
    QStringList adresses;
    uint32_t identUtilisateur = 0;
    if (AIdentConnexion != IdentConnexionLocale &&
        !InfoEmetteur(AIdentConnexion, adresses, identUtilisateur))
        EmetteurInconnu();
    if (!ANomPosteHote.isEmpty() &&
        !VerifierPosteHote(s.ParametresPublication, adresses, ANomPosteHote))
        throw Exception(QStringLiteral("Impossible de charger ce planning depuis ce poste !"));
    s.Etat = ES_Lance;
    table.Modifier(ANumeroServeurSecondaire, s);
    AnnoncerSecondaire(*BaseUTI(), GM_Modification, s);
    TPtr<IServeur> serveur;
    if (TryGetExtension<IServeur>(serveur))
        serveur->AffecterServeurAConnexion(AIdentConnexion, s.Ident);
}

void TServiceEtatServeurSecondaire::ServeurSecondaireEnService(uint32_t ANumeroServeurSecondaire,
                                                               int32_t AIdentConnexion) {
    TXiServeurSecondaire &table = *BaseUTI()->XiServeurSecondaire;
    VerifierArticleModifiable(&table, ANumeroServeurSecondaire);
    if (AIdentConnexion != IdentConnexionLocale)
        throw Exception(
            QStringLiteral("Impossible de mettre en service ce Serveur depuis ce poste !?!?!?"));
    TypeServeurSecondaire s = table.GetExistant(ANumeroServeurSecondaire);
    if (s.Etat != ES_Lance)
        throw Exception(QStringLiteral("Impossible de mettre en service un Serveur arrêté"));
    s.Etat = ES_EnService;
    table.Modifier(ANumeroServeurSecondaire, s);
    AnnoncerSecondaire(*BaseUTI(), GM_Modification, s);
}
