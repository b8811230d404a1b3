/*
 * Checks three relation tables: the resources of a course, its substitutes, and the services tied
 * to a subject. Apart from one write-and-read comparison, a test fills a stored record by hand,
 * wraps it with FichierAncien in a file holding one table, reads it into a base opened at the
 * version that uses this layout, and inspects the article obtained. Stored records name other
 * articles by identifier while articles in memory use numbers, so pupils and teachers are created
 * in the target base before their identifiers go into a record.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetRelationCoursRessource.h"
#include "stored/enseignements/NetRelationCoursSubstitut.h"
#include "stored/enseignements/NetRelationMatiereMEFGEP.h"

#include "school/classes/Eleve.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/enseignements/RelationMatiereMEFGEP.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTag = QStringLiteral("RELATIONCOURSRESSOURCE");
// Counted in the report of a reading, so it has to match the reader's message word for word.
const QString KRefus = QStringLiteral("Article Ressource inexistant pour le genre");

// A template because the layouts before and from 26 are separate types that share these field
// names; a field that only one of them has stays zero.
template <class TNet>
TNet Ressource(const TBasesEcole &AB, TypeGenreRessource AGenre, uint32_t AIdent) {
    TNet r{};
    r.Ident = 1;
    r.IdentCours = 0;
    r.GenreRessource = AGenre;
    r.IdentRessource = AIdent;
    // The alternance and the subject are predefined entries of the base itself, so their
    // identifiers can be looked up without creating anything.
    r.IdentAlternance = AB.Base->XiAlternance->IdentDeNumero(
        AB.Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide));
    r.IdentMatiere = AB.Base->XiMatiere->IdentDeNumero(AB.Base->XiMatiere->NumeroMatiereVide());
    return r;
}

// The teachers are stored, and the file read holds none: one made as read (its subject is not
// there either).
uint32_t UnProfesseur(const TBasesEcole &AB) {
    TypeProfesseur p = AB.Base->NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Ana"));
    // The identifier is set by hand before CreerArticle, so the teacher enters the table as one
    // read from a file would, with an identifier already its own.
    p.Ident = 900;
    return AB.Base->XiProfesseur->CreerArticle(&p);
}

// Null when the table holds no row or several, so a test that asserts a non-null result also
// asserts that exactly one row was read.
const TypeRelationCoursRessource *Lue(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiRelationCoursRessource->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiRelationCoursRessource->GetArticleExistant(n.first())
                         : nullptr;
}

} // namespace

// Every field, a teacher and a room reassignment by optimisation, through the current layout.
TEST(NetRelationCoursRessource, AllerRetour) {
    TBasesEcole b;
    TypeCours c;
    b.Base->XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    TypeRelationCoursRessource r{};
    r.NumeroCours = b.Base->XiCours->Creer(c);
    r.GenreRessource = TypeGenreRessource::Professeur;
    r.NumeroRessource = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    r.NomGroupe = QStringLiteral("Groupe 😀");
    // The domain is stored as a 64-bit mask: position 2 falls in its low half and 60 in its high
    // half, so losing either half would show in the comparison.
    r.DomaineRelation = TypeDomaine::FromArray({2, 60});
    r.NumeroAlternance = b.Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    r.NumeroMatiere = b.Base->XiMatiere->NumeroMatiereVide();
    r.RessourceObligatoire = true;
    r.SalleReaffectable = cSalleReaffectableOptimisation;
    b.Base->XiRelationCoursRessource->Creer(r);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The genre test on reading: a genre no course holds is reported, and the resource is looked up
// in its table all the same (a pupil here); below 26, staff are refused too, and the room is
// reassigned by the distribution.
TEST(NetRelationCoursRessource, GenresRefuses) {
    // One reading: the base's version, the genre put in the record, and whether the refusal must
    // be reported. The version also decides which record layout is written.
    struct Cas {
        const char *nom;
        TypeVersion version;
        TypeGenreRessource genre;
        bool refuse;
    };
    for (const Cas &cas :
         {Cas{"élève", {27, 0, 0, 0}, TypeGenreRessource::Eleve, true},
          Cas{"personnel", {27, 0, 0, 0}, TypeGenreRessource::Personnel, false},
          Cas{"élève avant 26", {25, 3, 0, 0}, TypeGenreRessource::Eleve, true},
          Cas{"personnel avant 26", {25, 3, 0, 0}, TypeGenreRessource::Personnel, true},
          Cas{"professeur avant 26", {25, 3, 0, 0}, TypeGenreRessource::Professeur, false}}) {
        SCOPED_TRACE(cas.nom);
        TBasesEcole cible(false, cas.version);
        const uint32_t eleve = cible.Base->CreerEleve(QStringLiteral("Martin"));
        const uint32_t prof = UnProfesseur(cible);
        // The identifier must come from the table that matches the genre, since the reader looks
        // it up there. Staff get 0, so that case tests the genre alone and not a lookup.
        const uint32_t ident = cas.genre == TypeGenreRessource::Eleve
                                   ? cible.Base->XiEleve->IdentDeNumero(eleve)
                               : cas.genre == TypeGenreRessource::Professeur
                                   ? cible.Base->XiProfesseur->IdentDeNumero(prof)
                                   : 0;
        // The file's layout has to be the one the base expects at its version. The limit is 26
        // itself: 25.3 takes the older layout, 27 the current one.
        const QByteArray fichier =
            cas.version < TypeVersion{26}
                ? FichierAncien<TypeNetRelationCoursRessourceAvant26_0_0>(
                      KTag, {Ressource<TypeNetRelationCoursRessourceAvant26_0_0>(cible, cas.genre,
                                                                                 ident)})
                : FichierAncien<TypeNetRelationCoursRessource>(
                      KTag, {Ressource<TypeNetRelationCoursRessource>(cible, cas.genre, ident)});
        const QString erreurs = cible.Lire(fichier);
        // Only this refusal is counted, whatever else the reading may report about the record,
        // whose course is 0.
        EXPECT_EQ(erreurs.count(KRefus), cas.refuse ? 1 : 0) << erreurs.toStdString();
        const TypeRelationCoursRessource *lu = Lue(cible);
        ASSERT_NE(lu, nullptr);
        // A refused genre does not clear the resource: the pupil's number is expected although the
        // refusal is reported. For staff the stored identifier was 0, and so is the number.
        const uint32_t attendu = cas.genre == TypeGenreRessource::Eleve        ? eleve
                                 : cas.genre == TypeGenreRessource::Professeur ? prof
                                                                               : 0;
        EXPECT_EQ(lu->NumeroRessource, attendu);
        if (cas.version < TypeVersion{26}) {
            EXPECT_EQ(lu->SalleReaffectable, cSalleReaffectableRepartition);
        }
    }
}

// Below 26 a substitute names no author: set by an unknown user, at day 0.
TEST(NetRelationCoursSubstitut, FormeAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    // The older record has no author to fill in; the date, genre and number checked below are
    // therefore values supplied by the reading, while the domain comes from the record.
    TypeNetRelationCoursSubstitutAvant26_0_0 r{};
    r.Ident = 3;
    r.Domaine = TypeDomaine::FromArray({4});
    cible.Lire(FichierAncien<TypeNetRelationCoursSubstitutAvant26_0_0>(
        QStringLiteral("RELATIONCOURSSUBSTITUT"), {r}));
    const TCardinalDynArray n = cible.Base->XiRelationCoursSubstitut->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeRelationCoursSubstitut &lu =
        *cible.Base->XiRelationCoursSubstitut->GetArticleExistant(n[0]);
    EXPECT_EQ(lu.DateAuteur, 0);
    EXPECT_EQ(lu.GenreAuteur, GIA_Utilisateur);
    EXPECT_EQ(lu.NumeroAuteur, 0u);
    EXPECT_EQ(lu.Domaine, TypeDomaine::FromArray({4}));
}

// The author of a substitute: any genre of the enumeration; the administration has no table, so
// only 0 reads without error; a genre beyond the enumeration is refused.
TEST(NetRelationCoursSubstitut, Auteur) {
    struct Cas {
        TypeGenreIndividuAuteur genre;
        // True stores 0 as the author; false stores the identifier of a teacher, whatever the
        // genre is.
        bool identNul;
        const char *erreur; // empty: none
    };
    for (const Cas &cas :
         {Cas{GIA_Administratif, true, ""}, Cas{GIA_Administratif, false, "IDENT = "},
          Cas{GIA_Professeur, false, ""},
          Cas{TypeGenreIndividuAuteur(10), false,
              "Article IndividuAuteur inexistant pour le genre"}}) {
        SCOPED_TRACE(int(cas.genre));
        TBasesEcole cible(false);
        TypeNetRelationCoursSubstitut r{};
        r.Ident = 1;
        r.GenreAuteur = cas.genre;
        const uint32_t prof = UnProfesseur(cible);
        // The same teacher's identifier serves all the non-null cases, and it resolves only under
        // the teacher genre. Under the administration genre or genre 10 the number read must be 0.
        r.IdentAuteur = cas.identNul ? 0 : cible.Base->XiProfesseur->IdentDeNumero(prof);
        const QString erreurs = cible.Lire(FichierAncien<TypeNetRelationCoursSubstitut>(
            QStringLiteral("RELATIONCOURSSUBSTITUT"), {r}));
        // The row is kept in every case: a failed author or course reference is reported but does
        // not drop the substitute.
        const TCardinalDynArray n = cible.Base->XiRelationCoursSubstitut->TousLesNumeros();
        ASSERT_EQ(n.size(), 1);
        const uint32_t lu =
            cible.Base->XiRelationCoursSubstitut->GetArticleExistant(n[0])->NumeroAuteur;
        EXPECT_EQ(lu, cas.genre == GIA_Professeur ? prof : 0u);
        // Both courses are 0 here: two failed references besides the author's.
        EXPECT_EQ(erreurs.count(QStringLiteral("IDENT = ")) +
                      erreurs.count(QStringLiteral("inexistant pour le genre")),
                  *cas.erreur ? 3 : 2)
            << erreurs.toStdString();
        if (*cas.erreur) {
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(cas.erreur))) << erreurs.toStdString();
        }
    }
}

// Below 2017 the service's duration was a count of half grid places.
TEST(NetRelationMatiereMEFGEP, DureeAvant2017) {
    TBasesEcole cible(false, {2016, 0, 0, 0});
    const double place = cible.Base->ParametresGrille->GetDureePlace();
    // With a place of 0 the expected and the read durations could both be 0, and the conversion
    // below would prove nothing.
    ASSERT_GT(place, 0);
    TypeNetRelationMatiereMEFGEPAvant2017_0_0 r{};
    r.Ident = 1;
    // Three half places make one place and a half: a place of 1 would give 1.5. The minimum is 9,
    // so taking the wrong field would give 4.5 instead.
    r.DureeService = 3;
    r.DureeMinimum = 9;
    r.ModaliteDElection = Facultative;
    cible.Lire(FichierAncien<TypeNetRelationMatiereMEFGEPAvant2017_0_0>(
        QStringLiteral("RELATIONMATIEREMEFGEP"), {r}));
    const TCardinalDynArray n = cible.Base->XiRelationMatiereMEFGEP->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeRelationMatiereMEFGEP &lu =
        *cible.Base->XiRelationMatiereMEFGEP->GetArticleExistant(n[0]);
    EXPECT_DOUBLE_EQ(lu.DureeService.Valeur, place * 3 / 2);
    EXPECT_EQ(lu.ModaliteDElection, Facultative);
}
