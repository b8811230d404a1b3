#include "data/fichier/BaseFichierEssai.h"
#include "data/fichier/OutilsFichier.h"

#include "data/fichier/CommandesNet.h"
#include "data/fichier/ExceptionsFichier.h"

#include "data/transactions/TransactionBase.h"
#include "data/verification/ErreursVerification.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <utility>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

void RenommerClasse(TBaseXiEssai &ABase, uint32_t AIdent, const QString &ANom) {
    auto &c = *ABase.XiClasse;
    const uint32_t n = c.NumeroDeIdent(AIdent);
    TypeClasseRef a = *c.GetArticleExistant(n);
    a.Nom = ANom;
    c.Modifier(n, &a, true);
}

// The contents of the base and the label of its second block.
QStringList Tout(TBaseFichier &AB) { return ContenuBase(*AB.Base) << AB.Second->GetLibelle(); }

// Where each "CMD" element of a file starts.
QList<qsizetype> Commandes(const QByteArray &AOctets) {
    const QByteArray tag("\x03\x00\x00\x00"
                         "CMD",
                         7);
    QList<qsizetype> positions;
    for (qsizetype i = AOctets.indexOf(tag); i >= 0; i = AOctets.indexOf(tag, i + 1))
        positions.append(i);
    return positions;
}

class CommandesNet : public ::testing::Test {
protected:
    QTemporaryDir Dossier;
    QString Nom() const { return Dossier.filePath(QStringLiteral("B.tav")); }

    // A saved base, then changes in three transactions (one with a rolled-back inner level),
    // appended as commands; the contents the file then stands for.
    QStringList Modifier(TBaseFichier &AB) {
        RemplirBase(*AB.Base, 8);
        EXPECT_EQ(AB.Enregistrer(), QString());
        AB.Net->SetJournalCommandes(true);
        const qint64 avant = QFileInfo(Nom()).size();
        {
            const auto t = AB.Debuter();
            AB.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Nouvelle")});
            RenommerClasse(*AB.Base, 1, QStringLiteral("Renommée"));
            t->Commit();
        }
        {
            const auto t = AB.Debuter();
            AB.Base->XiPublication->Supprimer({1});
            const auto interne = t->DebuterTransaction(false);
            AB.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Annulée")});
            AB.Second->SetLibelle(QStringLiteral("annulé"));
            interne->Rollback();
            AB.Second->SetLibelle(QStringLiteral("gardé"));
            t->Commit();
        }
        {
            const auto t = AB.Debuter();
            RenommerClasse(*AB.Base, 1, QStringLiteral("Enfin"));
            AB.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Dernière")});
            AB.Base->XiPublication->Supprimer({2});
            t->Commit();
        }
        EXPECT_GT(QFileInfo(Nom()).size(), avant);
        return Tout(AB);
    }
};

} // namespace

TEST_F(CommandesNet, RejoueesDansLOrdreDuFichier) {
    QStringList attendu;
    QByteArray sansCommandes;
    {
        TBaseFichier a(Nom(), {2017, 0, 2, 10}, true);
        attendu = Modifier(a);
        EXPECT_FALSE(attendu.contains(QStringLiteral("C 3 Annulée")));
        EXPECT_TRUE(attendu.contains(QStringLiteral("C 1 Enfin")));
        EXPECT_TRUE(attendu.contains(QStringLiteral("gardé")));
    }
    TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
    ASSERT_EQ(b.Charger(), QString());
    EXPECT_EQ(Tout(b), attendu);
    EXPECT_TRUE(b.Net->AEtat(EtatNetBaseLectureCommandes));
}

// Nothing is recorded while the journal is off.
TEST_F(CommandesNet, JournalEteint) {
    TBaseFichier a(Nom(), {2017, 0, 2, 10}, true);
    RemplirBase(*a.Base, 4);
    ASSERT_EQ(a.Enregistrer(), QString());
    const QByteArray ecrit = LireFichier(Nom());
    RenommerClasse(*a.Base, 1, QStringLiteral("x"));
    const auto t = a.Debuter();
    RenommerClasse(*a.Base, 1, QStringLiteral("y"));
    t->Commit();
    a.Net->EcrireJournal({}, true);
    EXPECT_EQ(LireFichier(Nom()), ecrit);
}

