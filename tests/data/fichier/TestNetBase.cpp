// The operations of a stored base over its file: they need the container, so they are tested
// here rather than beside data/net.

#include "data/fichier/BaseFichierEssai.h"
#include "data/fichier/OutilsFichier.h"

#include "data/fichier/ExceptionsFichier.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/net/NetException.h"
#include "data/net/SessionDeTravail.h"
#include "data/transactions/TransactionBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/diagnostics/Logger.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Each event with the loading and loaded states at that moment.
struct TEvenementVu {
    TypeEvenementNetBase Evenement;
    bool Chargement, Chargee;
    bool operator==(const TEvenementVu &) const = default;
};
QList<TEvenementVu> &Vus() {
    static QList<TEvenementVu> v;
    return v;
}
void Enregistrer(TNetBase *ABase, TypeEvenementNetBase AEvenement) {
    Vus().append(
        {AEvenement, ABase->AEtat(EtatNetBaseChargement), ABase->AEtat(EtatNetBaseChargee)});
}
void Ecouter(TNetBase &ABase) {
    Vus().clear();
    ABase.GetInvocateurEvenementNetBase()->Abonner(
        TEvenementNetBase::TM::DeFonction<&Enregistrer>());
}
QList<TypeEvenementNetBase> Evenements() {
    QList<TypeEvenementNetBase> e;
    for (const TEvenementVu &v : Vus()) e.append(v.Evenement);
    return e;
}

class TControleurRefus : public TObjetInterfacable, public IControleurPostLecture {
    TAV_INTERFACES(TControleurRefus, TObjetInterfacable, IControleurPostLecture)
public:
    TControleurRefus() : TObjetInterfacable(true) {}
    void Controler(TNetBase *) override { throw EExceptionControlePostLecture(); }
};

class TGestionVerrouEssai : public TObjetInterfacable, public IGestionResultatVerrouillageFichier {
    TAV_INTERFACES(TGestionVerrouEssai, TObjetInterfacable, IGestionResultatVerrouillageFichier)
public:
    TGestionVerrouEssai() : TObjetInterfacable(true) {}
    bool Refuser = false;
    QStringList Appels;
    void TraiterEchecOuverture(TNetBase *, uint8_t AEchoue, uint8_t ASuivant,
                               IFichierNetBase *AFichier) override {
        Appels.append(
            QStringLiteral("echec %1 %2 %3").arg(AEchoue).arg(ASuivant).arg(AFichier != nullptr));
        if (Refuser) throw EExceptionAbandonUtilisateur(QStringLiteral("non"));
    }
    void TraiterModeObtenu(TNetBase *ABase, uint8_t AMode) override {
        Appels.append(QStringLiteral("obtenu %1 %2").arg(AMode).arg(ABase->ModeOuverture()));
    }
};

class TRecuperationEssai : public TObjetInterfacable, public IGestionRecuperationBackupNetBase {
    TAV_INTERFACES(TRecuperationEssai, TObjetInterfacable, IGestionRecuperationBackupNetBase)
public:
    TRecuperationEssai() : TObjetInterfacable(true) {}
    bool ProposerRecuperation(const QString &, QString &ARecuperation) override {
        ARecuperation = QStringLiteral("B.sauv");
        return true;
    }
};

// Answers AReponse; when it compacts, the file becomes AImage.
class TCompactageEssai : public TObjetInterfacable, public ICompactageNetBase {
    TAV_INTERFACES(TCompactageEssai, TObjetInterfacable, ICompactageNetBase)
public:
    TCompactageEssai(bool AReponse, QByteArray AImage)
        : TObjetInterfacable(true), FReponse(AReponse), FImage(std::move(AImage)) {}
    QStringList Appels;
    bool Compacter(const QString &ANomFichier, IInformationApplication *, TypeProduitOrlek,
                   const TypeVersion &AVersion, IProgressionTraitement *) override {
        Appels.append(QFileInfo(ANomFichier).fileName() + u' ' + AVersion.EnChaine());
        if (FReponse) EcrireFichier(ANomFichier, FImage);
        return FReponse;
    }

private:
    bool FReponse;
    QByteArray FImage;
};

class NetBase : public ::testing::Test {
protected:
    QTemporaryDir Dossier;
    QString Nom(const char *ANom = "B.tav") const {
        return Dossier.filePath(QString::fromLatin1(ANom));
    }
    // A base of ANombre rows written to ANom; its file is let go.
    QByteArray Ecrire(const QString &ANom, int32_t ANombre = 8) {
        TBaseFichier a(ANom);
        RemplirBase(*a.Base, ANombre);
        EXPECT_EQ(a.Enregistrer(), QString());
        return LireFichier(ANom);
    }
};

TPtr<IErreur> Lire(TBaseFichier &AB, const QString &ANom,
                   IGestionResultatVerrouillageFichier *AGestion = nullptr,
                   const QList<uint8_t> &AModes = {}) {
    return AB.Net->LireBase(ANom, false, 0, PKV_TAV, {}, AGestion, nullptr, AModes);
}

} // namespace

