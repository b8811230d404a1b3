#include "stored/NetBaseEcoleEssai.h"
#include "stored/viescolaire/RacinesLettresEssai.h"

#include "stored/contrats/CourrierVuzServeur.h"
#include "stored/contrats/ServiceFichierExterne.h"
#include "stored/contrats/ServiceLettreType.h"
#include "stored/viescolaire/ConvertisseurCourrier.h"
#include "stored/viescolaire/NetLettreType.h"

#include "data/verification/ErreursVerification.h"

#include "core/crypto/Hachage.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The letter upgrade of older bases: each template's document checked against the disk, then
// loaded and written again by the letters' subsystem, every change going through the services.

namespace {

// Every service call in order, one line each.
using TJournal = QStringList;

// The template service as the services layer gives it: the flags written on the table, the
// document handed out as the test sets it.
class TServiceLettreTypeEssai : public TObjetInterfacable, public IServiceLettreType {
    TAV_INTERFACES(TServiceLettreTypeEssai, TObjetInterfacable, IServiceLettreType)
public:
    TServiceLettreTypeEssai(TXiLettreType &ALettres, TJournal &AJournal)
        : TObjetInterfacable(true), FLettres(ALettres), FJournal(AJournal) {}
    void ModifierEnregistrementStreamFichier(uint32_t ANumero, const QByteArray &A) override {
        FJournal.append(QStringLiteral("Stream %1 %2").arg(ANumero).arg(QString::fromUtf8(A)));
    }
    void ModifierFichierPresent(uint32_t ANumero, bool APresent) override {
        FJournal.append(QStringLiteral("Present %1 %2").arg(ANumero).arg(APresent));
        TypeLettreTypeCP l = *FLettres.Get(ANumero);
        l.FichierPresent = APresent;
        FLettres.Modifier(ANumero, l);
    }
    void ModifierAvecEntete(uint32_t ANumero, bool AAvec) override {
        FJournal.append(QStringLiteral("Entete %1 %2").arg(ANumero).arg(AAvec));
        TypeLettreTypeCP l = *FLettres.Get(ANumero);
        l.AvecEntete = AAvec;
        FLettres.Modifier(ANumero, l);
    }
    void GetStreamFichier(uint32_t ANumero, QByteArray &AStream) override {
        AStream = Documents.value(ANumero);
    }
    QHash<uint32_t, QByteArray> Documents;

private:
    TXiLettreType &FLettres;
    TJournal &FJournal;
};

class TServiceFichierExterneEssai : public TObjetInterfacable, public IServiceFichierExterne {
    TAV_INTERFACES(TServiceFichierExterneEssai, TObjetInterfacable, IServiceFichierExterne)
public:
    explicit TServiceFichierExterneEssai(TJournal &AJournal)
        : TObjetInterfacable(true), FJournal(AJournal) {}
    void RollBack() override {}
    void SupprimerRollBackInformations() override {}
    bool ModifierEnregistrement(uint32_t ANumero, const QByteArray &A) override {
        FJournal.append(QStringLiteral("Fichier %1 %2").arg(ANumero).arg(QString::fromUtf8(A)));
        return true;
    }

private:
    TJournal &FJournal;
};

// A letter written "version:content:header" ("250:1:0": format 250, with content, without
// header); the writer answers as the factory is told.
class TCourrierEssai : public TObjetInterfacable, public ICourrierVuzServeur {
    TAV_INTERFACES(TCourrierEssai, TObjetInterfacable, ICourrierVuzServeur)
public:
    explicit TCourrierEssai(bool AReponse) : TObjetInterfacable(true), FReponse(AReponse) {}
    uint32_t VersionFormat(const QByteArray &A) override { return A.split(':').value(0).toUInt(); }
    bool Charger(const QByteArray &A) override {
        FParties = A.split(':');
        return FParties.size() == 3;
    }
    bool AContenu() override { return FParties.value(1) == "1"; }
    bool AvecEntete() override { return FParties.value(2) == "1"; }
    bool EcrireCourrier(const QByteArray &) override { return FReponse; }

private:
    bool FReponse;
    QList<QByteArray> FParties;
};

class TFabriqueCourrierEssai : public TObjetInterfacable, public IFabriqueCourrierVuzServeur {
    TAV_INTERFACES(TFabriqueCourrierEssai, TObjetInterfacable, IFabriqueCourrierVuzServeur)
public:
    TFabriqueCourrierEssai() : TObjetInterfacable(true) {}
    TPtr<ICourrierVuzServeur> CreerCourrier(TBaseViVur *) override {
        return TPtr<ICourrierVuzServeur>(Creer<TCourrierEssai>(Reponse).get());
    }
    bool Reponse = true;
};

// A bare base whose templates' documents lie under a temporary root, with the three services.
struct TCourriers {
    QTemporaryDir Dossier;
    TBasesEcole B{false};
    TXiLettreType &Lettres = *B.Base->XiLettreType;
    TXiFichierExterne &Fichiers = *B.Base->XiFichierExterne;
    TJournal Journal;
    TPtr<TServiceLettreTypeEssai> Service;
    TPtr<TFabriqueCourrierEssai> Fabrique;

