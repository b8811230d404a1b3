/*
 * Tests a stored base made as TNetBaseClientServeurVuz: its verdict on a file's product and
 * version, the refusal of files it can't read, the calculated fields after a rollback, and the
 * work that follows a read or a change of base identifier. Each stored base here is built by
 * passing NetClientServeur to TBaseVuzEssai, and ClientServeur casts its Net back when a test
 * needs the derived class. The tests on files first save one, often through Ecrire, which sets the
 * version the file claims, and then read it into another base. Expected values sit in small tables
 * of cases, so a new rule mostly means a new row.
 */
#include "stored/base/InformationVersions.h"
#include "stored/base/InfosRollbackChampsCalcules.h"
#include "stored/base/NetBaseClientServeurVuz.h"
#include "stored/base/NetBaseVuzEssai.h"

#include "stored/contrats/ServiceCopieGroupeUtilisateur.h"

#include "school/etablissement/FichierExterne.h"
#include "school/parametres/ParametresPropriete.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/stages/Devise.h"

#include "data/fichier/FormattersNetBase.h"
#include "data/fichier/NetFormatter.h"
#include "data/verification/ErreursVerification.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// The result is built from the raw pointer while the temporary returned by Creer still lives. The
// object therefore stays alive only because its reference count is its own and not the pointer's.
TPtr<TNetBaseVuz> NetClientServeur() {
    return TPtr<TNetBaseVuz>(Creer<TNetBaseClientServeurVuz>().get());
}

// AB must have been built with NetClientServeur. The cast is not checked at run time, so a base
// made with another factory would give undefined behaviour.
TNetBaseClientServeurVuz &ClientServeur(TBaseVuzEssai &AB) {
    return *static_cast<TNetBaseClientServeurVuz *>(AB.Net.get());
}

struct CasVersion {
    const char *Nom;
    // With 0 the check gives no verdict: version 23 gets 0, while 23.0.1 with 1 is refused.
    uint8_t Raison;
    TypeProduitOrlek Produit;
    // Decides for PKV_DORVANE: the same version 2017 gives -1, 1 or 0 according to the class, null
    // included.
    const TClasseNetFormatter *Classe;
    TypeVersion Version;
    // -1 refuses and comes with an error, 1 accepts, 0 decides nothing. The last two leave the
    // error empty.
    int32_t Attendu;
    const char *Extrait; // in the refusal's message
};

} // namespace

