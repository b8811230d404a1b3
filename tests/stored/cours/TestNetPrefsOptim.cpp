/*
 * Checks the stored optimisation preferences, each tied to a resource by a genre and a number. The
 * genre decides which table the number belongs to, so reading must translate the identifier
 * through the right one. One test makes a round trip with a teacher and a class; the other reads a
 * room, whose genre is reported, and a class with no identifier.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetPrefsOptim.h"

#include "school/classes/Classe.h"
#include "school/classes/Salle.h"
#include "school/cours/PrefsOptim.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

TEST(NetPrefsOptim, AllerRetour) {
    TBasesEcole b;
    b.Base->XiPrefsOptim->Creer(TypePrefsOptim{0, TypeGenreRessource::Professeur,
                                               b.Base->XiProfesseur->NumeroProfesseurNonDesigne(),
                                               paoMatin, 2});
    // The value -1 checks that a negative number survives storage.
    b.Base->XiPrefsOptim->Creer(TypePrefsOptim{0, TypeGenreRessource::Classe,
                                               CreerClasseStockable(*b.Base, QStringLiteral("6A")),
                                               paoCondenser, -1});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A room's preference is reported and its room still translated; a class of identifier 0 is
// a broken reference.
TEST(NetPrefsOptim, GenresDeRessource) {
    const struct {
        const char *cas;
        TypeGenreRessource genre;
        bool identNul;
        const char *erreur;
    } cas[] = {
        {"salle", TypeGenreRessource::Salle, false,
         "Préférences optimisation: genre ressource pas geree"},
        {"classe sans ident", TypeGenreRessource::Classe, true, "TXiClasse"},
    };
    for (const auto &c : cas) {
        TBasesEcole cible(false);
        TypeSalle salle;
        cible.Base->XiSalle->ValeursParDefautDe(salle);
        salle.Nom = QStringLiteral("B12");
        const uint32_t s = cible.Base->XiSalle->Creer(salle);
        // The record holds a stored identifier, not a table number, hence IdentDeNumero for the
        // room. The class case puts 0 there, and its error must name TXiClasse.
        TypeNetPrefsOptim p{1, c.genre, c.identNul ? 0 : cible.Base->XiSalle->IdentDeNumero(s),
                            paoAprem, 3};
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetPrefsOptim>(QStringLiteral("PREFSOPTIM"), {p}));
        EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur)))
            << c.cas << erreurs.toStdString();
        const TCardinalDynArray n = cible.Base->XiPrefsOptim->TousLesNumeros();
        if (c.genre != TypeGenreRessource::Salle || n.size() != 1) continue;
        EXPECT_EQ(erreurs.count(QString::fromUtf8(c.erreur)), 1);
        // The report does not cancel the translation: the row still points to the room made above.
        EXPECT_EQ(cible.Base->XiPrefsOptim->GetArticleExistant(n[0])->NumeroRessource, s);
    }
}