// Reading, saving, saving under a new name, closing and destruction, with the loading and
// loaded states each event sees.
TEST_F(NetBase, EvenementsEtEtats) {
    Ecrire(Nom());
    {
        TBaseFichier b(Nom());
        Ecouter(*b.Net);
        EXPECT_EQ(TexteErreur(Lire(b, Nom())), QString());
        const QList<TEvenementVu> lecture = {
            {evt_FinLectureParametresBase, false, false},
            {evt_AvantLectureDonnees, false, false},
            {evt_ChargementBaseChange, true, false},
            {evt_ChargementBaseChange, false, false},
            {evt_FinLectureDonnees, false, false},
            {evt_FinLectureParametresUtilisateurs, false, false},
            {evt_FinLectureBase, false, true},
        };
        EXPECT_EQ(Vus(), lecture);
        EXPECT_EQ(b.Net->Etapes, (QStringList{"ApresLectureEntete", "AvantLectureDonnees"}));
        EXPECT_FALSE(b.Net->EnLecture());

        Vus().clear();
        b.Net->Enregistrer();
        EXPECT_EQ(Evenements(),
                  (QList<TypeEvenementNetBase>{evt_DebutEnregistrer, evt_AvantEcritureBase,
                                               evt_ReussiteEcritureBase, evt_FinEnregistrer}));
        Vus().clear();
        b.Net->EnregistrerSous(Nom("C.tav"));
        EXPECT_EQ(Evenements(),
                  (QList<TypeEvenementNetBase>{evt_DebutEnregistrerSous, evt_AvantEcritureBase,
                                               evt_ReussiteEcritureBase, evt_NomBaseChange,
                                               evt_FinEnregistrerSous}));
        Vus().clear();
        b.Net->Fermer();
        EXPECT_EQ(Evenements(),
                  (QList<TypeEvenementNetBase>{evt_AvantFermetureBase, evt_ApresFermetureBase}));
        EXPECT_FALSE(b.Fichier->EstOuvert());
        EXPECT_FALSE(b.Net->AEtat(EtatNetBaseChargee));
        Vus().clear();
    }
    EXPECT_EQ(Evenements(), QList<TypeEvenementNetBase>{evt_DestructionBase});
}

// A reading that fails reaches the caller; the base then holds no file, is not loaded and
// refuses to write, and the file is as it was.
TEST_F(NetBase, LecturesEchouees) {
    const QByteArray ecrit = Ecrire(Nom());
    TObjetPossede<TFichierReseau> detenteur;
    struct Cas {
        const char *nom;
        std::function<void(TBaseFichier &, QByteArray &)> preparer;
        const char *exception;
    };
    const Cas cas[] = {
        {"marqueur d'élément abîmé",
         [](TBaseFichier &, QByteArray &o) { o[o.indexOf("DATA") + 3] = 'X'; },
         "EExceptionLectureStream"},
        {"version refusée", [](TBaseFichier &b, QByteArray &) { b.Net->ReponseVersion = -1; },
         "EExceptionNet"},
        {"contrôleur qui refuse",
         [](TBaseFichier &b, QByteArray &) {
             b.Net->AjouterControleurPostLecture(Creer<TControleurRefus>());
         },
         "EExceptionControlePostLecture"},
        {"verrou refusé",
         [&](TBaseFichier &, QByteArray &) {
             detenteur = CreerPossede<TFichierReseau>(Nom(), GOF_LectureEcritureExclusive);
         },
         "EExceptionVerrouillageFichier"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QByteArray octets = ecrit;
        TBaseFichier b(Nom());
        c.preparer(b, octets);
        ASSERT_TRUE(EcrireFichier(Nom(), octets));
        QString classe;
        try {
            Lire(b, Nom());
        } catch (const Exception &e) {
            classe = e.ClassName();
        }
        EXPECT_EQ(classe, QString::fromLatin1(c.exception));
        detenteur.reset();
        EXPECT_FALSE(b.Net->AEtat(EtatNetBaseChargee));
        EXPECT_FALSE(b.Net->EnLecture());
        EXPECT_FALSE(b.Net->AEtat(EtatNetBaseChargement));
        EXPECT_FALSE(b.Fichier->EstOuvert());
        EXPECT_TRUE(OuvreDansUnAutreProcessus(Nom(), GOF_LectureEcriture));
        EXPECT_THROW(b.Net->Enregistrer(), EExceptionControlePreEcriture);
        EXPECT_THROW(b.Net->EnregistrerSous(Nom("autre.tav")), EExceptionControlePreEcriture);
        EXPECT_FALSE(QFileInfo::exists(Nom("autre.tav")));
        EXPECT_EQ(LireFichier(Nom()), octets);
    }
    // Read again whole, the base writes again.
    TBaseFichier b(Nom());
    ASSERT_TRUE(EcrireFichier(Nom(), ecrit));
    EXPECT_THROW(Lire(b, Nom("absent.tav")), EExceptionVerrouillageFichier);
    EXPECT_EQ(TexteErreur(Lire(b, Nom())), QString());
    EXPECT_NO_THROW(b.Net->Enregistrer());
}

// A table whose records do not decrypt is lost to the reading: the base opens with its error,
// never writes over that file, and may be saved elsewhere.
TEST_F(NetBase, TablePerdue) {
    const QByteArray ecrit = Ecrire(Nom());
    TBaseFichier b(Nom());
    // The stored parts take the key when they are made.
    b.Net->SetChiffrement(QStringLiteral("{11111111-2222-3333-4444-555555555555}"),
                          TNetBase::VecteurChiffrementParDefaut());
    b.Net->SetVersionBase({});
    b.Net->SetVersionBase(TNetBase::VersionProgramme());
    for (const TPtr<TCustomNetDonnee> &d : b.Net->NetDonnees())
        b.Fichier->AjouterNetDonnee(d.get());
    const QString erreurs = TexteErreur(Lire(b, Nom()));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("ELEVE"))) << erreurs.toStdString();
    EXPECT_TRUE(b.Net->AEtat(EtatNetBaseChargee));
    EXPECT_EQ(b.Net->NetDonneesPerdues(), QStringList{"ELEVE"});
    try {
        b.Net->Enregistrer();
        ADD_FAILURE();
    } catch (const EExceptionControlePreEcriture &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ELEVE"))) << e.Message().toStdString();
    }
    EXPECT_EQ(LireFichier(Nom()), ecrit);
    b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Nouvelle")});
    EXPECT_THROW(b.Net->Fermer(true), EExceptionControlePreEcriture);
    EXPECT_EQ(LireFichier(Nom()), ecrit);

    EXPECT_NO_THROW(b.Net->EnregistrerSous(Nom("C.tav")));
    b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Encore")});
    EXPECT_NO_THROW(b.Net->Enregistrer());
    // Nor back under the first name, nor as a new base there.
    EXPECT_THROW(b.Net->EnregistrerSous(Nom()), EExceptionControlePreEcriture);
    EXPECT_THROW(b.Net->CreerBase(Nom()), EExceptionControlePreEcriture);
    EXPECT_EQ(b.Net->NomFichierBase(), Nom("C.tav"));
    EXPECT_EQ(LireFichier(Nom()), ecrit);
    b.Net->Fermer();
    TBaseFichier c(Nom("C.tav"));
    EXPECT_EQ(TexteErreur(Lire(c, Nom("C.tav"))), QString());
    EXPECT_EQ(ContenuBase(*c.Base), ContenuBase(*b.Base));
}