TEST_F(CommandesNet, FichierPlusAncienQueLeProgramme) {
    {
        TBaseFichier a(Nom(), {2017, 0, 1, 0}, true);
        Modifier(a);
    }
    TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
    EXPECT_THROW(b.Charger(), EExceptionLectureCommandesSurConversion);
}

// An append cut at any byte: every complete command reads, the torn one is a non-fatal error,
// and the next append goes where the torn one began.
TEST_F(CommandesNet, DerniereCommandeCoupee) {
    QStringList complet;
    {
        TBaseFichier a(Nom(), {2017, 0, 2, 10}, true);
        complet = Modifier(a);
    }
    const QByteArray entier = LireFichier(Nom());
    // The last transaction: its opening mark, three commands, its closing mark.
    const QList<qsizetype> commandes = Commandes(entier);
    ASSERT_GE(commandes.size(), 5);
    const qsizetype ouverture = commandes[commandes.size() - 5];
    const qsizetype premiere = commandes[commandes.size() - 4];
    QStringList avantDerniere;
    {
        ASSERT_TRUE(EcrireFichier(Nom(), entier.left(ouverture)));
        TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
        ASSERT_EQ(b.Charger(), QString());
        avantDerniere = Tout(b);
        EXPECT_NE(avantDerniere, complet);
    }
    // Every cut inside the transaction reads the base as before it, with one non-fatal
    // error; the next append goes over what was dropped. A cut between the opening mark and
    // the first command drops nothing.
    for (qsizetype coupe = ouverture + 1; coupe < entier.size(); ++coupe) {
        SCOPED_TRACE(coupe);
        ASSERT_TRUE(EcrireFichier(Nom(), entier.left(coupe)));
        {
            TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
            QString r;
            try {
                r = b.Charger();
            } catch (const EResultat &e) {
                FAIL() << "premier " << TexteErreur(e.Resultat()).toStdString();
            }
            // The reading's heading, then one line.
            EXPECT_EQ(r.count(QStringLiteral("\r\n")), coupe == premiere ? 0 : 1)
                << r.toStdString();
            EXPECT_EQ(r.isEmpty(), coupe == premiere) << r.toStdString();
            EXPECT_EQ(Tout(b), avantDerniere);
            b.Net->SetJournalCommandes(true);
            RenommerClasse(*b.Base, 2, QStringLiteral("Après"));
        }
        TBaseFichier c(Nom(), {2017, 0, 2, 10}, true);
        QString relu;
        try {
            relu = c.Charger();
        } catch (const EResultat &e) {
            FAIL() << "second " << TexteErreur(e.Resultat()).toStdString();
        }
        ASSERT_EQ(relu, QString()) << relu.toStdString();
        QStringList attendu = avantDerniere;
        attendu.replaceInStrings(QRegularExpression(QStringLiteral("^C 2 .*")),
                                 QStringLiteral("C 2 Après"));
        EXPECT_EQ(Tout(c), attendu);
    }
    ASSERT_TRUE(EcrireFichier(Nom(), entier));
    {
        TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
        ASSERT_EQ(b.Charger(), QString());
        EXPECT_EQ(Tout(b), complet);
    }
    const QString nonFatale = QStringLiteral("LireCommande %1 : Erreur chargement").arg(Nom());
    // A bad command that is not the last still refuses the file: its class is unknown.
    QByteArray abime = entier;
    const qsizetype nomClasse = abime.indexOf("TCOMMANDE", premiere);
    ASSERT_GT(nomClasse, premiere) << abime.mid(premiere, 80).toHex().toStdString();
    abime[nomClasse + 1] = 'X';
    ASSERT_TRUE(EcrireFichier(Nom(), abime));
    TBaseFichier d(Nom(), {2017, 0, 2, 10}, true);
    try {
        d.Charger();
        FAIL();
    } catch (const EExceptionLectureStream &e) {
        EXPECT_EQ(e.Message(), nonFatale);
    }
}

