/*
 * Exercises the stored form of summonses and of the events attached to them. RemplirConvocation
 * builds a linked set (pupil, observation, summons, event) used both for the round trip and as a
 * valid file in which one table is then replaced. The other tests feed in rows whose kind or
 * identifier leads nowhere, and check that the row is kept, the reference becomes 0 and the
 * expected message is reported.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetConvocationDirIzirorar.h"
#include "stored/viescolaire/NetConvocationDirIzirorarEvenement.h"

#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/ConvocationDirIzirorar.h"
#include "school/viescolaire/ConvocationDirIzirorarEvenement.h"
#include "school/viescolaire/Observation.h"
#include "school/viescolaire/ObservationIndividuEleve.h"

#include <gtest/gtest.h>

namespace {

// Shared by source and target bases, so that both hold the same pupil and a stored pupil
// identifier can be resolved on reading.
uint32_t EleveConvoque(TBaseEcoleEssai &ABase) {
    return ABase.CreerEleve(QStringLiteral("Martin"));
}

// A summons of a teacher, with one observation behind it.
void RemplirConvocation(TBasesEcole &AB) {
    // Rows are created from the referenced to the referring, since each Creer returns the number
    // that the next row needs: pupil, observation, summons, then event.
    const uint32_t eleve = EleveConvoque(*AB.Base);
    TypeObservationIndividuEleve o = AB.Base->XiObservationIndividuEleve->Defaut();
    o.NumeroObservation = AB.Base->XiObservation->NumeroEncouragement();
    o.NumeroEleve = eleve;
    o.GenreIndividu = GIA_Professeur;
    o.NumeroIndividu = AB.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    const uint32_t observation = AB.Base->XiObservationIndividuEleve->Creer(o);
    TypeConvocationDirIzirorar c = AB.Base->XiConvocationDirIzirorar->Defaut();
    c.NumeroEleve = eleve;
    c.GenreIndividu = GIA_Professeur;
    c.NumeroIndividu = AB.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    // The fraction 0.375 has an exact binary form, so the date can be compared for equality after
    // the trip.
    c.DTConvocation = 45000.375;
    c.Commentaire = QStringLiteral("Bureau 2 😀");
    c.EstReglee = true;
    const uint32_t convocation = AB.Base->XiConvocationDirIzirorar->Creer(c);
    // The kind CVS_Observation says which table the last number belongs to; the number alone would
    // be ambiguous.
    AB.Base->XiConvocationDirIzirorarEvenement->Creer(
        TypeConvocationDirIzirorarEvenement{0, convocation, CVS_Observation, observation});
}

} // namespace

TEST(NetConvocationDirIzirorar, AllerRetour) {
    TBasesEcole b;
    RemplirConvocation(b);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The pupil is created by the same helper as in the source,
                                      // before RetirerEleves runs on the target.
                                      EleveConvoque(*ACible.Base);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// The administration summons as nobody whatever the identifier; a kind past the enumeration
// names nobody and is reported; a teacher no longer found is reported and named nobody, the
// summons kept.
TEST(NetConvocationDirIzirorar, Individu) {
    const struct {
        uint8_t genre;
        uint32_t ident;
        const char *erreur;
    } cas[] = {{GIA_Administratif, 7, ""},
               {12, 1, "Article IndividuAuteur inexistant pour le genre"},
               {GIA_Professeur, 999, "Article inexistant TXiProfesseur - IDENT = 999"}};
    for (const auto &c : cas) {
        TBasesEcole cible;
        const uint32_t eleve = EleveConvoque(*cible.Base);
        TypeNetConvocationDirIzirorar r{};
        r.Ident = 1;
        r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(eleve);
        // The kind is cast from a raw byte so that a row can carry a value such as 12, which is no
        // enumerator.
        r.GenreIndividu = TypeGenreIndividuAuteur(c.genre);
        r.IdentIndividu = c.ident;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetConvocationDirIzirorar>(
            QStringLiteral("CONVOCATIONDIRIZIRORAR"), {r}));
        EXPECT_EQ(erreurs.contains(QString::fromUtf8(c.erreur)), true) << erreurs.toStdString();
        // An empty pattern is contained in any text, so a case with no expected message needs the
        // whole report compared as well.
        if (!*c.erreur) {
            EXPECT_EQ(erreurs.toStdString(), "");
        }
        const TCardinalDynArray n = cible.Base->XiConvocationDirIzirorar->TousLesNumeros();
        ASSERT_EQ(n.size(), 1) << erreurs.toStdString();
        const TypeConvocationDirIzirorar *lue =
            cible.Base->XiConvocationDirIzirorar->GetArticleExistant(n.first());
        // The author is 0 in the three cases, for different reasons, while the pupil must still be
        // resolved: a bad author must not cost the summons its other reference.
        EXPECT_EQ(lue->NumeroIndividu, 0u);
        EXPECT_EQ(lue->NumeroEleve, eleve);
    }
}

// A behaviour matter, or a kind past the last, names no event and is reported; the row stays.
TEST(NetConvocationDirIzirorarEvenement, GenreSansTable) {
    for (const uint8_t genre : {uint8_t(CVS_Comportement), uint8_t(7)}) {
        TBasesEcole source;
        RemplirConvocation(source);
        // A complete file is written first, so that the summons named by the event really exists
        // on reading and the kind is the only thing wrong.
        QByteArray section = source.Ecrire();
        TypeNetConvocationDirIzirorarEvenement e{};
        e.Ident = 1;
        e.IdentConvocationVS = source.Base->XiConvocationDirIzirorar->IdentDeNumero(
            source.Base->XiConvocationDirIzirorar->TousLesNumeros().first());
        e.GenreConvocationVS = TypeGenreConvocationDirIzirorar(genre);
        // The identifier is not 0, so the 0 read back comes from the kind and not from an empty
        // reference.
        e.IdentGenreVS = 1;
        // FichierAncien wraps the single row in a file, TableDeSection takes the table out of it,
        // and RemplacerTable puts it in place of the one the source wrote.
        section = RemplacerTable(
            section, QStringLiteral("CONVOCATIONDIRIZIRORAREVENEMENT"),
            TableDeSection(FichierAncien<TypeNetConvocationDirIzirorarEvenement>(
                               QStringLiteral("CONVOCATIONDIRIZIRORAREVENEMENT"), {e}),
                           QStringLiteral("CONVOCATIONDIRIZIRORAREVENEMENT")));
        TBasesEcole cible(false);
        EleveConvoque(*cible.Base);
        const QString erreurs = cible.Lire(section);
        EXPECT_TRUE(erreurs.contains(
            QStringLiteral("Article ConvocationDirIzirorar inexistant pour le genre")))
            << erreurs.toStdString();
        const TCardinalDynArray n = cible.Base->XiConvocationDirIzirorarEvenement->TousLesNumeros();
        ASSERT_EQ(n.size(), 1);
        const TypeConvocationDirIzirorarEvenement *lu =
            cible.Base->XiConvocationDirIzirorarEvenement->GetArticleExistant(n.first());
        // Only the reference that depends on the kind is lost; the link to the summons does not
        // depend on it and must stay.
        EXPECT_EQ(lu->NumeroGenreVS, 0u);
        EXPECT_NE(lu->NumeroConvocationVS, 0u);
    }
}