    explicit TCourriers(bool AAvecServices = true) {
        RetirerFichiersExternes(B);
        Lettres.Vider();
        Fichiers.SetInstanciateurConfiguration(TPtr<IInstanciateurConfigurationFichierExterne>(
            Creer<TInstanciateurLettresEssai>(Dossier.path()).get()));
        QDir().mkpath(
            Dossier.filePath(QStringLiteral("%1/Base").arg(TXiLettreType::GenreFichierLettreType)));
        if (!AAvecServices) return;
        Service = Creer<TServiceLettreTypeEssai>(Lettres, Journal);
        Fabrique = Creer<TFabriqueCourrierEssai>();
        Declarer(IServiceLettreType::IID, Service->CommeInterface());
        Declarer(IFabriqueCourrierVuzServeur::IID, Fabrique->CommeInterface());
        Declarer(IServiceFichierExterne::IID,
                 Creer<TServiceFichierExterneEssai>(Journal)->CommeInterface());
    }
    void Declarer(const TGUID &AIID, IInterface *AService) {
        B.Base->DictionnaireExtensions().AjouterExtension(AIID, TPtr<IInterface>(AService));
    }
    // A document recorded as ARecord (size and MD5), lying on disk as ADisque (none when
    // empty); its template, marked present as APresent. The template's number.
    uint32_t Modele(const QString &ANom, const QByteArray &ARecord, const QByteArray &ADisque,
                    bool APresent = true) {
        const uint32_t f = Fichiers.Creer(
            TypeFichierExterne{0, TXiLettreType::GenreFichierLettreType, ANom,
                               int64_t(ARecord.size()), MD5EnTexte(HacherMD5(ARecord))});
        if (!ADisque.isEmpty()) {
            QFile d(Fichiers.CheminPhysique(f, false));
            EXPECT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(ADisque);
        }
        return DeFichier(f, APresent);
    }
    uint32_t DeFichier(uint32_t AFichier, bool APresent = true) {
        TypeLettreTypeCP l{};
        l.Libelle = QStringLiteral("Lettre %1").arg(++FModeles); // labels are unique
        l.NumeroFichierExterne = AFichier;
        l.FichierPresent = APresent;
        return Lettres.Creer(l);
    }
    int FModeles = 0;
    QString Traiter(TConvertisseurCourrier &AConvertisseur) {
        TPtr<IErreur> e;
        AConvertisseur.TraiterPostLecture(e);
        return TexteErreur(e);
    }
};

} // namespace

