/*
 * Checks the life of the application's users base file, from its creation in an empty folder to
 * its refusal or second reading, and the instantiator that equips a base with services and
 * notifiers. The fixture tests go through OuvrirBaseUtilisateursApplication and then look at the
 * published base, which is null whenever nothing is open. The last test drives the instantiator
 * directly, with a recording channel, to compare the opened base with a working instance. The
 * default rights must be registered before a base is created, and bases are released before those
 * rights are withdrawn.
 */
#include "users/initialisation/InstanciateurBaseUTIVuzDodudadiv.h"

#include "users/TracesEssai.h"
#include "users/Users.h"
#include "users/base/BasesUtilisateurs.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/base/NetBaseUTI.h"
#include "users/base/ProfilsEssai.h"
#include "users/initialisation/InitialisationDroitBUDeVUZ.h"
#include "users/notification/NotifieursBaseUTI.h"
#include "users/services/ServiceBaseUtilisateurs.h"
#include "users/services/ServiceGroupeUtilisateurs.h"
#include "users/services/ServiceImportBaseUtilisateurs.h"
#include "users/services/ServiceModeleServeurDonnees.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/services/ServicesAffectationUtilisateur.h"
#include "users/services/ServicesServeurs.h"

#include "services/parametres/ServiceO365.h"

#include "school/ServicesBaseEssai.h"
#include "school/base/BaseViVur.h"

#include "data/base/ServicesBase.h"
#include "data/net/NetBase.h"

#include "core/services/GestionnaireInvocateursMultiplesCS.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/systeme/Registre.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The rows of a users base as the product names them, to compare two readings.
QStringList Lignes(const TBaseXiUTI &ABase) {
    // Rows are written with their idents, not their numbers, so comparing two readings does not
    // depend on the numbers given at each one. Passwords are left out of the text.
    QStringList r;
    const TXiServeurDonnees &serveurs = *ABase.XiServeurDonnees;
    for (const uint32_t n : serveurs.TousLesNumeros())
        r << u"serveur %1 %2"_s.arg(serveurs.IdentDeNumero(n))
                 .arg(serveurs.GetExistant(n).NomSysteme);
    const TXiUtilisateur &utilisateurs = *ABase.XiUtilisateur;
    for (const uint32_t n : utilisateurs.TousLesNumeros()) {
        const TypeUtilisateur &u = utilisateurs.GetExistant(n);
        r << u"utilisateur %1 %2 %3 %4"_s.arg(utilisateurs.IdentDeNumero(n))
                 .arg(u.Nom, u.LoginUtilisateur.ValeurEnClair())
                 .arg(int(u.GenreUtilisateur));
    }
    const TXiGroupeUtilisateurs &groupes = *ABase.XiGroupeUtilisateurs;
    for (const uint32_t n : groupes.TousLesNumeros()) {
        const TypeGroupeUtilisateurs &g = groupes.GetExistant(n);
        // The two rights arrays are put in hexadecimal, so any changed byte shows up as a
        // difference in the text.
        r << u"groupe %1 %2 %3 %4 %5 %6"_s.arg(groupes.IdentDeNumero(n))
                 .arg(g.Nom)
                 .arg(int(g.Autorisations))
                 .arg(int(g.OrigineCreation))
                 .arg(QString::fromLatin1(g.Droits[GCM_TAV].toHex()),
                      QString::fromLatin1(g.Droits[GCM_DIRIZIRORAR].toHex()));
    }
    const TXiAffectationUtilisateur &affectations = *ABase.XiAffectationUtilisateur;
    for (const uint32_t n : affectations.TousLesNumeros()) {
        const TypeAffectationUtilisateur &a = affectations.GetExistant(n);
        // An assignment is described by the idents of the server, group and user it joins, which
        // also checks that its three links survive the reading.
        r << u"affectation %1 %2 %3"_s.arg(serveurs.IdentDeNumero(a.NumeroServeurDonnees))
                 .arg(groupes.IdentDeNumero(a.NumeroGroupeUtilisateurs))
                 .arg(utilisateurs.IdentDeNumero(a.NumeroUtilisateur));
    }
    return r;
}

