/*
 * Exercises the stored form of pupil memos between test bases. One test fills a base and expects
 * the round-trip check to return an empty text; the other hands a version 27 base rows in the
 * older layout and looks at both the error text and the memo that results. Memos refer to their
 * pupil by identifier, and pupils do not come from the file, so each test makes the pupil in the
 * target base itself.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetMemoEleve.h"

#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/MemoEleve.h"

#include <gtest/gtest.h>

namespace {

const QString KTagMemoEleve = QStringLiteral("MEMOELEVE");

// The pupils have no stored form yet: made alike in both bases.
uint32_t EleveMemo(TBaseEcoleEssai &ABase) { return ABase.CreerEleve(QStringLiteral("Memo")); }

// Goes from the file's identifier to the base's own row number, then to the row; callers test the
// result for null before using it.
const TypeMemoEleve *MemoDIdent(const TBasesEcole &ABases, uint32_t AIdent) {
    return ABases.Base->XiMemoEleve->Get(ABases.Base->XiMemoEleve->NumeroDeIdent(AIdent));
}

} // namespace

TEST(NetMemoEleve, AllerRetour) {
    TBasesEcole b;
    const uint32_t eleve = EleveMemo(*b.Base);
    TypeMemoEleve m;
    b.Base->XiMemoEleve->ValeursParDefautDe(m);
    m.Date = 45001.5;
    m.NumeroEleve = eleve;
    m.Texte = QStringLiteral("Très investi 😀");
    m.GenreIndividu = GIA_Professeur;
    m.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    m.Publications = TypesPublication{tp_Enseignant, tp_Eleve};
    m.Categorie = CME_Valorisation;
    b.Base->XiMemoEleve->Creer(m);
    // The second memo reuses m, so date, pupil, text and publications stay as they were; only the
    // author and the category differ.
    m.GenreIndividu = GIA_Administratif;
    m.NumeroIndividu = 0;
    m.Categorie = CME_DirIzirorar;
    b.Base->XiMemoEleve->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      EleveMemo(*ACible.Base);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 2017: the teachers' publication added or removed, the category school life; a
// guardian author is refused with the genre error, a memo of no pupil reported; both kept.
TEST(NetMemoEleve, Avant2017) {
    // A null erreur means the read must report nothing; otherwise the text only has to appear
    // somewhere in the report.
    const struct {
        const char *nom;
        bool publication;
        TypeGenreIndividuAuteur genre;
        bool eleve;
        const char *erreur;
    } cas[] = {
        {"publiée", true, GIA_Administratif, true, nullptr},
        {"non publiée", false, GIA_Personnel, true, nullptr},
        {"auteur responsable", true, GIA_Responsable, true,
         "Article IndividuAuteur inexistant pour le genre"},
        {"sans élève", false, GIA_Administratif, false, "TXiEleve - IDENT = 0"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TBasesEcole cible(false, {27, 0, 0, 0});
        // Rows in a file hold identifiers, not row numbers, so the new pupil's number is converted
        // before it goes into the row.
        const uint32_t eleve = cible.Base->XiEleve->IdentDeNumero(EleveMemo(*cible.Base));
        const QString erreurs = cible.Lire(FichierAncien<TypeNetMemoEleveAvant2017>(
            KTagMemoEleve,
            {{1, 45000, c.eleve ? eleve : 0, QStringLiteral("Note"), c.genre, 0, c.publication}}));
        if (c.erreur)
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
        else
            EXPECT_EQ(erreurs.toStdString(), "");
        const TypeMemoEleve *m = MemoDIdent(cible, 1);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Publications.Contient(tp_Enseignant), c.publication);
        EXPECT_EQ(m->Categorie, CME_DirIzirorar);
        // Each row is written with 0 after the author's genre, so no case may end with an author
        // number, the refused guardian included.
        EXPECT_EQ(m->NumeroIndividu, 0u);
    }
}