// A log written without transaction marks (an older program's) replays every complete
// command, its torn tail included as before: nothing is dropped for want of a mark.
TEST_F(CommandesNet, JournalSansMarques) {
    QStringList complet;
    {
        TBaseFichier a(Nom(), {2017, 0, 2, 10}, true);
        complet = Modifier(a);
    }
    const QByteArray entier = LireFichier(Nom());
    const QList<qsizetype> commandes = Commandes(entier);
    QByteArray sansMarques = entier.left(commandes.first());
    for (qsizetype i = 0; i < commandes.size(); ++i) {
        const qsizetype fin = i + 1 < commandes.size() ? commandes[i + 1] : entier.size();
        const QByteArray element = entier.mid(commandes[i], fin - commandes[i]);
        if (!element.contains("TCOMMANDEMARQUETRANSACTIONNET")) sansMarques += element;
    }
    ASSERT_LT(sansMarques.size(), entier.size());
    ASSERT_TRUE(EcrireFichier(Nom(), sansMarques));
    TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
    ASSERT_EQ(b.Charger(), QString());
    EXPECT_EQ(Tout(b), complet);
}

// With the journal on, a change of a base held read only is refused before its transaction
// commits, with the read-only text: rolled back, the base and its file are as they were.
TEST_F(CommandesNet, LectureSeuleRefuseLaModification) {
    {
        TBaseFichier a(Nom(), {2017, 0, 2, 10}, true);
        RemplirBase(*a.Base, 8);
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    const QByteArray ecrit = LireFichier(Nom());
    TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
    ASSERT_EQ(b.Charger(GOF_LectureSeule), QString());
    const QStringList avant = Tout(b);
    b.Net->SetJournalCommandes(true);
    const auto t = b.Debuter();
    try {
        RenommerClasse(*b.Base, 1, QStringLiteral("Refusée"));
        ADD_FAILURE() << "changed";
    } catch (const EExceptionEcritureFichier &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("le fichier est ouvert en lecture seule"));
    }
    EXPECT_THROW(b.Second->SetLibelle(QStringLiteral("refusé")), EExceptionEcritureFichier);
    t->Rollback();
    EXPECT_EQ(Tout(b), avant);
    EXPECT_EQ(LireFichier(Nom()), ecrit);
}

