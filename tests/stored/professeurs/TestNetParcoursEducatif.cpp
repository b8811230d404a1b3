/*
 * Checks how an educational path refers to its resource and to its author, each a genre paired
 * with an identifier that is resolved according to that genre. Valid pairs go through a round
 * trip. Pairs whose genre is not accepted are read from hand-built records, and one is also
 * written from a base, to see the error text and the 0 left in place of the reference.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/professeurs/NetParcoursEducatif.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/professeurs/ParcoursEducatif.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

TEST(NetParcoursEducatif, AllerRetour) {
    TBasesEcole b;
    const uint32_t classe = CreerClasseStockable(*b.Base, QStringLiteral("6A 😀"));
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    // The two rows differ where a default could hide a loss: the first has a fractional value, a
    // label and a teacher as author, the second a whole value, an empty label and no author.
    b.Base->XiParcoursEducatif->Creer(
        TypeParcoursEducatif{0, TypeGenreRessource::Classe, classe, GPE_ParcoursCitoyen, 45000.5,
                             QStringLiteral("Visite 😀"), GIA_Professeur, prof});
    b.Base->XiParcoursEducatif->Creer(TypeParcoursEducatif{0, TypeGenreRessource::Classe, classe,
                                                           GPE_ParcoursSante, 45001, QString(),
                                                           GIA_Administratif, 0});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A group, a class or a pupil names its resource; any other genre reads and writes 0 with the
// genre error for "Ressource". A genre of author outside the enumeration gives 0 and its error.
TEST(NetParcoursEducatif, GenresDesReferences) {
    // An empty error text means that the record must be read without any error. The first case is
    // that control; each of the others changes one genre only, so the error can be tied to it.
    const struct {
        const char *cas;
        TypeGenreRessource genreRessource;
        uint8_t genreIndividu;
        const char *erreur;
    } cas[] = {
        {"classe", TypeGenreRessource::Classe, GIA_Administratif, ""},
        {"salle", TypeGenreRessource::Salle, GIA_Administratif,
         "Article Ressource inexistant pour le genre"},
        {"auteur inconnu", TypeGenreRessource::Classe, 42,
         "Article IndividuAuteur inexistant pour le genre"},
    };
    for (const auto &c : cas) {
        TBasesEcole cible(false, TNetBase::VersionProgramme());
        const uint32_t classe = CreerClasseStockable(*cible.Base, QStringLiteral("5B"));
        TypeNetParcoursEducatif p{};
        p.Ident = 1;
        p.GenreRessourceParcours = c.genreRessource;
        // The class's identifier is used even in the room case. It exists in the target, so a
        // reader that ignored the genre would find the class instead of giving 0.
        p.IdentRessource = cible.Base->XiClasse->IdentDeNumero(classe);
        p.GenreIndividu = TypeGenreIndividuAuteur(c.genreIndividu);
        // The identifier 3 is set in each case while the author read is expected to be 0, which
        // shows that it is not passed through as a number.
        p.IdentIndividu = 3;
        const QString erreurs = cible.Lire(
            FichierAncien<TypeNetParcoursEducatif>(QStringLiteral("PARCOURSEDUCATIF"), {p}));
        if (*c.erreur) {
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur)))
                << c.cas << erreurs.toStdString();
        } else {
            EXPECT_EQ(erreurs.toStdString(), "") << c.cas;
        }
        const TCardinalDynArray n = cible.Base->XiParcoursEducatif->TousLesNumeros();
        if (n.size() != 1) continue; // a refused row is the table's rule, not the reader's
        const TypeParcoursEducatif *lu = cible.Base->XiParcoursEducatif->GetArticleExistant(n[0]);
        EXPECT_EQ(lu->NumeroRessource, c.genreRessource == TypeGenreRessource::Classe ? classe : 0u)
            << c.cas;
        EXPECT_EQ(lu->NumeroIndividu, 0u) << c.cas;
    }

    TBasesEcole b;
    const uint32_t salle = b.Base->XiSalle->NumeroSalleVide();
    // The room exists in this base, so the error expected on writing comes from its genre and not
    // from a missing row.
    b.Base->XiParcoursEducatif->Creer(TypeParcoursEducatif{0, TypeGenreRessource::Salle, salle,
                                                           GPE_ParcoursAvenir, 45000, QString(),
                                                           GIA_Administratif, 0});
    QString ecriture;
    b.Ecrire(&ecriture);
    EXPECT_TRUE(ecriture.contains(QStringLiteral("Article Ressource inexistant pour le genre")))
        << ecriture.toStdString();
}
