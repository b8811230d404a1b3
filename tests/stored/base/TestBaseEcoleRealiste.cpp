#include "stored/base/BaseEcoleRealiste.h"
#include "stored/base/NetBaseVuzEssai.h"

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/suivi/VisiteMedicale.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int32_t KElevesRealistes = 40;

QByteArray OctetsFichier(const QString &ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qsizetype PremierEcart(const QByteArray &A, const QByteArray &B) {
    const qsizetype n = std::min(A.size(), B.size());
    for (qsizetype i = 0; i < n; ++i)
        if (A[i] != B[i]) return i;
    return A.size() == B.size() ? -1 : n;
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
    ASSERT_EQ(a.Base->XiVisiteMedicale->NombreArticles(), 2);
    ASSERT_EQ(TexteErreur(a.Net->EnregistrerSous(nom)), QString());
    a.Fichier->Fermer();
    const QByteArray premier = OctetsFichier(nom);
    ASSERT_FALSE(premier.isEmpty());
    EXPECT_FALSE(premier.contains(KCommentaireMedicalRealiste.toUtf8()));

    TBaseVuzEssai b(false);
    AppuisBaseEcoleRealiste(*b.Base, KElevesRealistes);
    // The teachers' constraints are stored: those the supports made come from the file.
    b.Base->XiContraintesProfesseur->Vider();
    EXPECT_EQ(b.Lire(nom).toStdString(), "");
    EXPECT_EQ(DifferenceBases(a, b).toStdString(), "");
    EXPECT_EQ(b.Base->XiCours->NombreArticles(), a.Base->XiCours->NombreArticles());
    EXPECT_EQ(b.Base->XiRelationCoursRessource->NombreArticles(),
              a.Base->XiRelationCoursRessource->NombreArticles());
    EXPECT_TRUE(b.Net->NetDonneesPerdues().isEmpty());

    ASSERT_EQ(TexteErreur(b.Net->Enregistrer()), QString());
    b.Fichier->Fermer();
    const QByteArray second = OctetsFichier(nom);
    EXPECT_EQ(second.size(), premier.size());
    EXPECT_EQ(PremierEcart(premier, second), -1);
}