// The application's side around one test: the groups' default rights, the application's
// users base for the logins, and everything withdrawn afterwards.
struct TEssaiApplication : ::testing::Test {
    // Each test gets its own folder, deleted with the fixture, so no file passes from one test to
    // the next.
    QTemporaryDir Dossier;
    TPtr<IInformationApplication> Information =
        TPtr<IInformationApplication>(Creer<TApplicationProfilsEssai>(PKV_TAV).get());

    // Both calls come before any opening: creating the administration group needs the default
    // rights, and logins are checked through the application's base.
    void SetUp() override {
        TInitialisationDroitBUDeVUZ::Enregistrer();
        Creer<TBaseUtilisateurDApplication>();
    }
    // Undoes the set-up from the file outwards, and runs even after a failed assertion. The
    // closing must also accept that nothing is open, as after the test of refused files.
    void TearDown() override {
        FermerBaseUtilisateursApplication();
        TBasesUtilisateurs::Liberer();
        TInitialisationDroitBUDeVUZ::Retirer();
    }
    // The opening function receives only the folder, so this name must match the one it builds
    // itself, which the first test below pins down.
    QString Fichier() const { return Dossier.filePath(u"Tav.profils"_s); }
    // The refusal's message, empty when it opens.
    QString Ouvrir() const {
        // Turns the product's exception into text that a test can compare. An exception of another
        // type is not caught here and fails the test.
        try {
            OuvrirBaseUtilisateursApplication(Information, Dossier.path());
            return {};
        } catch (const Exception &e) {
            return e.Message();
        }
    }
};

// Shared by the machine setting, the login and the final search through the traces, so that all
// three concern the same value.
const QString KMotDePasseInitial = u"Ouvre-Moi-93"_s;

// The other side of the notices: what was sent, by service.
class TCanalEssai : public TObjetInterfacable, public IInvocateurService {
    TAV_INTERFACES(TCanalEssai, TObjetInterfacable, IInvocateurService)
public:
    TCanalEssai() : TObjetInterfacable(true) {}
    QByteArray Appeler(const TGUID &AGuidService, int32_t, const QByteArray &, uint32_t,
                       bool) override {
        // Only the service's identifier is kept, in order of sending; the method number and the
        // arguments are ignored, and the answer is empty.
        Envois << AGuidService;
        return {};
    }
    TPtr<IInterface> GetContexteSerialisation() override { return {}; }

    QList<TGUID> Envois;
};

// The single seat's instantiator with a channel to the other side.
class TInstanciateurAvecCanal : public TInstanciateurBaseUTIVuzDodudadiv {
public:
    // Same settings as the non-server instantiator in the last test, so the channel is the only
    // difference.
    explicit TInstanciateurAvecCanal(const TPtr<IInformationApplication> &AContexte)
        : TInstanciateurBaseUTIVuzDodudadiv(AContexte, false, PKV_TAV, 0, false) {}
    TPtr<TCanalEssai> Canal = Creer<TCanalEssai>();

protected:
    // Each base asks for its channel here and receives the same object. Sends from several bases
    // therefore end up in one list, which a test must read by difference.
    TPtr<IInvocateurService> CanalNotifications(TNetBase &) override {
        return TPtr<IInvocateurService>(Canal.get());
    }
};

} // namespace

TEST(InstanciateurBaseUTIVuzDodudadiv, LeNomDuFichier) {
    EXPECT_EQ(NomFichierBaseUtilisateurs(), u"Tav.profils"_s);
}

