/*
 * Checks references whose target table depends on a genre stored beside them, for incident
 * protagonists, observation individuals and group components. Each test builds a single row, reads
 * it into a fresh base, counts the genre errors and looks at the number obtained. A refused
 * reference becomes 0 but its row is still kept, so the tests fetch the row even when an error is
 * expected.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetRelationGroupeComposante.h"
#include "stored/viescolaire/NetRelationIncidentProtagoniste.h"
#include "stored/viescolaire/NetRelationObservationIndividu.h"

#include "school/classes/Eleve.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/viescolaire/RelationIncidentProtagoniste.h"
#include "school/viescolaire/RelationObservationIndividu.h"

#include <gtest/gtest.h>

namespace {

// Gives the record only when the table holds exactly one. With none or several it returns null, so
// the callers' ASSERT_NE also checks that the reading neither lost nor added a row.
template <class T> const T *SeulDe(TXiClientServeur<T> *ATable) {
    const TCardinalDynArray n = ATable->TousLesNumeros();
    return n.size() == 1 ? ATable->GetArticleExistant(n.first()) : nullptr;
}

const QString KAuteur = QStringLiteral("Article IndividuAuteur inexistant pour le genre");

} // namespace

// Below 26 the protagonist had a genre of its own, mapped value by value (any other ordinal is
// the administration, which no protagonist may be); the current layout allows staff, teachers
// and pupils only, 0 accepted.
TEST(NetRelationIncidentProtagoniste, Genres) {
    struct Cas {
        const char *nom;
        bool ancien;
        // Its meaning depends on ancien: an ordinal of the former genre when true, a
        // TypeGenreIndividuAuteur value when false.
        uint8_t genre; // as stored
        bool identNul;
        TypeGenreIndividuAuteur lu;
        bool erreur;
    };
    // Before 26, 0 gives a pupil, 1 a teacher, and 7, which has no meaning of its own, the
    // administration with an error. The inspector has identifier 0 and is refused all the same:
    // the genre is checked even when nobody is named.
    for (const Cas &cas : {Cas{"élève avant 26", true, 0, false, GIA_Eleve, false},
                           Cas{"professeur avant 26", true, 1, true, GIA_Professeur, false},
                           Cas{"inconnu avant 26", true, 7, false, GIA_Administratif, true},
                           Cas{"inspecteur", false, GIA_Inspecteur, true, GIA_Inspecteur, true},
                           Cas{"élève", false, GIA_Eleve, false, GIA_Eleve, false}}) {
        SCOPED_TRACE(cas.nom);
        // The version given to the base must agree with the record type chosen below, since it
        // decides which layout the reader expects.
        TBasesEcole cible(false,
                          cas.ancien ? TypeVersion{25, 4, 0, 0} : TNetBase::VersionProgramme());
        // The pupil is made in the target before the reading, because the file holds nothing but
        // the protagonist table and the identifier must be found there.
        const uint32_t eleve = cible.Base->CreerEleve(QStringLiteral("Petit"));
        const uint32_t ident = cas.identNul ? 0 : cible.Base->XiEleve->IdentDeNumero(eleve);
        const QString tag = QStringLiteral("RELATIONINCIDENTPROTAGONISTE");
        QString erreurs;
        if (cas.ancien) {
            TypeNetRelationIncidentProtagonisteAvant26_0_0 r{};
            r.Ident = 1;
            r.GenreProtagonisteIncident = cas.genre;
            r.IdentProtagonisteIncident = ident;
            r.Statut = GSP_Victime;
            r.PublicationWeb = true;
            erreurs =
                cible.Lire(FichierAncien<TypeNetRelationIncidentProtagonisteAvant26_0_0>(tag, {r}));
        } else {
            TypeNetRelationIncidentProtagoniste r{};
            r.Ident = 1;
            r.GenreProtagonisteIncident = TypeGenreIndividuAuteur(cas.genre);
            r.IdentProtagonisteIncident = ident;
            r.Statut = GSP_Victime;
            r.PublicationWeb = true;
            erreurs = cible.Lire(FichierAncien<TypeNetRelationIncidentProtagoniste>(tag, {r}));
        }
        EXPECT_EQ(erreurs.count(KAuteur), cas.erreur ? 1 : 0) << erreurs.toStdString();
        const TypeRelationIncidentProtagoniste *lu =
            SeulDe(cible.Base->XiRelationIncidentProtagoniste);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->GenreProtagonisteIncident, cas.lu);
        // The unknown genre 7 carries the identifier of an existing pupil and must still give 0:
        // an identifier counts only within the table its genre selects.
        EXPECT_EQ(lu->NumeroProtagonisteIncident,
                  cas.lu == GIA_Eleve && !cas.identNul ? eleve : 0u);
        EXPECT_EQ(lu->NumeroDossier, 0u);
        // The state and the publication flag must survive a refused reference, so the error
        // affects the link and not the rest of the row.
        EXPECT_EQ(lu->Statut, GSP_Victime);
        EXPECT_TRUE(lu->PublicationWeb);
    }
}

// The individual of an observation: the administration reads 0 without error whatever the
// identifier; a pupil is refused with the genre error.
TEST(NetRelationObservationIndividu, GenreFixe) {
    for (const TypeGenreIndividuAuteur genre : {GIA_Administratif, GIA_Eleve}) {
        SCOPED_TRACE(int(genre));
        TBasesEcole cible(false);
        TypeNetRelationObservationIndividu r{};
        r.Ident = 1;
        r.GenreIndividu = genre;
        // An arbitrary identifier: neither genre may lead to a search for it, which the check on
        // "IDENT = 77" below confirms.
        r.IdentIndividu = 77;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetRelationObservationIndividu>(
            QStringLiteral("RELATIONOBSERVATIONINDIVIDU"), {r}));
        EXPECT_EQ(erreurs.count(KAuteur), genre == GIA_Eleve ? 1 : 0) << erreurs.toStdString();
        EXPECT_FALSE(erreurs.contains(QStringLiteral("IDENT = 77"))) << erreurs.toStdString();
        const TypeRelationObservationIndividu *lu =
            SeulDe(cible.Base->XiRelationObservationIndividu);
        ASSERT_NE(lu, nullptr);
        // Both genres end with 0, so the error count above is the only thing here that tells the
        // accepted case from the refused one.
        EXPECT_EQ(lu->NumeroIndividu, 0u);
    }
}

// A group is made of classes and class parts only: a group as component is the genre error.
TEST(NetRelationGroupeComposante, Genres) {
    for (const bool classe : {true, false}) {
        TBasesEcole b;
        const uint32_t n = b.Base->CreerClasse(QStringLiteral("5B"));
        const QString tag = QStringLiteral("RELATIONGROUPECOMPOSANTE");
        TypeNetRelationGroupeComposante r{};
        r.Ident = 1;
        // The identifier is a class's in both passes; the genre alone changes, so the error cannot
        // come from a missing class.
        r.GenreComposante = classe ? TypeGenreRessource::Classe : TypeGenreRessource::Groupe;
        r.IdentComposante = b.Base->XiClasse->IdentDeNumero(n);
        TBasesEcole cible(false);
        // Starts from the full file written by b, which brings the class into the target, and
        // swaps in just the table holding the handmade row. A file with that table alone would
        // leave the class reference without its target.
        const QString erreurs = cible.Lire(RemplacerTable(
            b.Ecrire(), tag,
            TableDeSection(FichierAncien<TypeNetRelationGroupeComposante>(tag, {r}), tag)));
        EXPECT_EQ(erreurs.count(QStringLiteral("Article Ressource inexistant pour le genre")),
                  classe ? 0 : 1)
            << erreurs.toStdString();
        const TypeRelationGroupeComposante *lu = SeulDe(cible.Base->XiRelationGroupeComposante);
        ASSERT_NE(lu, nullptr);
        // The number is looked up again in the target, because n belongs to b and the identifier
        // is what the file carries across.
        EXPECT_EQ(lu->NumeroComposante,
                  classe ? cible.Base->XiClasse->NumeroDeIdent(r.IdentComposante) : 0u);
    }
}