// The recovery file is offered before anything is opened.
TEST_F(NetBase, RecuperationProposee) {
    Ecrire(Nom());
    TBaseFichier b;
    Ecouter(*b.Net);
    try {
        b.Net->LireBase(Nom(), false, 0, PKV_TAV, {}, nullptr, Creer<TRecuperationEssai>().get());
        ADD_FAILURE();
    } catch (const EExceptionAbandonPourRecuperationBackup &e) {
        EXPECT_EQ(e.NomFichier(), QStringLiteral("B.sauv"));
    }
    EXPECT_TRUE(Vus().isEmpty());
    EXPECT_EQ(b.Net->NomFichierBase(), QString());
    EXPECT_FALSE(b.Fichier->EstOuvert());
    EXPECT_FALSE(b.Net->AEtat(EtatNetBaseLecture));
}

// Read-write refused by another holder, read only let through by the handler.
TEST_F(NetBase, ModesEtVerrous) {
    Ecrire(Nom());
    TFichierReseau detenteur(Nom(), GOF_LectureEcriture);
    {
        TBaseFichier b(Nom());
        const TPtr<TGestionVerrouEssai> g = Creer<TGestionVerrouEssai>();
        EXPECT_EQ(TexteErreur(Lire(b, Nom(), g.get(), {GOF_LectureEcriture, GOF_LectureSeule})),
                  QString());
        EXPECT_EQ(g->Appels, (QStringList{"echec 2 1 1", "obtenu 1 1"}));
        EXPECT_EQ(b.Net->ModeOuverture(), GOF_LectureSeule);
        EXPECT_EQ(b.Fichier->GetFichier()->Mode(), GOF_LectureSeule);
        EXPECT_EQ(b.Net->CheminComplet(), QFileInfo(Nom()).absoluteFilePath());
    }
    {
        TBaseFichier b(Nom());
        const TPtr<TGestionVerrouEssai> g = Creer<TGestionVerrouEssai>();
        g->Refuser = true;
        EXPECT_THROW(Lire(b, Nom(), g.get(), {GOF_LectureEcriture, GOF_LectureSeule}),
                     EExceptionAbandonUtilisateur);
        EXPECT_EQ(g->Appels, QStringList{"echec 2 1 1"});
        EXPECT_FALSE(b.Fichier->EstOuvert());
        // Without a handler the last refusal is the lock's.
        EXPECT_THROW(Lire(b, Nom(), nullptr, {GOF_LectureEcriture}), EExceptionVerrouillageFichier);
    }
}

// Commands older than the program: compacted and read again, or the reading stops.
TEST_F(NetBase, Compactage) {
    QByteArray sansCommandes, avecCommandes;
    {
        TBaseFichier a(Nom(), {2017, 0, 1, 0}, true);
        RemplirBase(*a.Base, 8);
        ASSERT_EQ(a.Enregistrer(), QString());
        sansCommandes = LireFichier(Nom());
        a.Net->SetJournalCommandes(true);
        const auto t = a.Debuter();
        a.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Nouvelle")});
        t->Commit();
        avecCommandes = LireFichier(Nom());
        ASSERT_GT(avecCommandes.size(), sansCommandes.size());
    }
    {
        ASSERT_TRUE(EcrireFichier(Nom(), avecCommandes));
        TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
        const TPtr<TCompactageEssai> c = Creer<TCompactageEssai>(true, sansCommandes);
        b.Net->SetCompactage(c);
        EXPECT_EQ(TexteErreur(Lire(b, Nom())), QString());
        EXPECT_EQ(c->Appels, QStringList{"B.tav 2017.0.1.0"});
        EXPECT_TRUE(b.Net->AEtat(EtatNetBaseChargee));
        EXPECT_EQ(b.Base->XiClasse->NombreArticles(), 2);
    }
    for (bool avecObjet : {true, false}) {
        SCOPED_TRACE(avecObjet);
        ASSERT_TRUE(EcrireFichier(Nom(), avecCommandes));
        TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
        if (avecObjet) b.Net->SetCompactage(Creer<TCompactageEssai>(false, QByteArray()));
        try {
            Lire(b, Nom());
            ADD_FAILURE();
        } catch (const EExceptionAbandonLecture &e) {
            EXPECT_EQ(e.Code(), avecObjet ? 9 : 8);
            if (!avecObjet) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("compactée")))
                    << e.Message().toStdString();
                EXPECT_EQ(e.Titre(), QStringLiteral("Ouverture impossible"));
            }
        }
        EXPECT_FALSE(b.Fichier->EstOuvert());
        EXPECT_EQ(LireFichier(Nom()), avecCommandes);
    }
}