// An empty folder: the product makes the whole users base and its file, reads it back
// unchanged, and hands it to the school bases.
TEST_F(TEssaiApplication, DossierVide_LaBaseCompleteDuProduitEtSaRelecture) {
    // Written before the opening because initial passwords are read only when the rows are
    // created. It is removed just after, so the second opening has to rely on the file.
    TRegistreOrlek::EcrireChaine(rrMachine, QString(), u"MotDePasseInitialSuperviseur"_s,
                                 KMotDePasseInitial);
    // Built before the first opening, so the last check covers the creation, the logins, the
    // closing and the second reading.
    TTracesCapturees traces;
    ASSERT_EQ(Ouvrir(), QString());
    TRegistreOrlek::SupprimerValeur(rrMachine, QString(), u"MotDePasseInitialSuperviseur"_s);

    ASSERT_TRUE(QFile::exists(Fichier()));
    // Only the owner may have access: mode 0600 leaves nothing after this mask, while 0640 would
    // leave ReadGroup and fail.
    const QFileDevice::Permissions autres = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_EQ(QFile::permissions(Fichier()) & autres, QFileDevice::Permissions());

    // Good only until the closing further down; after it the base is asked for again. The
    // references taken from it follow the same rule.
    TBaseXiUTI *base = DonnerBaseXiUTI();
    ASSERT_NE(base, nullptr);
    const TXiServeurDonnees &serveurs = *base->XiServeurDonnees;
    const TXiUtilisateur &utilisateurs = *base->XiUtilisateur;
    const TXiGroupeUtilisateurs &groupes = *base->XiGroupeUtilisateurs;
    const TXiAffectationUtilisateur &affectations = *base->XiAffectationUtilisateur;
    ASSERT_EQ(serveurs.NombreArticles(), 1);
    const uint32_t mono = serveurs.NumeroServeurDeNomSysteme(u"MonoServeur"_s);
    ASSERT_NE(mono, 0u);
    EXPECT_EQ(serveurs.GetNumeroServeurDonneesCourant(), mono);
    ASSERT_EQ(utilisateurs.NombreArticles(), 2);
    const uint32_t spr = utilisateurs.NumeroSuperUtilisateur(), inv = utilisateurs.NumeroInvite();
    EXPECT_EQ(spr, utilisateurs.NumeroDeLogin(u"SPR"_s));
    EXPECT_EQ(inv, utilisateurs.NumeroDeLogin(u"INV"_s));
    EXPECT_EQ(utilisateurs.GetExistant(spr).Nom, u"Superviseur"_s);
    EXPECT_EQ(utilisateurs.GetExistant(spr).GenreUtilisateur, GU_SuperUtilisateur);
    EXPECT_EQ(utilisateurs.GetExistant(inv).Nom, u"Invité"_s);
    EXPECT_EQ(utilisateurs.GetExistant(inv).GenreUtilisateur, GU_Invite);
    EXPECT_TRUE(utilisateurs.GetExistant(inv).MotDePasse.MemeValeurQue(QString()));
    ASSERT_EQ(groupes.NombreArticles(), 1);
    const uint32_t admin = groupes.NumeroGroupeDOrigine(OCGU_Admin);
    ASSERT_NE(admin, 0u);
    EXPECT_EQ(groupes.GetExistant(admin).Nom, u"Administration"_s);
    EXPECT_EQ(groupes.GetExistant(admin).Autorisations, GA_Admin);
    EXPECT_EQ(groupes.GetNumeroGroupeAdministrateur(), admin);
    ASSERT_EQ(affectations.NombreArticles(), 2);
    EXPECT_EQ(affectations.GroupeDeUtilisateurSurServeur(spr, mono), admin);
    // The guest is in the same group as the supervisor; the two checks after this one show that
    // membership alone does not make an administrator.
    EXPECT_EQ(affectations.GroupeDeUtilisateurSurServeur(inv, mono), admin);
    EXPECT_TRUE(affectations.EstAdministrateurSurServeur(spr, mono));
    EXPECT_FALSE(affectations.EstAdministrateurSurServeur(inv, mono));

    // The supervisor logs in with the machine's initial password, and only with it.
    TBaseUtilisateur *application = TBasesUtilisateurs::GetBaseUtilisateurS(4);
    const TypeLoginChiffre login = TypeLoginChiffre::Create(u"SPR"_s);
    EXPECT_EQ(application->StatutConnexionLogin(
                  login, TypeMotDePasseChiffre::Create(KMotDePasseInitial), false),
              AutoriseModif);
    EXPECT_EQ(
        application->StatutConnexionLogin(login, TypeMotDePasseChiffre::Create(QString()), false),
        NonAutorise);

    // A school base made now is given the users base itself.
    TPtr<IGestionBaseUtilisateurs> gestion;
    ASSERT_TRUE(DonnerGestionBaseUtilisateurs(gestion));
    TServicesBaseEssai services;
    const TPtr<TBaseViVur> ecole =
        Creer<TBaseViVur>(0, Information, gestion, services.OutilDuree,
                          TPtr<INotificationChgtTav>(), services.FichierVacances);
    // Compares addresses: the school base must work on the very table of the open users base, not
    // on a copy.
    EXPECT_EQ(ecole->GestionBaseUtilisateurs->TableUtilisateurs(), base->XiUtilisateur);
    EXPECT_EQ(ecole->GestionBaseUtilisateurs->NumeroGroupeDOrigine(OCGU_Admin), admin);
    // The school base goes first, because it still refers to the users base that is about to be
    // closed.
    ecole->Free();

    // Rows and raw bytes are both taken while the base is open, to be compared after it has been
    // closed and read again.
    const QStringList avant = Lignes(*base);
    QFile fichier(Fichier());
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    fichier.close();
    FermerBaseUtilisateursApplication();
    EXPECT_EQ(DonnerBaseXiUTI(), nullptr);
    ASSERT_EQ(Ouvrir(), QString());
    ASSERT_NE(DonnerBaseXiUTI(), nullptr);
    EXPECT_EQ(Lignes(*DonnerBaseXiUTI()), avant);
    // The header read back: the running product, in the format's version.
    ASSERT_TRUE(DonnerGestionBaseUtilisateurs(gestion));
    // Cast as a reference, so an unexpected type throws at once instead of giving a null pointer.
    const TNetBase *relu = dynamic_cast<TGestionBaseUtilisateurs &>(*gestion).NetBase();
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->Produit(), PKV_TAV);
    EXPECT_EQ(relu->VersionFichier(), (TypeVersion{5, 0, 2, 0}));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // Identical bytes show that neither the closing nor the second opening rewrote the file.
    EXPECT_EQ(fichier.readAll(), octets);

    EXPECT_FALSE(traces.Contient(KMotDePasseInitial)) << traces.Lignes.join(u'\n').toStdString();
}

