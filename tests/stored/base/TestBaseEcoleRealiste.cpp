#include "stored/base/BaseEcoleRealiste.h"
#include "stored/base/InstanciationNetTables.h"
#include "stored/base/NetBaseVuzEssai.h"

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/etablissement/FichierExterne.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/suivi/VisiteMedicale.h"

#include "school/stages/Devise.h"

#include "data/fichier/OutilsFichier.h"
#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <csignal>

namespace {

constexpr int32_t KElevesRealistes = 40;

qsizetype PremierEcart(const QByteArray &A, const QByteArray &B) {
    const qsizetype n = std::min(A.size(), B.size());
    for (qsizetype i = 0; i < n; ++i)
        if (A[i] != B[i]) return i;
    return A.size() == B.size() ? -1 : n;
}

// A base read from ANom into a new bare base, with the rows of tables not stored yet.
std::unique_ptr<TBaseVuzEssai> BaseRealisteLue(const QString &ANom, QString &AErreurs) {
    auto b = std::make_unique<TBaseVuzEssai>(false);
    AppuisBaseEcoleRealiste(*b->Base, KElevesRealistes);
    // The teachers' constraints and the external files are stored: those the supports made
    // come from the file.
    b->Base->XiContraintesProfesseur->Vider();
    b->Base->XiFichierExterne->Vider();
    AErreurs = b->Lire(ANom);
    return b;
}

QStringList TemporairesDe(const QString &ADossier) {
    return QDir(ADossier).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
}

} // namespace

// The whole base saved through the container and read back through the base's own reading
// compares equal, table by table, field by field, and block by block; saved again from the
// base read, it gives the same bytes; the medical visits are nowhere in clear.
TEST(BaseEcoleRealiste, AllerRetourEtOctetsIdentiques) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("Réaliste.tav"));
    TBaseVuzEssai a;
    BaseEcoleRealiste(*a.Base, AppuisBaseEcoleRealiste(*a.Base, KElevesRealistes),
                      KElevesRealistes);
    CompleterTablesVides(*a.Net);
    ASSERT_EQ(a.Base->XiVisiteMedicale->NombreArticles(), 2);
    ASSERT_EQ(TexteErreur(a.Net->EnregistrerSous(nom)), QString());
    a.Fichier->Fermer();
    const QByteArray premier = LireFichier(nom);
    ASSERT_FALSE(premier.isEmpty());
    EXPECT_FALSE(premier.contains(KCommentaireMedicalRealiste.toUtf8()));

    QString erreurs;
    const std::unique_ptr<TBaseVuzEssai> lue = BaseRealisteLue(nom, erreurs);
    TBaseVuzEssai &b = *lue;
    EXPECT_EQ(erreurs.toStdString(), "");
    EXPECT_EQ(DifferenceBases(a, b).toStdString(), "");
    EXPECT_EQ(b.Base->XiCours->NombreArticles(), a.Base->XiCours->NombreArticles());
    EXPECT_EQ(b.Base->XiRelationCoursRessource->NombreArticles(),
              a.Base->XiRelationCoursRessource->NombreArticles());
    EXPECT_TRUE(b.Net->NetDonneesPerdues().isEmpty());

    ASSERT_EQ(TexteErreur(b.Net->Enregistrer()), QString());
    b.Fichier->Fermer();
    const QByteArray second = LireFichier(nom);
    EXPECT_EQ(second.size(), premier.size());
    EXPECT_EQ(PremierEcart(premier, second), -1);
}

