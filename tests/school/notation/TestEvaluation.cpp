/*
 * Checks the table of evaluations: defaults, refusals, GUIDs kept unique, and the class or group
 * each evaluation belongs to. The fixture creates one teacher, class, group and subject, and its
 * helpers build services and valid evaluations from them. The path to the resource depends on the
 * author: a teacher's evaluation takes it from its service, a staff member's from its own fields,
 * and an inspector's gives none. Rows enter by Creer, which checks them, or by Ajouter, which here
 * takes a row as a file would give it.
 */
#include "school/notation/Evaluation.h"

#include "school/BaseEcoleEssai.h"
#include "school/personnels/InspecteurPedagogique.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Groupe.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in the order they are declared, and each one after Base uses it, so Base
// has to stay first. GoogleTest builds a new fixture for each test, so no row passes from one test
// to another.
struct TEvaluationsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEvaluation &E = *Base->XiEvaluation;
    uint32_t Periode = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    uint32_t Classe = Base->CreerClasse(u"6A"_s);
    // The lambda is called on the spot, which lets a row needing several steps initialise a member
    // in its place in the order.
    uint32_t Groupe = [this] {
        TypeGroupe r;
        Base->XiGroupe->ValeursParDefautDe(r);
        r.NomTav = r.NomDorvane = u"LV2"_s;
        return Base->XiGroupe->Creer(r);
    }();
    uint32_t Maths = [this] {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = u"MATHS"_s;
        return Base->XiMatiere->Creer(r);
    }();

    // Creates a service for the fixture's subject and teacher. Callers give either a class or a
    // group and pass 0 for the other, which decides the resource that an evaluation of this
    // service reports.
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe) {
        TypeService r;
        Base->XiService->ValeursParDefautDe(r);
        r.GenreService = GS_Matiere;
        r.NumeroMatiere = Maths;
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = Prof;
        const uint32_t n = Base->XiService->Creer(r);
        // Ident is known only once the row is created, so the row is read back and written a
        // second time to make the service its own parent.
        r = *Base->XiService->Get(n);
        r.IdentServicePere = r.Ident;
        Base->XiService->Modifier(n, r);
        return n;
    }
    // Returns a row that Creer accepts, without creating it, so that a test can spoil one field
    // first. Each call draws a new GUID; no service is set.
    TypeEvaluation Nouvelle(const QString &ALibelle = u"Contrôle"_s) {
        TypeEvaluation r;
        E.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.NumeroIndividu = Prof;
        r.NumeroPeriodeNotation = Periode;
        return r;
    }
};
} // namespace

TEST_F(TEvaluationsEssai, NouvelleEtRefus) {
    const TypeEvaluation a = Nouvelle(), b = Nouvelle();
    EXPECT_NE(a.IdentifiantGUID, TGUID{});
    EXPECT_NE(a.IdentifiantGUID, b.IdentifiantGUID);
    EXPECT_EQ(a.GenreIndividu, GIA_Professeur);
    EXPECT_EQ(a.GenreRessource, TypeGenreRessource::Classe);
    EXPECT_EQ(a.Coefficient, 1);
    EXPECT_TRUE(a.EstExtrait);
    const uint32_t n = E.Creer(a);
    EXPECT_EQ(E.NumeroEvaluationDeGUID(a.IdentifiantGUID), n);

    // Three separate rows, each spoiled in one field, so each refusal has a single cause. The
    // first two raise the reference exception, the repeated GUID the creation one.
    TypeEvaluation sansPeriode = Nouvelle(), sansAuteur = Nouvelle(), memeGUID = Nouvelle();
    sansPeriode.NumeroPeriodeNotation = 0;
    sansAuteur.NumeroIndividu = 0;
    memeGUID.IdentifiantGUID = a.IdentifiantGUID;
    EXPECT_THROW(E.Creer(sansPeriode), EExceptionReferencementInvalide);
    EXPECT_THROW(E.Creer(sansAuteur), EExceptionReferencementInvalide);
    EXPECT_THROW(E.Creer(memeGUID), EExceptionCreationImpossible);
    // Neither subject, service, attached file nor default level is required.
    EXPECT_NE(E.Creer(b), 0u);
    EXPECT_EQ(E.NombreEvaluationsAvecDocJoint(), 0);
}

// A row read from a file: the same defaults, with no GUID drawn (the file gives it).
TEST_F(TEvaluationsEssai, LigneLue_DefautsSansGUID) {
    TypeEvaluation lu;
    // Holds a drawn GUID beforehand, so the empty value expected below shows that the call cleared
    // it.
    lu.IdentifiantGUID = Nouvelle().IdentifiantGUID;
    E.InitialiserArticleLu(&lu);
    EXPECT_EQ(lu.IdentifiantGUID, TGUID{});
    EXPECT_EQ(lu.GenreIndividu, GIA_Professeur);
    EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Classe);
    EXPECT_EQ(lu.Coefficient, 1);
    EXPECT_TRUE(lu.EstExtrait);
}