// A file the single seat may not read is refused whole: nothing is registered and the file
// stays as it was, never replaced by a new base.
TEST_F(TEssaiApplication, FichierRefuse_RienNEstOuvertNiRemplace) {
    // The first two cases are well-formed files saved under another product; the third is plain
    // text that cannot be read as a base.
    const struct {
        const char *cas;
        TypeProduitOrlek produit; // PKV_NONASSIGNE: bytes that are no users base
        const char *raison;
    } cas[] = {
        {"autre produit", PKV_DORVANE, "Fichier profils avec mauvais nom de produit"},
        {"base utilisateurs", PKV_BASEUTILISATEUR, "Fichier profils avec mauvais nom de produit"},
        {"illisible", PKV_NONASSIGNE, ""},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        // The previous case left its file in place, since a refusal does not touch it, so it is
        // removed before the next one is written.
        QFile::remove(Fichier());
        if (c.produit == PKV_NONASSIGNE) {
            QFile f(Fichier());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Tav.profils, mais pas une base");
        } else {
            TProfils autre(Fichier(), c.produit);
            autre.Remplir();
            ASSERT_EQ(autre.Enregistrer(), QString());
        }
        QFile f(Fichier());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The content is taken before the attempt and the file closed again, so that the test
        // holds no handle on it during the opening.
        const QByteArray octets = f.readAll();
        f.close();

        const QString refus = Ouvrir();
        // Whatever the cause, the message starts with this same line; the particular reason comes
        // after it.
        EXPECT_TRUE(refus.startsWith(u"Problème sur le fichier des profils utilisateurs\n"_s))
            << refus.toStdString();
        EXPECT_TRUE(refus.contains(QString::fromUtf8(c.raison))) << refus.toStdString();
        EXPECT_EQ(DonnerBaseXiUTI(), nullptr);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), octets);
        f.close();
    }
}