// One template whose document lies on disk as recorded: the letter, loaded or not, goes the
// way its format, its content, the writer's answer and the forcing (a document brought in from
// another base) say; the header flag follows every loaded letter.
TEST(ConvertisseurCourrier, MiseANiveauDUneLettre) {
    struct Cas {
        const char *Contenu;
        bool Reponse;
        bool Force;
        QStringList Attendu; // %1 the template, %2 its file
    };
    const QList<Cas> cas = {
        {"199:1:1", true, false, {"Present %1 1"}},
        {"199:1:1", true, true, {"Present %1 1"}},
        {"250:1:1", true, false, {"Stream %1 250:1:1", "Entete %1 1"}},
        {"250:1:0", false, false, {"Fichier %2 250:1:0", "Present %1 1", "Entete %1 0"}},
        {"250:1:1", true, true, {"Fichier %2 250:1:1", "Present %1 1", "Entete %1 1"}},
        {"250:0:0", false, false, {"Entete %1 0", "Present %1 1"}},
        {"250:illisible", true, false, {"Present %1 1"}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::string(c.Contenu) + (c.Force ? " forced" : "") +
                     (c.Reponse ? " true" : " false"));
        TCourriers t;
        const QByteArray disque("sur le disque");
        const uint32_t lettre = t.Modele(QStringLiteral("a.cou"), disque, disque);
        const uint32_t fichier = t.Lettres.Get(lettre)->NumeroFichierExterne;
        t.Fabrique->Reponse = c.Reponse;
        const TPtr<TConvertisseurCourrier> cvt = Creer<TConvertisseurCourrier>(t.B.Base.get());
        TPtr<IErreur> e;
        if (c.Force) {
            cvt->Convertir(e, fichier, c.Contenu);
        } else {
            t.Service->Documents.insert(lettre, c.Contenu);
            e = nullptr;
            cvt->TraiterPostLecture(e);
        }
        EXPECT_EQ(TexteErreur(e).toStdString(), "");
        QStringList attendu;
        for (QString l : c.Attendu)
            attendu.append(l.replace(QStringLiteral("%1"), QString::number(lettre))
                               .replace(QStringLiteral("%2"), QString::number(fichier)));
        EXPECT_EQ(t.Journal.join(u'\n').toStdString(), attendu.join(u'\n').toStdString());
    }
}

// Before the upgrade each document is set against the disk: a missing one only marks its
// template absent; a found one marks it present; one that no longer matches its record (size
// or checksum) is stored again from the disk; a template without a document from the service
// is left there. A path that leaves the kind's folder is never followed.
TEST(ConvertisseurCourrier, FichiersSurLeDisque) {
    TCourriers t;
    const QByteArray doc("250:1:1");
    const uint32_t absent = t.Modele(QStringLiteral("absent.cou"), doc, {});
    const uint32_t retrouve = t.Modele(QStringLiteral("retrouve.cou"), doc, doc, false);
    const uint32_t taille = t.Modele(QStringLiteral("taille.cou"), doc, "250:1:1 modifie");
    const uint32_t somme = t.Modele(QStringLiteral("somme.cou"), doc, "250:1:0");
    const uint32_t sortant = t.Modele(QStringLiteral("..\\..\\x.cou"), doc, {});
    const uint32_t sansDocument = t.Modele(QStringLiteral("vide.cou"), doc, doc);
    for (const uint32_t n : {retrouve, taille, somme}) t.Service->Documents.insert(n, doc);
    t.Fabrique->Reponse = true;
    EXPECT_EQ(t.Traiter(*Creer<TConvertisseurCourrier>(t.B.Base.get())).toStdString(), "");
    const QStringList attendu = {
        QStringLiteral("Present %1 0").arg(absent),
        QStringLiteral("Present %1 1").arg(retrouve),
        QStringLiteral("Stream %1 250:1:1").arg(retrouve),
        QStringLiteral("Entete %1 1").arg(retrouve),
        QStringLiteral("Stream %1 250:1:1 modifie").arg(taille),
        QStringLiteral("Stream %1 250:1:1").arg(taille),
        QStringLiteral("Entete %1 1").arg(taille),
        QStringLiteral("Stream %1 250:1:0").arg(somme),
        QStringLiteral("Stream %1 250:1:1").arg(somme),
        QStringLiteral("Entete %1 1").arg(somme),
        QStringLiteral("Present %1 0").arg(sortant),
    };
    EXPECT_EQ(t.Journal.join(u'\n').toStdString(), attendu.join(u'\n').toStdString());
    EXPECT_FALSE(t.Lettres.Get(absent)->FichierPresent);
    EXPECT_TRUE(t.Lettres.Get(retrouve)->FichierPresent);
    EXPECT_TRUE(t.Lettres.Get(sansDocument)->FichierPresent);
}

