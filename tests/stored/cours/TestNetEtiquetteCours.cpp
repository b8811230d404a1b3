#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetEtiquetteCours.h"

#include "school/cours/EtiquetteCours.h"

#include <gtest/gtest.h>

namespace {

TypeEtiquetteCours EtiquetteUtilisateur(const QString &ARaison) {
    TypeEtiquetteCours e{};
    e.OrigineCreation = OCEC_Utilisateur;
    e.Raison = ARaison;
    e.Code = QStringLiteral("SO");
    for (int g = 0; g < NombreGenresRessource; ++g)
        e.Libelles[g] = QStringLiteral("Sortie %1 😀").arg(g);
    return e;
}

} // namespace

// The origin is its 32-bit value, then the texts of the eleven genres.
TEST(NetEtiquetteCours, OctetsDeLEnregistrement) {
    TypeNetEtiquetteCours e{};
    e.Ident = 3;
    e.OrigineCreation = OCEC_Pre_Annule;
    e.Raison = QStringLiteral("R");
    e.Code = QStringLiteral("CA");
    e.Libelles[int(TypeGenreRessource::Materiel)] = QStringLiteral("M");
    QByteArray attendu = OctetsU32(3) + OctetsU32(OCEC_Pre_Annule) +
                         OctetsChaine(QStringLiteral("R")) + OctetsChaine(QStringLiteral("CA"));
    for (int g = 0; g + 1 < NombreGenresRessource; ++g) attendu += OctetsChaine(QString());
    attendu += OctetsChaine(QStringLiteral("M"));
    EXPECT_EQ(OctetsEnregistrement(e).toHex().toStdString(), attendu.toHex().toStdString());
}

// A user's label with every text beside the twenty predefined ones.
TEST(NetEtiquetteCours, AllerRetour) {
    TBasesEcole b;
    b.Base->XiEtiquetteCours->Creer(EtiquetteUtilisateur(QStringLiteral("Sortie pédagogique")));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 the five stored texts are those of the teacher to the room; the origin is the low
// byte of its stored value.
TEST(NetEtiquetteCours, FormeAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    EXPECT_EQ(cible.Net->Table(QStringLiteral("ETIQUETTECOURS"))->ClassName(),
              QStringLiteral("TNetEtiquetteCoursAvant26"));
    TypeNetEtiquetteCoursAvant26 e{};
    e.Ident = 9;
    e.OrigineCreation = 0x100 | OCEC_Pre_Deplace;
    e.Raison = QStringLiteral("Déplacement de séance");
    e.Code = QStringLiteral("DP");
    for (int g = 0; g < NombreLibellesEtiquetteAvant26; ++g)
        e.Libelles[g] = QStringLiteral("Texte %1").arg(g);
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetEtiquetteCoursAvant26>(
                      QStringLiteral("ETIQUETTECOURS"), {e}))
                  .toStdString(),
              "");
    const uint32_t n = cible.Base->XiEtiquetteCours->NumeroDeIdent(9);
    ASSERT_NE(n, 0u);
    const TypeEtiquetteCours &lu = *cible.Base->XiEtiquetteCours->GetArticleExistant(n);
    EXPECT_EQ(lu.OrigineCreation, OCEC_Pre_Deplace);
    for (int g = 0; g < NombreGenresRessource; ++g)
        EXPECT_EQ(lu.Libelles[g], g < NombreLibellesEtiquetteAvant26
                                      ? QStringLiteral("Texte %1").arg(g)
                                      : QString())
            << g;
    // Read as the predefined one: no second label of that origin.
    EXPECT_EQ(cible.Base->XiEtiquetteCours->NumeroDeOrigine(OCEC_Pre_Deplace), n);
    TBasesEcole courante(false, {26});
    EXPECT_EQ(courante.Net->Table(QStringLiteral("ETIQUETTECOURS"))->ClassName(),
              QStringLiteral("TNetEtiquetteCours"));
}

// The twenty labels of a new base; a changed reason given back; a user's label of a
// predefined reason standing for it; nothing with the check-only flag; nothing more the
// second time.
TEST(NetEtiquetteCours, EtiquettesPredefinies) {
    TBasesEcole b(false);
    TXiEtiquetteCours &t = *b.Base->XiEtiquetteCours;
    TypeEtiquetteCours annule = EtiquetteUtilisateur(QStringLiteral("Annulé par erreur"));
    annule.OrigineCreation = OCEC_Pre_Annule;
    const uint32_t nAnnule = t.Creer(annule);
    const uint32_t remplacement = t.Creer(EtiquetteUtilisateur(QStringLiteral("Remplacement")));

    b.Base->TraiterArticlesInitiaux(TXiEtiquetteCours::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 2);
    EXPECT_EQ(t.GetRaison(nAnnule), QStringLiteral("Annulé par erreur"));
    EXPECT_TRUE(t.EstNonSupprimable(nAnnule));
    EXPECT_TRUE(t.EstNonSupprimable(remplacement));

    b.Base->TraiterArticlesInitiaux(TXiEtiquetteCours::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 20);
    EXPECT_EQ(t.GetRaison(nAnnule), QStringLiteral("Annulation de séance"));
    EXPECT_EQ(t.NumeroDeRaison(QStringLiteral("Remplacement")), remplacement);
    EXPECT_EQ(t.GetOrigineCreation(remplacement), OCEC_Utilisateur);

    const struct {
        TypeOrigineCreationEtiquetteCours origine;
        const char *raison, *professeur, *classe, *salle, *code;
    } cas[] = {
        {OCEC_Pre_AbsProfMotifAdmn, "motif administratif", "Abs administrative", "Prof. absent",
         "Prof. absent", "AB"},
        {OCEC_Pre_AbsenceClasse, "Absence de classe", "Classe absente", "Absente", "Classe absente",
         "AB"},
        {OCEC_Pre_ATraiter, "Autres", "?", "?", "?", "?"},
        {OCEC_Pre_ChangementMatiere, "Changement de matière", "Cours maintenu", "Cours maintenu",
         "Cours maintenu", "CM"},
        {OCEC_Pre_AnnuleParSessionConseil, "Session de conseil", "Session de conseil",
         "Session de conseil", "Session de conseil", "SC"},
    };
    for (const auto &c : cas) {
        const uint32_t n = t.NumeroDeOrigine(c.origine);
        ASSERT_NE(n, 0u) << c.raison;
        const TypeEtiquetteCours &e = *t.GetArticleExistant(n);
        EXPECT_EQ(e.Raison, QString::fromUtf8(c.raison));
        EXPECT_EQ(e.Code, QString::fromUtf8(c.code));
        EXPECT_TRUE(t.EstNonSupprimable(n)) << c.raison;
        for (int g = 0; g < NombreGenresRessource; ++g) {
            const auto genre = TypeGenreRessource(g);
            const char *attendu = genre == TypeGenreRessource::Professeur ? c.professeur
                                  : genre == TypeGenreRessource::Classe   ? c.classe
                                  : genre == TypeGenreRessource::Salle    ? c.salle
                                                                          : "";
            EXPECT_EQ(e.Libelles[g], QString::fromUtf8(attendu)) << c.raison << " " << g;
        }
    }
    b.Base->TraiterArticlesInitiaux(TXiEtiquetteCours::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 20);
}