// RendreGUIDUnique takes the number of the row to leave out of the search, then the record to
// correct. It replaces the GUID only if some other row holds it.
TEST_F(TEvaluationsEssai, RendreGUIDUnique) {
    const TypeEvaluation a = Nouvelle();
    const uint32_t na = E.Creer(a);
    const uint32_t nb = E.Creer(Nouvelle());
    // The GUID tested is the one na holds. Ignoring na leaves no conflict, so it is kept; ignoring
    // nb, or no row with 0, still finds na, so a new GUID is drawn.
    const struct {
        const char *Cas;
        uint32_t Ignoree;
        bool Garde;
    } cas[] = {
        {"the evaluation being changed", na, true},
        {"another evaluation", nb, false},
        {"a new evaluation", 0, false},
    };
    for (const auto &c : cas) {
        // Copied again for each case, since a replaced GUID would no longer conflict in the next
        // one.
        TypeEvaluation r = a;
        E.RendreGUIDUnique(c.Ignoree, r);
        EXPECT_EQ(r.IdentifiantGUID == a.IdentifiantGUID, c.Garde) << c.Cas;
        if (!c.Garde) {
            EXPECT_NE(r.IdentifiantGUID, TGUID{}) << c.Cas;
            // The replacement is held by no row, and the call has not stored the record either.
            EXPECT_EQ(E.NumeroEvaluationDeGUID(r.IdentifiantGUID), 0u) << c.Cas;
        }
    }
    // A GUID that no row holds comes back unchanged, even with 0 as the row to ignore.
    TypeEvaluation libre = Nouvelle();
    const TGUID avant = libre.IdentifiantGUID;
    E.RendreGUIDUnique(0, libre);
    EXPECT_EQ(libre.IdentifiantGUID, avant);
}