// A save under a new name moves the base and its locks; one that fails leaves it where it
// was; a copy leaves it on its file.
TEST_F(NetBase, EnregistrerSousEtCopier) {
    Ecrire(Nom());
    TBaseFichier b(Nom());
    ASSERT_EQ(TexteErreur(Lire(b, Nom())), QString());
    b.Net->EnregistrerSous(Nom("C.tav"));
    EXPECT_EQ(b.Net->NomFichierBase(), Nom("C.tav"));
    EXPECT_TRUE(OuvreDansUnAutreProcessus(Nom(), GOF_LectureEcriture));
    EXPECT_FALSE(OuvreDansUnAutreProcessus(Nom("C.tav"), GOF_LectureEcriture));
    EXPECT_EQ(LireFichier(Nom("C.tav")), LireFichier(Nom()));

    // Below a plain file no folder can be made.
    EXPECT_THROW(b.Net->EnregistrerSous(Nom("B.tav/D.tav")), Exception);
    EXPECT_EQ(b.Net->NomFichierBase(), Nom("C.tav"));
    EXPECT_TRUE(b.Fichier->EstOuvert());
    EXPECT_FALSE(OuvreDansUnAutreProcessus(Nom("C.tav"), GOF_LectureEcriture));

    // Over an existing file held by another, in any mode: refused, that file unchanged.
    const QByteArray autre = Ecrire(Nom("E.tav"), 2);
    for (uint8_t mode : {GOF_LectureSeule, GOF_LectureEcriture}) {
        SCOPED_TRACE(int(mode));
        const TVerrouAutreProcessus detenteur(Nom("E.tav"), mode);
        ASSERT_TRUE(detenteur.Tenu());
        EXPECT_THROW(b.Net->EnregistrerSous(Nom("E.tav")), Exception);
        EXPECT_EQ(LireFichier(Nom("E.tav")), autre);
    }
    EXPECT_EQ(b.Net->NomFichierBase(), Nom("C.tav"));

    ASSERT_TRUE(EcrireFichier(Nom("C.cfg"), "réglages"));
    EXPECT_EQ(
        b.Net->CopierVers(Nom("copie/F.tav"), {QStringLiteral(".cfg"), QStringLiteral(".sem")}),
        QString());
    EXPECT_EQ(LireFichier(Nom("copie/F.tav")), LireFichier(Nom("C.tav")));
    EXPECT_EQ(LireFichier(Nom("copie/F.cfg")), QByteArray("réglages"));
    EXPECT_FALSE(QFileInfo::exists(Nom("copie/F.sem")));
    EXPECT_EQ(b.Net->NomFichierBase(), Nom("C.tav"));
    EXPECT_FALSE(OuvreDansUnAutreProcessus(Nom("C.tav"), GOF_LectureEcriture));
    EXPECT_EQ(b.Net->CopierDansRepertoire(Dossier.filePath(QStringLiteral("G"))), QString());
    EXPECT_EQ(LireFichier(Dossier.filePath(QStringLiteral("G/C.tav"))), LireFichier(Nom("C.tav")));
    EXPECT_FALSE(b.Net->CopierVers(Nom("C.tav")).isEmpty());

    // Beside the base under its own name, the companions are the base's own: kept.
    EXPECT_EQ(b.Net->CopierVers(Nom("C.~tav"), {QStringLiteral(".cfg")}), QString());
    EXPECT_EQ(LireFichier(Nom("C.~tav")), LireFichier(Nom("C.tav")));
    EXPECT_EQ(LireFichier(Nom("C.cfg")), QByteArray("réglages"));
}

// A new base file: created in the first mode that succeeds, written, and loaded.
TEST_F(NetBase, Creer) {
    TBaseFichier b;
    b.Net->SetNumeroBase(0);
    EXPECT_EQ(TexteErreur(b.Net->CreerBase(Nom("neuve/N.tav"), {GOF_LectureEcriture})), QString());
    EXPECT_TRUE(b.Net->AEtat(EtatNetBaseChargee));
    EXPECT_FALSE(b.Net->AEtat(EtatNetBaseCreation));
    EXPECT_FALSE(OuvreDansUnAutreProcessus(Nom("neuve/N.tav"), GOF_LectureEcriture));
    EXPECT_EQ(b.Net->NomFichierSansRepertoire(), QStringLiteral("N.tav"));
    EXPECT_EQ(b.Net->RepertoireFichier(), Nom("neuve"));
    b.Net->Fermer();
    TBaseFichier c;
    EXPECT_EQ(TexteErreur(Lire(c, Nom("neuve/N.tav"))), QString());
}