// The program is 2017.0.2.10 of this product (generation 28 in the shared numbering).
TEST(NetBaseClientServeurVuz, ControleVersion) {
    // The rows stand on both sides of each limit. For PKV_TAV, 23.0.1 is refused and 24.0.0
    // accepted; 2017.0.3.0 is later than the program yet accepted, being of the same year, while
    // 2018 gets 0.
    const CasVersion cas[] = {
        {"autre raison", 0, PKV_TAV, nullptr, {23}, 0, nullptr},
        {"trop ancienne", 1, PKV_TAV, nullptr, {23, 0, 1}, -1, "convertir avec la version"},
        {"24", 1, PKV_TAV, nullptr, {24, 0, 0}, 1, nullptr},
        {"27", 1, PKV_TAV, nullptr, {27, 0, 3}, 1, nullptr},
        {"mise à jour suivante", 1, PKV_TAV, nullptr, {2017, 0, 3, 0}, 1, nullptr},
        {"année suivante", 1, PKV_TAV, nullptr, {2018, 0, 0}, 0, nullptr},
        {"22 sans produit", 1, PKV_NONASSIGNE, nullptr, {22, 1}, -1, "version"},
        {"Dorvane 19", 1, PKV_DORVANE, TDvnFormatterFichierDvn::Classe(), {19}, -1, "convertir"},
        {"Dorvane 20", 1, PKV_DORVANE, TDvnFormatterFichierDvnAncien::Classe(), {20}, 1, nullptr},
        {"Dorvane agrégée",
         1,
         PKV_DORVANE,
         TDvnFormatterFichierDvnAgrege::Classe(),
         {2017},
         -1,
         "2008"},
        {"Dorvane ancienne",
         1,
         PKV_DORVANE,
         TDvnFormatterDorvaneAncienMonoFichier::Classe(),
         {2017},
         -1,
         "2007"},
        {"Dorvane mono 27",
         1,
         PKV_DORVANE,
         TDvnFormatterDVNMonoFichier::Classe(),
         {27},
         -1,
         "convertir"},
        {"Dorvane mono 2017",
         1,
         PKV_DORVANE,
         TDvnFormatterDVNMonoFichier::Classe(),
         {2017},
         1,
         nullptr},
        {"Dorvane sans classe", 1, PKV_DORVANE, nullptr, {2017}, 0, nullptr},
        {"gamme 26", 1, PKV_DIZUDO, nullptr, {26}, -1, "convertir"},
        {"gamme 2017", 1, PKV_DIZUDO, nullptr, {2017, 1}, 1, nullptr},
        {"autre produit", 1, PKV_QA, nullptr, {2017}, 0, nullptr},
    };
    TBaseVuzEssai b(true, true, TNetBase::VersionProgramme(), NetClientServeur);
    for (const CasVersion &c : cas) {
        SCOPED_TRACE(c.Nom);
        TPtr<IErreur> resultat;
        EXPECT_EQ(
            ClientServeur(b).ControlerVersion(resultat, c.Raison, c.Classe, c.Version, c.Produit),
            c.Attendu);
        // An error must be there exactly when the verdict is negative. ASSERT, because the text is
        // read from that error just below.
        ASSERT_EQ(bool(resultat), c.Attendu < 0);
        if (c.Extrait) {
            EXPECT_TRUE(TexteErreur(resultat).contains(QString::fromUtf8(c.Extrait)));
        }
    }
    // The sibling's old single files are refused with both texts, the second on a new line.
    TPtr<IErreur> resultat;
    ClientServeur(b).ControlerVersion(resultat, 1, TDvnFormatterFichierDvnAgrege::Classe(), {2017},
                                      PKV_DORVANE);
    EXPECT_TRUE(TexteErreur(resultat).startsWith(QStringLiteral("Base illisible\r\n")));
    // Without the application's information, no decision.
    b.Net->SetInformationApplication({});
    // The pointer still holds the error of the call before, which would make the last check fail.
    resultat = TPtr<IErreur>();
    // Version 23 with this reason and product is below what the table refuses, so the 0 comes from
    // the missing information.
    EXPECT_EQ(ClientServeur(b).ControlerVersion(resultat, 1, nullptr, {23}, PKV_TAV), 0);
    EXPECT_FALSE(resultat);
}

TEST(NetBaseClientServeurVuz, GenerationsParDefaut) {
    TInformationVersionsParDefaut v;
    // Numbers up to 27 are their own generation, and the year 2017 continues the series as 28. The
    // names must follow the same mapping backwards: generation 28 is named like 2017.
    EXPECT_EQ(v.GenerationVersion(PKV_TAV, 27, 3), 27u);
    EXPECT_EQ(v.GenerationVersion(PKV_TAV, 2017, 3), 28u);
    EXPECT_EQ(v.NomVersionDeGeneration(PKV_TAV, 28), v.NomVersion(PKV_TAV, {2017}, 1));
    EXPECT_EQ(v.NomVersionDeGeneration(PKV_TAV, 23), v.NomVersion(PKV_TAV, {23}, 1));
    EXPECT_TRUE(v.NomVersion(PKV_TAV, {23, 0, 1, 4}, 3).endsWith(QStringLiteral("23.0.1")));
}

// gtest makes a new fixture for each test, so each has its own folder, removed at the end, and
// file names can be used again between tests.
class NetBaseClientServeurVuzFichier : public ::testing::Test {
protected:
    QTemporaryDir Dossier;
    QString Nom(const char *ANom) const { return Dossier.filePath(QString::fromLatin1(ANom)); }
    // A file saved by a program that says it is AVersion.
    void Ecrire(const char *ANom, const QList<uint32_t> &AVersion) {
        TBaseVuzEssai source(true, true, TNetBase::VersionProgramme(), NetClientServeur);
        source.Base->XiDevise->Creer(TypeDevise{0, "JPY", "Yen", "392", "¥"});
        source.Base->Information->FVersion = AVersion;
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(TexteErreur(source.Net->EnregistrerSous(Nom(ANom))), QString());
    }
};