// A child commits transactions that rename two classes together until it is killed at a
// varied instant; after each kill the file opens, and both classes bear the same name: no
// kill leaves half a transaction replayed.
TEST_F(CommandesNet, TueePendantLesAjouts) {
    {
        TBaseFichier a(Nom(), {2017, 0, 2, 10}, true);
        RemplirBase(*a.Base, 8);
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    const auto noms = [](TBaseFichier &AB) {
        auto &c = *AB.Base->XiClasse;
        return std::make_pair(c.GetArticleExistant(c.NumeroDeIdent(1))->Nom,
                              c.GetArticleExistant(c.NumeroDeIdent(2))->Nom);
    };
    int tours = 0;
    for (int essai = 0; essai < 100; ++essai) {
        SCOPED_TRACE(essai);
        const pid_t pid = ::fork();
        if (pid == 0) {
            TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
            if (!b.Charger().isEmpty()) ::_exit(2);
            b.Net->SetJournalCommandes(true);
            for (int k = 0;; ++k) {
                const auto t = b.Debuter();
                RenommerClasse(*b.Base, 1, QStringLiteral("T%1 %2").arg(essai).arg(k));
                RenommerClasse(*b.Base, 2, QStringLiteral("T%1 %2").arg(essai).arg(k));
                t->Commit();
            }
        }
        ::usleep(useconds_t(5000 + (essai * 7919) % 40000));
        ::kill(pid, SIGKILL);
        int etat = 0;
        ::waitpid(pid, &etat, 0);
        ASSERT_TRUE(WIFSIGNALED(etat)) << "the child stopped by itself";
        TBaseFichier c(Nom(), {2017, 0, 2, 10}, true);
        try {
            c.Charger(GOF_LectureSeule);
        } catch (const Exception &e) {
            FAIL() << e.Message().toStdString();
        }
        const auto [premiere, seconde] = noms(c);
        EXPECT_EQ(premiere.startsWith(u'T') ? premiere : QStringLiteral("T"),
                  seconde.startsWith(u'T') ? seconde : QStringLiteral("T"));
        if (premiere.startsWith(u'T')) ++tours;
    }
    // Most children committed something before they were killed.
    EXPECT_GT(tours, 50);
}

// A damaged command with others after it is no torn tail: its size past the end, or its tag
// spoilt, the file is refused and stays byte for byte, so no append can overwrite the
// commands after it.
TEST_F(CommandesNet, CommandeAbimeeAvantDAutres) {
    {
        TBaseFichier a(Nom(), {2017, 0, 2, 10}, true);
        Modifier(a);
    }
    const QByteArray entier = LireFichier(Nom());
    const QByteArray tag("\x03\x00\x00\x00"
                         "CMD",
                         7);
    const qsizetype premiere = entier.indexOf(tag);
    const qsizetype derniere = entier.lastIndexOf(tag);
    ASSERT_GT(premiere, 0);
    ASSERT_GT(derniere, premiere);
    const struct {
        const char *nom;
        qsizetype position;
        QByteArray octets;
    } cas[] = {
        {"taille de la première au-delà de la fin", premiere + 7,
         QByteArray("\xF0\xFF\xFF\x7F", 4)},
        {"taille de la première d'un octet de trop", premiere + 7, QByteArray()},
        {"tag de la première abîmé", premiere + 4, QByteArray("X")},
        {"longueur du tag de la première abîmée", premiere, QByteArray("\x04", 1)},
    };
    const QString texte = QStringLiteral("LireCommande %1 : Erreur chargement").arg(Nom());
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QByteArray abime = entier;
        if (c.octets.isEmpty()) {
            // The remaining bytes plus one: just past the end.
            const uint32_t taille = uint32_t(abime.size() - (c.position + 4) + 1);
            for (int i = 0; i < 4; ++i) abime[c.position + i] = char(taille >> (8 * i));
        } else {
            abime.replace(c.position, c.octets.size(), c.octets);
        }
        ASSERT_TRUE(EcrireFichier(Nom(), abime));
        TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
        try {
            b.Charger();
            ADD_FAILURE() << "read";
        } catch (const EExceptionLectureStream &e) {
            EXPECT_EQ(e.Message(), texte);
        }
        EXPECT_EQ(LireFichier(Nom()), abime);
    }
}