// A child saving the base in a loop, one row's label changed at each save, is killed at
// instants spread over the save: the file then reads back, field by field, as one of the two
// contents, whether the kill fell while the tables were written (no temporary file yet) or
// while the image was delivered; the next save leaves no temporary file.
TEST(BaseEcoleRealiste, SauvegardeTuee) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("Réaliste.tav"));
    TBaseVuzEssai a;
    BaseEcoleRealiste(*a.Base, AppuisBaseEcoleRealiste(*a.Base, KElevesRealistes),
                      KElevesRealistes);
    CompleterTablesVides(*a.Net);
    ASSERT_EQ(TexteErreur(a.Net->EnregistrerSous(nom)), QString());
    a.Fichier->Fermer();
    const uint32_t yen = a.Base->XiDevise->NumeroDeCode(QStringLiteral("JPY"));
    ASSERT_NE(yen, 0u);
    const QString libelles[2] = {a.Base->XiDevise->GetArticleExistant(yen)->Libelle,
                                 QStringLiteral("Yen japonais")};
    const auto nommer = [](TBaseVuzEssai &AB, uint32_t ADevise, const QString &ALibelle) {
        TypeDevise d = *AB.Base->XiDevise->GetArticleExistant(ADevise);
        d.Libelle = ALibelle;
        AB.Base->XiDevise->Modifier(ADevise, d);
    };

    int pendantEcriture = 0, pendantLivraison = 0;
    for (int essai = 0; essai < 10; ++essai) {
        int pret[2];
        ASSERT_EQ(::pipe(pret), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The child never returns into the test: whatever it meets, it ends here.
            try {
                ::close(pret[0]);
                QString e;
                const std::unique_ptr<TBaseVuzEssai> c = BaseRealisteLue(nom, e);
                const uint32_t devise = c->Base->XiDevise->NumeroDeCode(QStringLiteral("JPY"));
                (void)!::write(pret[1], "x", 1);
                for (int i = 1;; i ^= 1) {
                    nommer(*c, devise, libelles[i]);
                    c->Net->Enregistrer();
                }
            } catch (...) {}
            ::_exit(1);
        }
        ::close(pret[1]);
        char x;
        ASSERT_EQ(::read(pret[0], &x, 1), 1);
        ::close(pret[0]);
        ::usleep(useconds_t(20000 + (essai * 7919) % 150000));
        ::kill(pid, SIGSTOP);
        ::waitpid(pid, nullptr, WUNTRACED);
        (TemporairesDe(dossier.path()).isEmpty() ? pendantEcriture : pendantLivraison) += 1;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        QString erreurs;
        const std::unique_ptr<TBaseVuzEssai> lue = BaseRealisteLue(nom, erreurs);
        EXPECT_EQ(erreurs.toStdString(), "") << essai;
        const QString libelle = lue->Base->XiDevise->GetArticleExistant(yen)->Libelle;
        nommer(a, yen, libelle);
        EXPECT_TRUE(libelle == libelles[0] || libelle == libelles[1]) << libelle.toStdString();
        EXPECT_EQ(DifferenceBases(a, *lue).toStdString(), "") << essai;
    }
    EXPECT_GT(pendantEcriture, 0);
    RecordProperty("pendantEcriture", pendantEcriture);
    RecordProperty("pendantLivraison", pendantLivraison);

    QString erreurs;
    const std::unique_ptr<TBaseVuzEssai> lue = BaseRealisteLue(nom, erreurs);
    ASSERT_EQ(TexteErreur(lue->Net->Enregistrer()), QString());
    EXPECT_EQ(TemporairesDe(dossier.path()), QStringList());
}

// Every stored table of the program's version holds a row of the realistic base.
TEST(BaseEcoleRealiste, TablesRemplies) {
    TBaseVuzEssai a;
    BaseEcoleRealiste(*a.Base, AppuisBaseEcoleRealiste(*a.Base, KElevesRealistes),
                      KElevesRealistes);
    CompleterTablesVides(*a.Net);
    const QStringList noms = NomsNetTablesEcole();
    for (const QString &nom : NomsNetTablesEcoleReelles()) {
        if (const TNetXi *t = a.Net->NetTables().value(noms.indexOf(nom))) {
            EXPECT_GT(t->NombreArticles(), 0u) << nom.toStdString();
        }
    }
}