// A file this program cannot read is refused before any table is read: the base that read it
// keeps its rows, and the base open beside it stays open and as it was.
TEST_F(NetBaseClientServeurVuzFichier, FichierRefuseSansRienChanger) {
    Ecrire("ouverte.tav", {2017, 0, 2, 10});
    // The two refused files lie on either side of the program's 2017.0.2.10, and each has its own
    // message.
    Ecrire("ancienne.tav", {23, 0, 1, 0});
    Ecrire("ulterieure.tav", {2019, 0, 0, 0});
    TBaseVuzEssai ouverte(false, true, TNetBase::VersionProgramme(), NetClientServeur);
    ASSERT_EQ(ouverte.Lire(Nom("ouverte.tav")), QString());
    const int32_t devises = ouverte.Base->XiDevise->NombreArticles();
    struct Cas {
        const char *Fichier;
        const char *Extrait;
    };
    for (const Cas &c : {Cas{"ancienne.tav", "convertir avec la version"},
                         Cas{"ulterieure.tav", "version plus récente"}}) {
        SCOPED_TRACE(c.Fichier);
        TBaseVuzEssai b(false, true, TNetBase::VersionProgramme(), NetClientServeur);
        // A row that is in none of the files. Had the read emptied or replaced the table before
        // refusing, this row would be gone, even if the number of rows happened to be the same.
        const uint32_t marque = b.Base->XiDevise->Creer(TypeDevise{0, "CHF", "Franc", "756", "F"});
        const int32_t avant = b.Base->XiDevise->NombreArticles();
        try {
            b.Lire(Nom(c.Fichier));
            ADD_FAILURE() << "lue";
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Extrait)))
                << e.Message().toStdString();
        }
        EXPECT_EQ(b.Base->XiDevise->NombreArticles(), avant);
        EXPECT_TRUE(b.Base->XiDevise->Existe(marque));
        EXPECT_FALSE(b.Net->AEtat(EtatNetBaseChargee));
        EXPECT_TRUE(ouverte.Fichier->EstOuvert());
        EXPECT_EQ(ouverte.Base->XiDevise->NombreArticles(), devises);
        EXPECT_TRUE(ouverte.Net->AEtat(EtatNetBaseChargee));
    }
}

// Every level of the base's store gets the calculated fields' information: a rollback makes
// the week dates and the weeks without a working day again, a commit keeps them.
TEST(NetBaseClientServeurVuz, ChampsCalculesInvalidesAuRollback) {
    // The second turn needs the values made again, since the checks at the end of the first one
    // invalidate them.
    TBaseVuzEssai b(true, true, TNetBase::VersionProgramme(), NetClientServeur);
    TRequetesDatesCycles &dates = *b.Base->RequetesDatesCycles;
    TRequetesDomaines &domaines = *b.Base->RequetesDomaines;
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit);
        dates.Actualiser();
        // The result is dropped: the call is there to have the domain calculated before the
        // transaction starts.
        domaines.DomaineSemainesNonOuvreesAnnee();
        const TPtr<ITransactionBase> t = b.Base->DebuterTransaction(false);
        commit ? t->Commit() : t->Rollback();
        // Invalidating returns true when there was still a valid value to drop. After a commit it
        // is true; after a rollback it is false, because the rollback already dropped it.
        EXPECT_EQ(dates.Invalider(), commit);
        EXPECT_EQ(domaines.InvaliderDomaineSemainesNonOuvreesAnnee(), commit);
    }
}