// Where the next append goes stays with the file it was read from: a failed save under
// another name puts the old file back with it, and reading another stream leaves it.
TEST_F(CommandesNet, FinDesCommandesGardeeAvecSonFichier) {
    QByteArray entier;
    {
        TBaseFichier a(Nom(), {2017, 0, 2, 10}, true);
        Modifier(a);
        entier = LireFichier(Nom());
    }
    // Cut inside the last transaction's closing mark: the transaction goes, and the next
    // append starts after the last mark read, its opening one.
    const QList<qsizetype> commandes = Commandes(entier);
    ASSERT_GE(commandes.size(), 5);
    const qsizetype derniere = commandes[commandes.size() - 4];
    const QByteArray coupe = entier.left(commandes.last() + 12);
    const QString autre = Dossier.filePath(QStringLiteral("E.tav"));
    ASSERT_TRUE(EcrireFichier(autre, entier));
    const struct {
        const char *nom;
        std::function<void(TBaseFichier &)> entre;
    } cas[] = {
        {"enregistrement sous un nom tenu",
         [&](TBaseFichier &AB) {
             const TVerrouAutreProcessus verrou(autre);
             ASSERT_TRUE(verrou.Tenu());
             EXPECT_THROW(AB.Net->EnregistrerSous(autre), Exception);
             EXPECT_EQ(AB.Fichier->GetNomFichier(), Nom());
         }},
        {"lecture d'un autre flux",
         [&](TBaseFichier &AB) {
             TBytesStream flux(entier);
             TPtr<IErreur> e;
             AB.Net->AjouterEtat(EtatNetBaseLecture);
             AB.Fichier->LireDepuisFlux(e, &flux, nullptr);
             AB.Net->RetirerEtat(EtatNetBaseLecture);
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(EcrireFichier(Nom(), coupe));
        {
            TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
            ASSERT_NE(b.Charger(), QString());
            EXPECT_EQ(b.Fichier->FinCommandesLues(), derniere);
            c.entre(b);
            EXPECT_EQ(b.Fichier->FinCommandesLues(), derniere);
            b.Net->SetJournalCommandes(true);
            RenommerClasse(*b.Base, 2, QStringLiteral("Après"));
        }
        TBaseFichier r(Nom(), {2017, 0, 2, 10}, true);
        EXPECT_EQ(r.Charger(), QString());
        EXPECT_TRUE(ContenuBase(*r.Base).contains(QStringLiteral("C 2 Après")));
    }
}

namespace {

// An alias on file that stands for the deletion of an article.
class TAliasSuppressionEssai : public TObjetSerialisable, public IAliasCommande {
    TAV_INTERFACES(TAliasSuppressionEssai, TObjetSerialisable, IAliasCommande)
    TAV_CLASSE_SERIALISABLE(TAliasSuppressionEssai, TObjetSerialisable)
public:
    explicit TAliasSuppressionEssai(bool AAutoLiberer = true) : TObjetSerialisable(AAutoLiberer) {}
    QString Tag;
    uint32_t Ident = 0;
    TPtr<IInterface> ResoudreCommande() override {
        return TPtr<IInterface>(
            Creer<TCommandeSuppressionArticleNet>(Tag, Ident, QByteArray())->CommeInterface());
    }
    void Serialiser(IFormatter *AFormateur, TClass) override {
        AFormateur->WriteString(Tag);
        AFormateur->WriteCardinal(Ident);
    }
    void Deserialiser(IFormatter *AFormateur, TClass) override {
        Tag = AFormateur->ReadString();
        Ident = AFormateur->ReadCardinal();
    }
};

// A command written as its alias.
class TCommandeAvecAliasEssai : public TCommandeNet, public IAvecAliasCommande {
    TAV_INTERFACES(TCommandeAvecAliasEssai, TCommandeNet, IAvecAliasCommande)
public:
    TCommandeAvecAliasEssai(const QString &ATag, uint32_t AIdent) : FTag(ATag), FIdent(AIdent) {}
    TPtr<IInterface> GetAliasCommande() override {
        const auto a = Creer<TAliasSuppressionEssai>();
        a->Tag = FTag;
        a->Ident = FIdent;
        return TPtr<IInterface>(a->CommeInterface());
    }

private:
    QString FTag;
    uint32_t FIdent;
};

} // namespace

// Commands through their aliases; a command its table refuses is that command's error, and
// the reading goes on.
TEST_F(CommandesNet, Alias) {
    TAliasSuppressionEssai::DeclarerMetaInfoClasse();
    TBaseFichier a(Nom(), {2017, 0, 2, 10}, true);
    RemplirBase(*a.Base, 8);
    ASSERT_EQ(a.Enregistrer(), QString());
    const auto element = [&](const char *ATag, uint32_t AIdent) {
        return a.Net->ElementCommande(
            Creer<TCommandeAvecAliasEssai>(QString::fromLatin1(ATag), AIdent)->CommeInterface());
    };
    const QByteArray classe = element("CLASSE", 2);
    EXPECT_TRUE(classe.contains("TALIASSUPPRESSIONESSAI"));
    const uint32_t drapeaux = 1u << DrapeauCommandeAEcrire;
    a.Net->EcrireJournal({{classe, drapeaux}, {element("PUBLICATION", 2), drapeaux}}, true);
    a.Fichier->Fermer();
    TBaseFichier b(Nom(), {2017, 0, 2, 10}, true);
    EXPECT_EQ(b.Charger(), QStringLiteral("TNetFichier.Lire : Erreur de lecture %1\r\n"
                                          "Tentative de suppression d'un article référencé")
                               .arg(Nom()));
    EXPECT_NE(b.Base->XiClasse->NumeroDeIdent(2), 0u);
    EXPECT_EQ(b.Base->XiPublication->NumeroDeIdent(2), 0u);
    EXPECT_NE(b.Base->XiPublication->NumeroDeIdent(1), 0u);
}