TEST_F(NetBase, ModificationsNonEnregistrees) {
    Ecrire(Nom());
    TBaseFichier b(Nom());
    ASSERT_EQ(TexteErreur(Lire(b, Nom())), QString());
    EXPECT_FALSE(b.Net->EstModifiee());
    {
        const auto t = b.Debuter();
        b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Annulée")});
        const auto interne = t->DebuterTransaction(false);
        b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Interne")});
        interne->Commit();
        EXPECT_FALSE(b.Net->EstModifiee());
        t->Rollback();
    }
    EXPECT_FALSE(b.Net->EstModifiee());
    {
        const auto t = b.Debuter();
        b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Gardée")});
        t->Commit();
    }
    EXPECT_TRUE(b.Net->EstModifiee());
    b.Net->Enregistrer();
    EXPECT_FALSE(b.Net->EstModifiee());
    b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Hors transaction")});
    EXPECT_TRUE(b.Net->EstModifiee());
    // Closing with a save asked writes it.
    b.Net->Fermer(true);
    EXPECT_FALSE(b.Net->EstModifiee());
    TBaseFichier c(Nom());
    ASSERT_EQ(TexteErreur(Lire(c, Nom())), QString());
    EXPECT_EQ(ContenuBase(*c.Base), ContenuBase(*b.Base));
}

TEST_F(NetBase, Identifiant) {
    TBaseFichier b;
    Ecouter(*b.Net);
    const QString guid = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    b.Net->SetIdentifiant(guid);
    b.Net->SetIdentifiant(guid);
    EXPECT_EQ(Evenements(), QList<TypeEvenementNetBase>{evt_ChangementIdentifiantBase});
    EXPECT_EQ(b.Base->Identifiant(), guid);
    b.Net->AjouterEtat(EtatNetBaseIdentifiantRetenu);
    EXPECT_EQ(b.Net->Identifiant(), QString());
    b.Net->RetirerEtat(EtatNetBaseIdentifiantRetenu);
    EXPECT_EQ(b.Net->Identifiant(), guid);
}

// Every cursor gets its row back, wherever the code between moved it.
TEST_F(NetBase, CourantsDesTables) {
    TBaseFichier b;
    RemplirBase(*b.Base, 12);
    auto &classes = b.Base->XiClasse->GestionCourant();
    auto &eleves = b.Base->XiEleve->GestionCourant();
    ASSERT_TRUE(classes.AccederParRang(nullptr, 2));
    ASSERT_TRUE(eleves.AccederAuDernier());
    const uint32_t classe = classes.Numero(), eleve = eleves.Numero();
    TNetBase::SauverCourantsTables(b.Net.get());
    classes.AccederAuPremier();
    eleves.AccederAuPremier();
    TNetBase::RestaurerCourantsTables(b.Net.get(), 3);
    EXPECT_EQ(classes.Numero(), classe);
    EXPECT_EQ(eleves.Numero(), eleve);
    EXPECT_EQ(b.Net->NiveauCourants(), 3);
    EXPECT_EQ(classes.NombreSauvegardes(), 0);
    TNetBase::SauverCourantsTables(nullptr);
    TNetBase::RestaurerCourantsTables(nullptr, 1);
}

namespace {
class TAbonneSession : public IAbonneSessionDeTravail {
public:
    QList<bool> Vus;
    void SessionDeTravailChange(ISessionDeTravail *, bool AActive) override { Vus.append(AActive); }
};
} // namespace

// A session over the main base only; each change told once.
TEST(SessionDeTravail, DebutEtFin) {
    for (uint32_t numero : {0u, 1u}) {
        SCOPED_TRACE(numero);
        TBaseFichier b;
        b.Net->SetNumeroBase(numero);
        const TPtr<TNetSessionDeTravail> session = Creer<TNetSessionDeTravail>(b.Net.get());
        EXPECT_TRUE(session->ControleBase());
        TAbonneSession abonne;
        session->Abonner(&abonne);
        session->Debuter();
        session->Debuter();
        EXPECT_EQ(session->EstActive(), numero == 0);
        session->Terminer();
        session->Terminer();
        EXPECT_FALSE(session->EstActive());
        EXPECT_EQ(abonne.Vus, numero == 0 ? (QList<bool>{true, false}) : QList<bool>{});
    }
}

