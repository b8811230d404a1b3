/*
 * Checks evaluations in stored bases: a round trip of the current form, the reading of two older
 * layouts, the genres and references a record may carry, and the reduction of a title to one line.
 * An evaluation points to other rows, so helpers put a service, an attached file, a teacher and a
 * marking period into the base before anything is read. The records are then filled with the
 * identifiers of those rows, and the evaluation read is found again by its own identifier, 5.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetEvaluation.h"

#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/FichierExterne.h"
#include "school/notation/Evaluation.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/PeriodeNotation.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagEvaluation = QStringLiteral("EVALUATION");

// The attached file has no stored form yet: made alike in every base; the service, made
// straight into the table, is given what its stored form needs before a round trip.
struct TNonStockeesEvaluation {
    // Numbers of rows in the base that was passed in, not stored identifiers.
    uint32_t Service, Fichier;
};
TNonStockeesEvaluation NonStockeesEvaluation(TBaseEcoleEssai &ABase) {
    TNonStockeesEvaluation n{};
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    // The service names itself as its parent, and the fixed 4000 gives it the same identifier in
    // each base prepared this way.
    s.Ident = s.IdentServicePere = 4000; // straight into the table: no identifier drawn
    n.Service = ABase.XiService->CreerArticle(&s);
    n.Fichier = ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 1, QStringLiteral("prof\\grille.pdf"), 10, QStringLiteral("ab")});
    return n;
}

// The rows an older file's evaluation names, in a base read into.
struct TCiblesLecture {
    TNonStockeesEvaluation n;
    // Row numbers, kept to be compared with those of the evaluation once it is read.
    uint32_t Professeur, Periode;
};
// The base must already hold a marking period, as first() needs a list that is not empty.
// Professeur starts at 0 and is filled in once the teacher has been created.
TCiblesLecture CiblesLecture(TBaseEcoleEssai &ABase) {
    TCiblesLecture c{NonStockeesEvaluation(ABase), 0,
                     ABase.XiPeriodeNotation->TousLesNumeros().first()};
    TypeProfesseur p = ABase.NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Ana"));
    // The records name the teacher by this fixed 900, so the value must stay the same here and in
    // each record built below.
    p.Ident = 900;
    c.Professeur = ABase.XiProfesseur->CreerArticle(&p);
    return c;
}

// A template because the two older layouts share these fields by name but are separate types. What
// differs, such as the attached file, is left to the caller; fields not set here are zero because
// of r{}.
template <class TNet> TNet LigneAncienne(const TBaseEcoleEssai &ABase, const TCiblesLecture &AC) {
    TNet r{};
    r.Ident = 5;
    r.GenreIndividu = GIA_Professeur;
    r.IdentIndividu = 900;
    r.IdentService = ABase.XiService->IdentDeNumero(AC.n.Service);
    // Made untidy on purpose: the tab and the spaces at the ends must go and the CR LF must become
    // one space, which gives "Lire écrire".
    r.Libelle = QStringLiteral("\t Lire\r\nécrire ");
    r.GenreRessource = TypeGenreRessource::Classe;
    // The two dates differ so that a test can tell which of them ended up as the publication date.
    r.DateValidation = 45001;
    r.DatePublication = 45009;
    r.IdentPeriodeNotation = ABase.XiPeriodeNotation->IdentDeNumero(AC.Periode);
    return r;
}

// Get takes a row number, so the identifier is translated first. The callers check the result for
// null before using it.
const TypeEvaluation *EvaluationDIdent(const TBasesEcole &ABases, uint32_t AIdent) {
    return ABases.Base->XiEvaluation->Get(ABases.Base->XiEvaluation->NumeroDeIdent(AIdent));
}

} // namespace

TEST(NetEvaluation, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const TNonStockeesEvaluation n = NonStockeesEvaluation(e);
    TypeEvaluation v;
    e.XiEvaluation->ValeursParDefautDe(v);
    v.GenreIndividu = GIA_Professeur;
    v.NumeroIndividu = e.XiProfesseur->NumeroProfesseurNonDesigne();
    v.NumeroService = n.Service;
    v.Libelle = QStringLiteral("Oral 😀");
    v.GenreRessource = TypeGenreRessource::Classe;
    v.NumeroRessource = CreerClasseStockable(e, QStringLiteral("4B"));
    v.NumeroMatiere = e.XiMatiere->NumeroMatiereVide();
    v.Descriptif = QStringLiteral("Exposé");
    // The half day checks that the fraction of a date survives, just as the coefficient of -3
    // checks the sign.
    v.DateValidation = 45001.5;
    v.DatePublication = 45003;
    v.Prive = true;
    v.DateOrigine = 44990;
    v.NumeroPeriodeNotation = e.XiPeriodeNotation->TousLesNumeros().first();
    v.LibelleDocJoint = QStringLiteral("Grille");
    v.NumeroFichierExterneDocJoint = n.Fichier;
    v.Coefficient = -3;
    v.NumeroNivAcqParDefaut = e.XiNiveauDAcquisition->NumeroAcquis();
    // A level of 0 would look the same as no level, and the round trip would then prove nothing
    // about this field.
    ASSERT_NE(v.NumeroNivAcqParDefaut, 0u);
    e.XiEvaluation->Creer(v);
    RendreServicesStockables(*b.Base);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      NonStockeesEvaluation(*ACible.Base);
                                      // Must come after the helper, which makes a service as well
                                      // as a file; cleared earlier, the table would hold that
                                      // service again.
                                      ViderTablesDeTags(ACible, {QStringLiteral("SERVICE")});
                                      RetirerFichiersExternes(ACible);
                                  })
                  .toStdString(),
              "");
}

// The older layouts: a one-line title, a coefficient of 1, "acquired by default" the level
// of that origin; below 26 the publication is the validation and no file is kept.
TEST(NetEvaluation, FormesAnciennes) {
    const struct {
        TypeVersion version;
        bool acquise;
    } cas[] = {{{27, 0, 0, 0}, true}, {{26, 0, 0, 0}, false}, {{25, 0, 0, 0}, true}};
    for (const auto &k : cas) {
        SCOPED_TRACE(k.version.EnChaine().toStdString());
        TBasesEcole cible(false, k.version);
        const TCiblesLecture c = CiblesLecture(*cible.Base);
        // The levels as the file's own table would have brought them, before the evaluations.
        cible.Base->TraiterArticlesInitiaux(TXiNiveauDAcquisition::ClassType(), false);
        // The limit itself is not below 26, so of the three cases only 25 takes the oldest layout,
        // while 26 and 27 share the next one.
        const bool avant26 = k.version < TypeVersion{26, 0, 0, 0};
        QString erreurs;
        if (avant26) {
            auto r = LigneAncienne<TypeNetEvaluationAvant26_0_0>(*cible.Base, c);
            r.AcquiseParDefaut = k.acquise;
            erreurs = cible.Lire(FichierAncien<TypeNetEvaluationAvant26_0_0>(KTagEvaluation, {r}));
        } else {
            auto r = LigneAncienne<TypeNetEvaluationAvant2017>(*cible.Base, c);
            r.AcquiseParDefaut = k.acquise;
            r.LibelleDocJoint = QStringLiteral("Grille");
            r.IdentFichierExterneDocJoint =
                cible.Base->XiFichierExterne->IdentDeNumero(c.n.Fichier);
            erreurs = cible.Lire(FichierAncien<TypeNetEvaluationAvant2017>(KTagEvaluation, {r}));
        }
        // Only messages that name the evaluation table count as a failure here.
        EXPECT_FALSE(erreurs.contains(KTagEvaluation)) << erreurs.toStdString();
        const TypeEvaluation *v = EvaluationDIdent(cible, 5);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Libelle, QStringLiteral("Lire écrire"));
        EXPECT_EQ(v->Coefficient, 1);
        EXPECT_EQ(v->NumeroIndividu, c.Professeur);
        EXPECT_EQ(v->NumeroService, c.n.Service);
        EXPECT_EQ(v->NumeroPeriodeNotation, c.Periode);
        EXPECT_TRUE(v->EstExtrait);
        const uint32_t acquis = cible.Base->XiNiveauDAcquisition->NumeroAcquis();
        // Without this check the cases with and without "acquired by default" could both expect 0
        // and would no longer differ.
        ASSERT_NE(acquis, 0u);
        EXPECT_EQ(v->NumeroNivAcqParDefaut, k.acquise ? acquis : 0u);
        // The record carries 45009 in both layouts; below 26 that value gives way to the
        // validation date, 45001.
        EXPECT_EQ(v->DatePublication, avant26 ? 45001.0 : 45009.0);
        EXPECT_EQ(v->NumeroFichierExterneDocJoint, avant26 ? 0u : c.n.Fichier);
        EXPECT_EQ(v->LibelleDocJoint, avant26 ? QString() : QStringLiteral("Grille"));
    }
}

// Only a staff member or a teacher authors, only a class or a group receives; the marking
// period is required, the service is not.
TEST(NetEvaluation, GenresEtReferences) {
    // The first case has no service and must still pass; each other case breaks one thing only.
    // auteurLu is false just where the author's genre is refused, and the row's author is then
    // expected to be 0.
    const struct {
        TypeGenreIndividuAuteur auteur;
        TypeGenreRessource ressource;
        bool sansPeriode, sansService;
        const char *erreur; // nullptr: none
        bool auteurLu;
    } cas[] = {
        {GIA_Professeur, TypeGenreRessource::Classe, false, true, nullptr, true},
        {GIA_Responsable, TypeGenreRessource::Classe, false, false,
         "Article IndividuAuteur inexistant pour le genre", false},
        {GIA_Professeur, TypeGenreRessource::Eleve, false, false,
         "Article Ressource inexistant pour le genre", true},
        {GIA_Professeur, TypeGenreRessource::Classe, true, false, "IDENT = 0", true},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.erreur ? k.erreur : "aucune");
        TBasesEcole cible(false);
        const TCiblesLecture c = CiblesLecture(*cible.Base);
        TypeNetEvaluation r{};
        r.Ident = 5;
        r.GenreIndividu = k.auteur;
        // The same identifier whatever the genre, so a refused author is refused for the genre and
        // not for the number.
        r.IdentIndividu = 900;
        r.IdentService = k.sansService ? 0 : cible.Base->XiService->IdentDeNumero(c.n.Service);
        r.GenreRessource = k.ressource;
        // Zero in each case, so the row's resource is 0 for an accepted genre too; with a class,
        // this alone raises no error on the evaluation.
        r.IdentRessource = 0;
        r.IdentPeriodeNotation =
            k.sansPeriode ? 0 : cible.Base->XiPeriodeNotation->IdentDeNumero(c.Periode);
        r.Coefficient = 2;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetEvaluation>(KTagEvaluation, {r}));
        if (k.erreur)
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(k.erreur))) << erreurs.toStdString();
        else
            EXPECT_FALSE(erreurs.contains(KTagEvaluation)) << erreurs.toStdString();
        // A plain condition and not an assertion: the test does not require that a record with an
        // error leaves a row, but if there is one its fields must be right.
        if (const TypeEvaluation *v = EvaluationDIdent(cible, 5)) {
            EXPECT_EQ(v->NumeroIndividu, k.auteurLu ? c.Professeur : 0u);
            EXPECT_EQ(v->NumeroRessource, 0u);
            EXPECT_EQ(v->Coefficient, 2);
        }
    }
}

TEST(NetEvaluation, LibelleSurUneLigne) {
    // In the second case the control characters and spaces at the ends go, and each of the two CR
    // LF pairs becomes one space, which leaves two spaces between a and b. A title of spaces alone
    // becomes empty.
    const struct {
        const char *stocke, *lu;
    } cas[] = {
        {"Lire\r\nécrire", "Lire écrire"},
        {"\x01 a\r\n\r\nb \x1f", "a  b"},
        {"a\nb\r", "a\nb"}, // a lone line feed stays inside, a carriage return at the end goes
        {"  ", ""},
    };
    for (const auto &k : cas)
        EXPECT_EQ(LibelleSurUneLigne(QString::fromUtf8(k.stocke)).toStdString(), k.lu);
}