// A document brought in is upgraded only when exactly one template names its file.
TEST(ConvertisseurCourrier, ConvertirSelonLesModelesDuFichier) {
    for (const int modeles : {0, 1, 2}) {
        SCOPED_TRACE(modeles);
        TCourriers t;
        const uint32_t premier = t.Modele(QStringLiteral("a.cou"), "x", "x");
        const uint32_t fichier = t.Lettres.Get(premier)->NumeroFichierExterne;
        if (modeles == 0) t.Lettres.Supprimer({premier});
        if (modeles == 2) t.DeFichier(fichier);
        const TPtr<IConvertisseurCourrier> c =
            TInstanciateurConvertisseurCourrier::InstancierConvertisseur(t.B.Base.get());
        TPtr<IErreur> e;
        c->Convertir(e, fichier, "250:1:0");
        c->Convertir(e, fichier, {});
        EXPECT_EQ(TexteErreur(e).toStdString(), "");
        EXPECT_EQ(t.Journal.size(), modeles == 1 ? 3 : 0) << t.Journal.join(u'\n').toStdString();
    }
}

// Without the template service nothing can be done: said once, however many templates; without
// the letters' subsystem the documents are still set against the disk, and that is said once.
TEST(ConvertisseurCourrier, ServicesAbsents) {
    {
        TCourriers t(false);
        t.Modele(QStringLiteral("a.cou"), "x", {});
        t.Modele(QStringLiteral("b.cou"), "x", {});
        const QString e = t.Traiter(*Creer<TConvertisseurCourrier>(t.B.Base.get()));
        EXPECT_EQ(e.count(QStringLiteral("Service IServiceLettreType absent")), 1)
            << e.toStdString();
        EXPECT_TRUE(t.Lettres.Get(t.Lettres.TousLesNumeros().first())->FichierPresent);
    }
    TCourriers t(false);
    const auto service = Creer<TServiceLettreTypeEssai>(t.Lettres, t.Journal);
    t.Declarer(IServiceLettreType::IID, service->CommeInterface());
    const uint32_t a = t.Modele(QStringLiteral("a.cou"), "x", "250:1:1");
    const uint32_t b = t.Modele(QStringLiteral("b.cou"), "x", "250:1:1");
    for (const uint32_t n : {a, b}) service->Documents.insert(n, "250:1:1");
    const QString e = t.Traiter(*Creer<TConvertisseurCourrier>(t.B.Base.get()));
    EXPECT_EQ(e.count(QStringLiteral("Service IFabriqueCourrierVuzServeur absent")), 1)
        << e.toStdString();
    EXPECT_EQ(t.Journal.join(u'\n').toStdString(),
              QStringLiteral("Stream %1 250:1:1\nStream %2 250:1:1").arg(a).arg(b).toStdString());
}

// The upgrade is registered for a base of an older major version only, and not when the
// options word's bit 22 stops it.
TEST(ConvertisseurCourrier, Enregistrement) {
    struct Cas {
        TypeVersion Version;
        uint32_t Options;
        bool Enregistre;
    };
    const uint32_t arret = TInstanciateurLettreType::KOptionSansMiseANiveauCourrier;
    EXPECT_EQ(arret, 4194304u);
    for (const Cas &c : {Cas{{26, 0, 0, 0}, 0, true}, Cas{{2016, 0, 5, 0}, 0x80, true},
                         Cas{{26, 0, 0, 0}, arret, false}, Cas{{2017, 0, 0, 0}, 0, false}}) {
        SCOPED_TRACE(c.Version.EnChaine().toStdString() + " " + std::to_string(c.Options));
        TBasesEcole b(false);
        b.Net->SetOptions(c.Options);
        b.Net->LibererConvertisseurs();
        b.Net->SetVersionBase(c.Version);
        TDictionnaireConvertisseurs *d = b.Net->Convertisseurs();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ContainsKey(QStringLiteral("C_Cvt_MiseANiveauVersionCourrier")), c.Enregistre);
        if (c.Enregistre) {
            EXPECT_TRUE(
                d->NomsPostLecture().contains(QStringLiteral("C_Cvt_MiseANiveauVersionCourrier")));
        }
    }
}