// A file of version 26 reads through the older layout, in the loading state; saved, it is
// written in the program's layouts and reads back equal.
TEST_F(NetBase, AncienneVersionEcriteDansLaCourante) {
    {
        TBaseFichier a(Nom(), {26, 0, 0, 0});
        RemplirBase(*a.Base, 8);
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    TBaseFichier b(Nom());
    ASSERT_EQ(TexteErreur(Lire(b, Nom())), QString());
    EXPECT_EQ(b.Net->VersionOrigine(), (TypeVersion{26, 0, 0, 0}));
    EXPECT_EQ(b.Net->NetDonneeDeNom(QStringLiteral("CLASSE"))->ClassName(),
              QStringLiteral("TNetClasseFichierAvant2017"));
    QStringList etapes = b.Net->Etapes;
    etapes.removeDuplicates();
    EXPECT_EQ(etapes, (QStringList{"ApresLectureEntete", "AvantLectureDonnees", "Conversion 1",
                                   "PostLecture 1"}));
    EXPECT_EQ(b.Net->Convertisseurs(), nullptr);
    const QStringList lu = ContenuBase(*b.Base);

    b.Net->Enregistrer();
    EXPECT_EQ(b.Net->VersionBase(), TNetBase::VersionProgramme());
    EXPECT_EQ(b.Net->NetDonneeDeNom(QStringLiteral("CLASSE"))->ClassName(),
              QStringLiteral("TNetClasseFichier"));
    const QByteArray ecrit = LireFichier(Nom());
    // The header's version: four numbers, 2017.0.2.10.
    EXPECT_EQ(ecrit.mid(16, 20).toHex(), QByteArray("04000000e107000000000000020000000a000000"));
    b.Net->Fermer();
    TBaseFichier c(Nom());
    ASSERT_EQ(TexteErreur(Lire(c, Nom())), QString());
    EXPECT_EQ(c.Net->VersionOrigine(), TNetBase::VersionProgramme());
    EXPECT_EQ(ContenuBase(*c.Base), lu);
}

// A save that fails says so, raises, and leaves the file and the unsaved changes as they were.
TEST_F(NetBase, EnregistrementEchoue) {
    const QByteArray ecrit = Ecrire(Nom());
    TBaseFichier b(Nom());
    ASSERT_EQ(TexteErreur(Lire(b, Nom())), QString());
    b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Nouvelle")});
    b.Net->SetListeNetFormatterClass(
        Creer<TListeNetFormatterClass>(nullptr, QList<const TClasseNetFormatter *>{}));
    Ecouter(*b.Net);
    EXPECT_THROW(b.Net->Enregistrer(), EExceptionEcritureFichier);
    EXPECT_EQ(Evenements(),
              (QList<TypeEvenementNetBase>{evt_DebutEnregistrer, evt_AvantEcritureBase,
                                           evt_EchecEcritureBase}));
    EXPECT_FALSE(b.Net->AEtat(EtatNetBaseEnregistrement));
    EXPECT_TRUE(b.Net->EstModifiee());
    EXPECT_EQ(LireFichier(Nom()), ecrit);
    EXPECT_FALSE(OuvreDansUnAutreProcessus(Nom(), GOF_LectureEcriture));
}

// A whole base copied into another through memory: the copy is loaded and holds the same
// rows, and the first base stays on its file.
TEST_F(NetBase, CopieDansUneAutreBase) {
    Ecrire(Nom());
    TBaseFichier a(Nom());
    ASSERT_EQ(TexteErreur(Lire(a, Nom())), QString());
    TBaseFichier copie;
    Ecouter(*copie.Net);
    EXPECT_EQ(TexteErreur(a.Net->CopierDansBase(*copie.Net)), QString());
    EXPECT_TRUE(copie.Net->AEtat(EtatNetBaseChargee));
    EXPECT_FALSE(copie.Net->EnLecture());
    EXPECT_EQ(ContenuBase(*copie.Base), ContenuBase(*a.Base));
    EXPECT_EQ(Evenements(),
              (QList<TypeEvenementNetBase>{evt_FinLectureParametresBase, evt_AvantLectureDonnees,
                                           evt_ChargementBaseChange, evt_ChargementBaseChange,
                                           evt_FinLectureDonnees}));
    EXPECT_FALSE(copie.Fichier->EstOuvert());
    EXPECT_FALSE(OuvreDansUnAutreProcessus(Nom(), GOF_LectureEcriture));
    // Cut short, the copy refuses and is not loaded.
    TMemoryStream court;
    a.Net->EcrireDansFlux(&court);
    court.SetSize(court.GetSize() / 2);
    TBaseFichier tronquee;
    EXPECT_THROW(tronquee.Net->LireBaseDepuisStream(&court), EExceptionLectureStream);
    EXPECT_FALSE(tronquee.Net->AEtat(EtatNetBaseChargee));
    EXPECT_THROW(tronquee.Net->Enregistrer(), EExceptionControlePreEcriture);
}

// The parameter section alone: the tables stay empty and the file is not held.
TEST_F(NetBase, ParametresSeuls) {
    {
        TBaseFichier a(Nom());
        RemplirBase(*a.Base, 8);
        a.Essai()->Valeur = 42;
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    TBaseFichier b;
    EXPECT_TRUE(b.Net->LireParametresSeuls(Nom()));
    EXPECT_EQ(b.Essai()->Valeur, 42u);
    EXPECT_EQ(b.Base->XiClasse->NombreArticles(), 0);
    EXPECT_FALSE(b.Net->AEtat(EtatNetBaseChargee));
    EXPECT_FALSE(b.Net->EnLecture());
    EXPECT_FALSE(b.Fichier->EstOuvert());
    EXPECT_FALSE(b.Net->LireParametresSeuls(Nom("absent.tav")));
    ASSERT_TRUE(EcrireFichier(Nom("abime.tav"), LireFichier(Nom()).left(60)));
    EXPECT_FALSE(b.Net->LireParametresSeuls(Nom("abime.tav")));
    EXPECT_FALSE(b.Fichier->EstOuvert());
}

// Saved under its own name, the base saves over its file and keeps it.
TEST_F(NetBase, EnregistrerSousSonPropreNom) {
    Ecrire(Nom());
    TBaseFichier b(Nom());
    ASSERT_EQ(TexteErreur(Lire(b, Nom())), QString());
    b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Nouvelle")});
    EXPECT_NO_THROW(b.Net->EnregistrerSous(Nom()));
    EXPECT_FALSE(b.Net->EstModifiee());
    EXPECT_TRUE(b.Fichier->EstOuvert());
    EXPECT_FALSE(OuvreDansUnAutreProcessus(Nom(), GOF_LectureEcriture));
    b.Net->Fermer();
    TBaseFichier c(Nom());
    ASSERT_EQ(TexteErreur(Lire(c, Nom())), QString());
    EXPECT_EQ(ContenuBase(*c.Base), ContenuBase(*b.Base));
}

namespace {
// A stream on a full disk: every write moves nothing.
class TFluxPlein : public TMemoryStream {
public:
    int64_t Write(const void *, int64_t) override { return 0; }
};
} // namespace

// A base written into a stream that cannot take it raises instead of leaving half a base.
TEST_F(NetBase, EcritureDansUnFluxPlein) {
    Ecrire(Nom());
    TBaseFichier b(Nom());
    ASSERT_EQ(TexteErreur(Lire(b, Nom())), QString());
    TMemoryStream complet;
    EXPECT_NO_THROW(b.Net->EcrireDansFlux(&complet));
    EXPECT_GT(complet.GetSize(), 0);
    TFluxPlein plein;
    EXPECT_THROW(b.Net->EcrireDansFlux(&plein), Exception);
}

// A table that cannot be written whole: no save delivers the image, every one says so, and
// the file, the base's place and the unsaved flag stay as they were.
TEST_F(NetBase, TableEcriteAvecErreur) {
    const QByteArray ecrit = Ecrire(Nom());
    const QByteArray autre = Ecrire(Nom("E.tav"), 2);
    struct Cas {
        const char *nom;
        const char *cible; // nullptr: a plain save
        QList<TypeEvenementNetBase> evenements;
    };
    const Cas cas[] = {
        {"enregistrer",
         nullptr,
         {evt_DebutEnregistrer, evt_AvantEcritureBase, evt_EchecEcritureBase}},
        {"sous un nouveau nom",
         "N.tav",
         {evt_DebutEnregistrerSous, evt_AvantEcritureBase, evt_EchecEcritureBase}},
        {"sur un autre fichier",
         "E.tav",
         {evt_DebutEnregistrerSous, evt_AvantEcritureBase, evt_EchecEcritureBase}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TBaseFichier b(Nom());
        ASSERT_EQ(TexteErreur(Lire(b, Nom())), QString());
        b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Nouvelle")});
        b.Net->EleveNonEcrit = QStringLiteral("Élève 1");
        Ecouter(*b.Net);
        try {
            if (c.cible)
                b.Net->EnregistrerSous(Nom(c.cible));
            else
                b.Net->Enregistrer();
            ADD_FAILURE() << "saved";
        } catch (const EExceptionEcritureFichier &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("ELEVE"))) << e.Message().toStdString();
        }
        EXPECT_EQ(Evenements(), c.evenements);
        EXPECT_TRUE(b.Net->EstModifiee());
        EXPECT_FALSE(b.Net->AEtat(EtatNetBaseEnregistrement));
        EXPECT_EQ(b.Net->NomFichierBase(), Nom());
        EXPECT_TRUE(b.Fichier->EstOuvert());
        EXPECT_FALSE(OuvreDansUnAutreProcessus(Nom(), GOF_LectureEcriture));
        EXPECT_EQ(LireFichier(Nom()), ecrit);
        EXPECT_EQ(LireFichier(Nom("E.tav")), autre);
        EXPECT_FALSE(QFileInfo::exists(Nom("N.tav")));
        EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), (QStringList{"B.tav", "E.tav"}));
    }
}