TEST_F(TEvaluationsEssai, RessourcesEtAuteurs) {
    const uint32_t deClasse = Service(Classe, 0), deGroupe = Service(0, Groupe);
    // Creates an evaluation with the given service, author and resource of its own; ANumero 0
    // means that it names no resource itself.
    const auto creer = [&](uint32_t AService, TypeGenreIndividuAuteur AGenre, uint32_t AAuteur,
                           TypeGenreRessource ARessource, uint32_t ANumero) {
        TypeEvaluation r = Nouvelle();
        r.NumeroService = AService;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AAuteur;
        r.GenreRessource = ARessource;
        r.NumeroRessource = ANumero;
        return E.Creer(r);
    };
    TypePersonnel p;
    Base->XiPersonnel->ValeursParDefautDe(p);
    p.Nom = u"MARTIN"_s;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"martin"_s);
    const uint32_t personnel = Base->XiPersonnel->Creer(p);
    const uint32_t profClasse =
        creer(deClasse, GIA_Professeur, Prof, TypeGenreRessource::Classe, 0);
    // Its own fields say class, number 0, yet the table below expects the group: for a teacher the
    // service decides.
    const uint32_t profGroupe =
        creer(deGroupe, GIA_Professeur, Prof, TypeGenreRessource::Classe, 0);
    const uint32_t profDonnee =
        creer(deClasse, GIA_Professeur, Prof, TypeGenreRessource::Classe, Classe);

    // Numero is the resource expected, and 0 there also means that RessourceDeLEvaluation must
    // return false. At most one of Classe and Groupe is set, matching the kind.
    const struct {
        const char *Cas;
        uint32_t Evaluation;
        TypeGenreRessource Genre;
        uint32_t Numero, Classe, Groupe;
    } cas[] = {
        {"a class service", profClasse, TypeGenreRessource::Classe, Classe, Classe, 0},
        {"a group service", profGroupe, TypeGenreRessource::Groupe, Groupe, 0, Groupe},
        {"its own class", profDonnee, TypeGenreRessource::Classe, Classe, Classe, 0},
        {"missing", 999, TypeGenreRessource::Classe, 0, 0, 0},
    };
    for (const auto &c : cas) {
        // Room 77 is an answer no case expects, so both outputs have to be written, even for the
        // missing evaluation, which gives class 0.
        TypeGenreRessource genre = TypeGenreRessource::Salle;
        uint32_t numero = 77;
        EXPECT_EQ(E.RessourceDeLEvaluation(c.Evaluation, genre, numero), c.Numero != 0) << c.Cas;
        EXPECT_EQ(genre, c.Genre) << c.Cas;
        EXPECT_EQ(numero, c.Numero) << c.Cas;
        EXPECT_EQ(E.NumeroClasse(c.Evaluation), c.Classe) << c.Cas;
        EXPECT_EQ(E.NumeroGroupe(c.Evaluation), c.Groupe) << c.Cas;
    }
    // A staff member's evaluation keeps its own resource; an inspector's has none.
    const uint32_t duPersonnel =
        creer(0, GIA_Personnel, personnel, TypeGenreRessource::Groupe, Groupe);
    // With no service to go by, the group can only come from the evaluation's own fields.
    EXPECT_EQ(E.NumeroGroupe(duPersonnel), Groupe);
    EXPECT_EQ(E.NumeroClasse(duPersonnel), 0u);
    EXPECT_TRUE(E.EstDUnPersonnel(duPersonnel));
    TypeInspecteurPedagogique i;
    Base->XiInspecteurPedagogique->ValeursParDefautDe(i);
    i.Nom = u"LEFEVRE"_s;
    i.NumeroAuthentifiant = i.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"lefevre"_s);
    const uint32_t numeroInspecteur = Base->XiInspecteurPedagogique->Creer(i);
    // Only a staff member's or a teacher's evaluation is kept by the file: an inspector's is
    // refused, and comes only from a file, read without its author.
    EXPECT_THROW(
        creer(deClasse, GIA_Inspecteur, numeroInspecteur, TypeGenreRessource::Classe, Classe),
        EExceptionReferencementInvalide);
    TypeEvaluation lue = Nouvelle();
    // Ajouter is given the row's number by the caller, so one just above the last in use is chosen
    // to avoid a clash.
    lue.Ident = E.DernierIdent() + 1;
    lue.NumeroService = deClasse;
    lue.GenreIndividu = GIA_Inspecteur;
    lue.NumeroIndividu = 0;
    lue.NumeroRessource = Classe;
    // Author 0 passes here, while Creer refuses it in NouvelleEtRefus.
    const uint32_t inspecteur = E.Ajouter(lue);
    ASSERT_NE(inspecteur, 0u);
    // Both are 0 although the row names Classe and a service of that class. The listing by class
    // further down still includes it, so a listing cannot be deduced from NumeroClasse.
    EXPECT_EQ(E.NumeroClasse(inspecteur), 0u);
    EXPECT_EQ(E.NumeroGroupe(inspecteur), 0u);
    // Both start with values that neither call should return. For the missing evaluation they are
    // reset to teacher and 0, so the kind means nothing unless the call returned true.
    TypeGenreIndividuAuteur genre = GIA_Eleve;
    uint32_t auteur = 9;
    EXPECT_TRUE(E.Auteur(profClasse, genre, auteur));
    EXPECT_EQ(std::pair(genre, auteur), std::pair(GIA_Professeur, Prof));
    EXPECT_FALSE(E.Auteur(999, genre, auteur));
    EXPECT_EQ(std::pair(genre, auteur), std::pair(GIA_Professeur, 0u));
    EXPECT_FALSE(E.EstDUnPersonnel(profClasse));

    // Given to the class and attached to its service: listed once.
    EXPECT_EQ(E.EvaluationsDeLaClasse(Classe),
              TypeEnsembleCardinal({profClasse, profDonnee, inspecteur}));
    EXPECT_EQ(E.EvaluationsDuGroupe(Groupe).Contains(profGroupe), true);
    // profClasse, profDonnee and the inspector's evaluation.
    EXPECT_EQ(E.EvaluationsDuService(deClasse).size(), 3);
    // The three evaluations created for Prof, including the one for the group; the inspector's has
    // no author number and stays out.
    EXPECT_EQ(E.EvaluationsDeLAuteur(Prof, GIA_Professeur).size(), 3);
    // Three from the teacher, one from the staff member and one from the inspector. The creation
    // refused above added nothing.
    EXPECT_EQ(E.EvaluationsDeLaPeriode(Periode).size(), 5);
}

// Both bounds are included and the time of day counts: 45000.5 to 45000.5 finds the one row
// validated at that moment, and 45000.25 to 45001.0 finds all three.
TEST_F(TEvaluationsEssai, ValideesEntre) {
    const TDateTime dates[] = {45000.25, 45000.5, 45001.0};
    uint32_t n[3];
    for (int i = 0; i < 3; ++i) {
        TypeEvaluation r = Nouvelle();
        r.DateValidation = dates[i];
        n[i] = E.Creer(r);
    }
    EXPECT_EQ(E.EvaluationsValideesEntre(45000.5, 45000.5), TableauCardinal({n[1]}));
    EXPECT_EQ(E.EvaluationsValideesEntre(45000.25, 45001.0), TableauCardinal({n[0], n[1], n[2]}));
    EXPECT_EQ(E.EvaluationsValideesEntre(45002.0, 45003.0), TableauCardinal({}));
    EXPECT_EQ(E.DateValidation(n[2]), 45001.0);
    // A missing evaluation has coefficient 0, unlike a missing assessment, whose coefficient reads
    // 1.
    EXPECT_EQ(E.Coefficient(999), 0);
}