namespace {

// The group copies' service of a base's services: each synchronisation noted.
class TFauxCopieGroupes : public TObjetInterfacable, public IServiceCopieGroupeUtilisateur {
    TAV_INTERFACES(TFauxCopieGroupes, TObjetInterfacable, IServiceCopieGroupeUtilisateur)
public:
    TFauxCopieGroupes() : TObjetInterfacable(true) {}
    // One entry for each call, holding its argument, so a test sees both the number of calls and
    // the flag.
    QList<bool> Appels;
    void ModifierNom(uint32_t, const QString &) override {}
    void Supprimer(uint32_t) override {}
    void Synchroniser(bool AEtCopieUtilisateur) override { Appels.append(AEtCopieUtilisateur); }
};

} // namespace

// Once a base is read, with a users base, its group copies and their users are synchronised
// when its services are published (mode 0) or it is marked for it (state 20).
TEST_F(NetBaseClientServeurVuzFichier, CopieDesGroupesApresLecture) {
    Ecrire("b.tav", {2017, 0, 2, 10});
    struct Cas {
        const char *Nom;
        uint8_t Mode;
        bool Etat20;
        bool AvecUtilisateurs;
        bool Copie;
    };
    // Mode 1 alone copies nothing and state 20 makes up for it; without a users base even mode 0
    // copies nothing.
    for (const Cas &c :
         {Cas{"publiée", 0, false, true, true}, Cas{"non publiée", 1, false, true, false},
          Cas{"état 20", 1, true, true, true},
          Cas{"sans base d'utilisateurs", 0, false, false, false}}) {
        SCOPED_TRACE(c.Nom);
        TBaseVuzEssai b(false, true, TNetBase::VersionProgramme(), NetClientServeur);
        TListeProxiesServicesInvocables liste;
        const TPtr<TFauxCopieGroupes> copies = Creer<TFauxCopieGroupes>();
        const TPtr<IProxyServiceInvocable> p(
            Creer<TProxyGeneriqueServiceInvocable>(
                InfoServiceInvocableAuto<IServiceCopieGroupeUtilisateur>(), TousTypesClients, false)
                .get());
        // The cast picks the service's side of an object that has two bases, before it is seen as
        // a plain IInterface.
        p->SetService(
            TPtr<IInterface>(static_cast<IServiceCopieGroupeUtilisateur *>(copies.get())));
        liste.SetProxy(IServiceCopieGroupeUtilisateur::IID, p);
        // The list, the mode and the state must all be set before Lire, as the synchronisation
        // happens during that call.
        b.Base->SetListeProxies(&liste);
        b.Net->SetModePublication(c.Mode);
        if (c.Etat20) b.Net->AjouterEtat(20);
        if (!c.AvecUtilisateurs) b.Base->GestionBaseUtilisateurs = TPtr<IGestionBaseUtilisateurs>();
        EXPECT_EQ(b.Lire(Nom("b.tav")), QString());
        EXPECT_EQ(copies->Appels, c.Copie ? QList<bool>({true}) : QList<bool>());
        // The list is declared after the base and so destroyed before it. Taking it off first
        // keeps the base from holding a dangling pointer.
        b.Base->SetListeProxies(nullptr);
        liste.Vider();
    }
}

// A new base identifier has the external files take their configuration and the base's
// folder again, unless the options keep the external files' folder apart.
TEST_F(NetBaseClientServeurVuzFichier, IdentificateurChangeReconfigureFichiersExternes) {
    for (const bool sansRepertoire : {false, true}) {
        SCOPED_TRACE(sansRepertoire);
        TBaseVuzEssai b(true, true, TNetBase::VersionProgramme(), NetClientServeur);
        ASSERT_EQ(TexteErreur(b.Net->EnregistrerSous(Nom("i.tav"))), QString());
        // Blanked after the save, which had set it, so that a name found at the end can only come
        // from the change of identifier.
        b.Base->XiFichierExterne->SetNomFichierBase(QString());
        if (sansRepertoire) b.Net->SetOptions(OptionNetBaseVuzSansRepertoireFichiersExternes);
        // Adding 1 makes sure the identifier really differs from the present one.
        b.Base->ParametresPropriete->SetIdentificateurBase(
            b.Base->ParametresPropriete->GetIdentificateurBase() + 1);
        EXPECT_EQ(b.Base->XiFichierExterne->NomFichierBase(),
                  sansRepertoire ? QString() : Nom("i.tav"));
    }
}