// A base opened read only beside a writer saves nothing: not over the writer's file, whose
// later appends would go to a file taken away, nor under another name (its new file is
// opened read only as well); it stays where it was, with its changes.
TEST_F(NetBase, LectureSeuleNEnregistrePas) {
    const QByteArray ecrit = Ecrire(Nom());
    TFichierReseau detenteur(Nom(), GOF_LectureEcriture);
    TBaseFichier b(Nom());
    ASSERT_EQ(TexteErreur(Lire(b, Nom(), nullptr, {GOF_LectureSeule})), QString());
    b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Nouvelle")});
    EXPECT_THROW(b.Net->Enregistrer(), EExceptionEcritureFichier);
    EXPECT_THROW(b.Net->EnregistrerSous(Nom("C.tav")), EExceptionEcritureFichier);
    EXPECT_TRUE(b.Net->EstModifiee());
    EXPECT_EQ(b.Net->NomFichierBase(), Nom());
    EXPECT_TRUE(b.Fichier->EstOuvert());
    EXPECT_EQ(LireFichier(Nom()), ecrit);
    EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), QStringList{"B.tav"});
    // The writer still holds the file under the name.
    struct stat tenu {
    }, nomme{};
    ASSERT_EQ(::fstat(detenteur.FluxFichier()->Descripteur(), &tenu), 0);
    ASSERT_EQ(::stat(QFile::encodeName(Nom()).constData(), &nomme), 0);
    EXPECT_EQ(tenu.st_ino, nomme.st_ino);
}

// A new base over an existing file, or under a new name: a creation that fails (here its
// first write) leaves the old file whole, or nothing at all; one beside another holder of
// the file is refused whatever its mode, and the holder keeps its file.
TEST_F(NetBase, CreationEchoueeLaisseLeFichier) {
    const QByteArray ecrit = Ecrire(Nom());
    for (const char *nom : {"B.tav", "N.tav"}) {
        SCOPED_TRACE(nom);
        TBaseFichier b;
        b.Net->SetListeNetFormatterClass(
            Creer<TListeNetFormatterClass>(nullptr, QList<const TClasseNetFormatter *>{}));
        EXPECT_THROW(b.Net->CreerBase(Nom(nom), {GOF_LectureEcriture}), EExceptionEcritureFichier);
        EXPECT_FALSE(b.Fichier->EstOuvert());
        EXPECT_EQ(LireFichier(Nom()), ecrit);
        EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), QStringList{"B.tav"});
    }
    const auto identite = Identite(Nom());
    for (uint8_t mode : {GOF_LectureSeule, GOF_LectureEcriture, GOF_LectureEcritureExclusive}) {
        SCOPED_TRACE(int(mode));
        const TVerrouAutreProcessus verrou(Nom());
        ASSERT_TRUE(verrou.Tenu());
        TBaseFichier b;
        EXPECT_THROW(b.Net->CreerBase(Nom(), {mode}), EExceptionVerrouillageFichier);
        EXPECT_EQ(LireFichier(Nom()), ecrit);
        EXPECT_EQ(Identite(Nom()), identite);
        EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), QStringList{"B.tav"});
    }
}