// The opened base (number 0) and a working instance both get every service; only the
// opened one declares its notifiers and becomes the published base. The file is shared
// unless the program is the server. (Without a channel, as in the single seat, no notifier
// is declared: the test of the empty folder runs that way.)
TEST(InstanciateurBaseUTIVuzDodudadiv, ServicesNotifieursEtBaseCourante) {
    // This test does not use the fixture, so it registers the default rights itself and withdraws
    // them on its last line.
    TInitialisationDroitBUDeVUZ::Enregistrer();
    QTemporaryDir dossier;
    const TPtr<IInformationApplication> information(Creer<TApplicationProfilsEssai>(PKV_TAV).get());
    // One mode is expected for each role: read-write access that others can share for the single
    // seat, exclusive access for the server.
    for (const bool serveur : {false, true})
        EXPECT_EQ(
            Creer<TInstanciateurBaseUTIVuzDodudadiv>(information, serveur, PKV_TAV, uint16_t(0),
                                                     false)
                ->GetModesOuverture(),
            QList<uint8_t>{uint8_t(serveur ? GOF_LectureEcritureExclusive : GOF_LectureEcriture)});

    const TPtr<TInstanciateurAvecCanal> instanciateur = Creer<TInstanciateurAvecCanal>(information);
    // Both bases must supply each of these services, whatever their number.
    const TGUID services[] = {
        IServiceParametresSaisieMotsDePasse::IID,
        IServiceAffectationUtilisateur::IID,
        IServiceEtatServeurDonnees::IID,
        IServiceEtatServeurSecondaire::IID,
        IServiceGroupeUtilisateurs::IID,
        IServiceImportBaseUtilisateurs::IID,
        IServiceModeleAffectationUtilisateur::IID,
        IServiceModeleServeurDonnees::IID,
        IServiceServeurDonnees::IID,
        IServiceServeurDonneesAsync::IID,
        IServiceServeurSecondaire::IID,
        IServiceUtilisateur::IID,
        IServiceUtilisateurAsync::IID,
        IServiceO365::IID,
    };
    // The pairs, held as the list of bases holds them.
    QList<TPtr<TNetBase>> bases;
    // Holds the second object that CreerBase returns beside each base, so that it lives as long as
    // the base does.
    QList<TPtr<IInterface>> references;
    for (const uint32_t numero : {0u, 1u}) {
        SCOPED_TRACE(numero);
        TPtr<IInterface> reference;
        // Two calls share a name: the instantiator's builds the objects in memory, and the one on
        // net below creates the file, b0.profils or b1.profils. An empty error text means success.
        const TPtr<TNetBase> net = instanciateur->CreerBase(numero, reference);
        ASSERT_TRUE(net);
        bases << net;
        references << reference;
        ASSERT_EQ(TexteErreur(net->CreerBase(dossier.filePath(u"b%1.profils"_s.arg(numero)))),
                  QString());
        // The pointer cast gives null on another type, which the next assertion turns into a plain
        // failure.
        auto *base = dynamic_cast<TBaseXiUTI *>(net->BaseXi());
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->Numero(), numero);
        for (const TGUID &g : services)
            EXPECT_TRUE(EssayerDonnerService(*base, g)) << g.VersTexte().toStdString();
        EXPECT_TRUE(base->ListeProxies()->GetGestionDonneesAnnexes());
        // The notifier is listed for number 0 and must be absent for number 1.
        EXPECT_EQ(base->GestionnaireInvocateurs().ListeProxies().ProxyRecense(
                      INotifieurCSModificationsBaseUTI::IID),
                  numero == 0);
        // On the second turn this still expects the first base: creating a working instance must
        // not replace the published one.
        EXPECT_EQ(instanciateur->GetBaseCourante(), bases.first().get());
        // The opened base's changes reach the other side; the working instance's stay here.
        const qsizetype envois = instanciateur->Canal->Envois.size();
        // The same change is made on both bases and takes effect in both. Only the sends made
        // after the count just taken are examined: exactly one notice for number 0, none for
        // number 1.
        DonnerService<IServiceParametresSaisieMotsDePasse>(*base)->ModifierTailleMinMotDePasse(10);
        EXPECT_EQ(base->ParametresSaisieMotsDePasse->GetTailleMinMotDePasse(), 10);
        EXPECT_EQ(instanciateur->Canal->Envois.mid(envois),
                  numero == 0 ? QList<TGUID>{INotifieurCSDiffusionModificationsBaseUTI::IID}
                              : QList<TGUID>{});
        // The two instances keep their own services.
        EXPECT_NE(base->ListeProxies(), numero == 0 ? nullptr : bases.first()->ListeProxies());
    }
    // The inner base is fetched before net is freed, since net cannot be asked for it afterwards.
    // The network side goes first, then the base it was serving.
    for (const TPtr<TNetBase> &net : bases) {
        TBaseXi *base = net->BaseXi();
        net->Free();
        base->Free();
    }
    // Dropping the held pointers completes the release; the instantiator must then publish no base
    // at all.
    bases.clear();
    references.clear();
    EXPECT_EQ(instanciateur->GetBaseCourante(), nullptr);
    TInitialisationDroitBUDeVUZ::Retirer();
}