// A pupil whose class the file does not hold reads with the translation error and 0 in its
// place. Changed, the base still saves, under its own name and under another, and a crash
// copy (a write into a caller's stream) delivers too: the rows written with 0 are reported
// (the result and the base's error logger), not taken for a half-written image.
TEST_F(NetBase, ReferenceInconnueEnregistrable) {
    Ecrire(Nom());
    TBaseFichier b(Nom());
    b.Net->Classes->SetNePasLire(true);
    const QString lu = TexteErreur(Lire(b, Nom()));
    EXPECT_TRUE(lu.contains(QStringLiteral("IDENT = 1"))) << lu.toStdString();
    QStringList journal;
    const TLoggerPossede logger(new TStringListLogger(journal));
    b.Net->SetLoggerErreurs(logger.get());
    b.Base->XiPublication->Creer(TypePublicationRef{0, 0, QStringLiteral("Nouvelle")});

    QString rapport;
    ASSERT_NO_THROW(rapport = TexteErreur(b.Net->Enregistrer()));
    EXPECT_TRUE(rapport.contains(QStringLiteral("Numero = 0"))) << rapport.toStdString();
    EXPECT_FALSE(journal.isEmpty());
    EXPECT_TRUE(journal.join(u'\n').contains(QStringLiteral("Numero = 0")));
    EXPECT_FALSE(b.Net->EstModifiee());

    TMemoryStream copie;
    {
        const TObjetPossede<TBinaryFormatter> f =
            CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &copie, false);
        TPtr<IErreur> e;
        ASSERT_NO_THROW(b.Fichier->Ecrire(e, f.get(), false, nullptr));
        EXPECT_FALSE(e) << TexteErreur(e).toStdString();
    }
    EXPECT_GT(copie.GetSize(), 0);
    EXPECT_TRUE(b.Net->ErreursEcriture());

    b.Base->XiPublication->Creer(TypePublicationRef{0, 0, QStringLiteral("Encore")});
    ASSERT_NO_THROW(b.Net->EnregistrerSous(Nom("C.tav")));
    const QStringList contenu = ContenuBase(*b.Base);
    b.Net->Fermer();
    TBaseFichier c(Nom("C.tav"));
    const QString relu = TexteErreur(Lire(c, Nom("C.tav")));
    EXPECT_EQ(ContenuBase(*c.Base), contenu) << relu.toStdString();
    EXPECT_EQ(contenu.filter(QRegularExpression(QStringLiteral("^E \\d+ 0 0 "))).size(), 4);
}

// A pupils' table whose name lost one byte reads as lost: the save over that file is
// refused and the file stays whole; a save under a new name goes.
TEST_F(NetBase, TableDeNomAbimeNonEcrasee) {
    QByteArray abime = Ecrire(Nom());
    abime[abime.indexOf(QByteArray("\x05\0\0\0ELEVE", 9)) + 8] = 'F';
    ASSERT_TRUE(EcrireFichier(Nom(), abime));
    TBaseFichier b(Nom());
    Lire(b, Nom());
    EXPECT_EQ(b.Net->NetDonneesPerdues(), QStringList{"ELEVE"});
    EXPECT_EQ(b.Base->XiEleve->NombreArticles(), 0);
    b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Nouvelle")});
    EXPECT_THROW(b.Net->Enregistrer(), EExceptionControlePreEcriture);
    EXPECT_EQ(LireFichier(Nom()), abime);
    EXPECT_NO_THROW(b.Net->EnregistrerSous(Nom("C.tav")));
    EXPECT_EQ(LireFichier(Nom()), abime);
}

// A base read from an older file gives, right after opening, a crash copy, a stream copy
// and a copy into another base: each writes through the program's layouts.
TEST_F(NetBase, AncienneVersionCopieeDesLOuverture) {
    {
        TBaseFichier a(Nom(), {26, 0, 0, 0});
        RemplirBase(*a.Base, 8);
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    TBaseFichier b(Nom());
    ASSERT_EQ(TexteErreur(Lire(b, Nom())), QString());
    ASSERT_EQ(b.Net->NetDonneeDeNom(QStringLiteral("CLASSE"))->ClassName(),
              QStringLiteral("TNetClasseFichierAvant2017"));
    TMemoryStream secours;
    {
        const TObjetPossede<TBinaryFormatter> f =
            CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &secours, false);
        TPtr<IErreur> e;
        EXPECT_NO_THROW(b.Fichier->Ecrire(e, f.get(), false, nullptr));
        EXPECT_FALSE(e) << TexteErreur(e).toStdString();
    }
    EXPECT_GT(secours.GetSize(), 0);
    TMemoryStream flux;
    EXPECT_NO_THROW(b.Net->EcrireDansFlux(&flux));
    EXPECT_EQ(flux.Octets(), secours.Octets());
    TBaseFichier copie;
    EXPECT_EQ(TexteErreur(b.Net->CopierDansBase(*copie.Net)), QString());
    EXPECT_EQ(ContenuBase(*copie.Base), ContenuBase(*b.Base));
}
