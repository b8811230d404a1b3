/*
 * Checks the services, which tie a subject or sub-subject, a class or group and a teacher
 * together. Services form trees through the Ident of their father: a group service has class parts
 * and sub-services, and a service without father points to itself. The fixture creates shared
 * subjects, teachers, classes and a group, and writes the father link after creation. The tests
 * then cover keys and defaults, walks through the tree, cycles, display orders, co-teaching,
 * attachment to another service, and the teachers of a service and its father.
 */
#include "school/enseignements/Service.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Groupe.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/OrigineCreationSurMatiere.h"
#include "school/enseignements/SousMatiere.h"
#include "school/enseignements/SurMatiere.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in the order of declaration and the later ones call helpers that use
// Base, while Oral and Ecrit need Maths. Reordering them would read members that are not built
// yet.
struct TServicesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiService &S = *Base->XiService;
    uint32_t Maths = Matiere(u"MATHS"_s);
    uint32_t Oral = Base->XiSousMatiere->Creer(TypeSousMatiere{0, Maths, u"Oral"_s});
    uint32_t Ecrit = Base->XiSousMatiere->Creer(TypeSousMatiere{0, Maths, u"Écrit"_s});
    uint32_t P = Professeur(u"Pic"_s), Q = Professeur(u"Quai"_s);
    uint32_t C1 = Base->CreerClasse(u"6A"_s), C2 = Base->CreerClasse(u"6B"_s);
    uint32_t G = Groupe(u"LV2"_s);

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"A"_s));
    }
    uint32_t Groupe(const QString &ANom) {
        TypeGroupe r;
        Base->XiGroupe->ValeursParDefautDe(r);
        r.NomTav = r.NomDorvane = ANom;
        return Base->XiGroupe->Creer(r);
    }
    // A service whose father is APere, or itself without one, as the services make them.
    uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                     uint32_t AProfesseur, uint32_t APere = 0) {
        TypeService r;
        S.ValeursParDefautDe(r);
        r.GenreService = AGenre;
        r.NumeroMatiere = AMatiere;
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = AProfesseur;
        // A refused service throws here, before the father link is written.
        const uint32_t n = S.Creer(r);
        // The Ident of a new row is read back once the row exists, which is why a service becomes
        // its own father in a second write. Links hold the Ident, while the helpers and queries
        // take the row number.
        Modifier(n, [&](TypeService &A) { A.IdentServicePere = S.Get(APere ? APere : n)->Ident; });
        return n;
    }
    // Works on a copy of the row and writes it back whole, so the change goes through the checks
    // of S.Modifier and fields left alone keep their values.
    template <class F> void Modifier(uint32_t AService, F AModifier) {
        TypeService r = *S.Get(AService);
        AModifier(r);
        S.Modifier(AService, r);
    }
    uint32_t Ident(uint32_t AService) const { return S.Get(AService)->Ident; }
};
} // namespace

TEST_F(TServicesEssai, ValeursParDefautEtCle) {
    TypeService r;
    S.ValeursParDefautDe(r);
    EXPECT_EQ(r.GenreService, GS_Matiere);
    // The largest uint32_t value marks a service without a place. The maximum for C1 below answers
    // 0 with such a service present, so this mark is not counted as an order.
    EXPECT_EQ(r.OrdreDansReleve, 4294967295u);
    EXPECT_TRUE(r.Visible && r.VisibleDansReleve && r.AfficherProfResponsable);
    EXPECT_FALSE(r.EstPersonnalise || r.SansNotes || r.Facultatif || r.AfficherSurMatiere);
    EXPECT_EQ(r.AfficherSousMatiere,
              Base->ParametresConfiguration->GetParametresServiceParDefaut(gsdAvecSousServices));
    EXPECT_EQ(r.AppreciationParSousService,
              Base->ParametresConfiguration->GetParametresServiceParDefaut(
                  gsdAppreciationParSousService));

    const uint32_t a = Service(GS_Matiere, Maths, C1, 0, P);
    // A new service has no place in the statement of marks.
    EXPECT_EQ(S.OrdreDansReleveMax(C1), 0u);
    // Another teacher is enough to make another service for the same subject and class.
    EXPECT_NE(Service(GS_Matiere, Maths, C1, 0, Q), 0u);
    EXPECT_THROW(Service(GS_Matiere, Maths, C1, 0, P), EExceptionCreationImpossible);
    EXPECT_EQ(S.NumeroService(GS_Matiere, Maths, C1, 0, P), a);
    // The subject number follows the genre: a subject is no sub-subject.
    EXPECT_THROW(Service(GS_SousMatiere, 9999, C1, 0, P), EExceptionReferencementInvalide);
    // A service needs both a teacher and a subject, as this line and the next show by passing 0
    // for one of them.
    EXPECT_THROW(Service(GS_Matiere, Maths, C2, 0, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Service(GS_Matiere, 0, C2, 0, P), EExceptionReferencementInvalide);
    uint32_t sous = 0;
    const uint32_t oral = Service(GS_SousMatiere, Oral, C1, 0, P, a);
    // The sub-service is found from sub-subject, class, group and teacher; its number comes back
    // through the last argument.
    EXPECT_TRUE(S.TrouverSousService(Oral, C1, 0, P, sous));
    EXPECT_EQ(sous, oral);
    // The service stores the sub-subject Oral, and the real subject is the one Oral belongs to.
    EXPECT_EQ(S.NumeroMatiereReelle(oral), Maths);
    EXPECT_EQ(S.ServicesDuProfesseurPourLaMatiere(P, Maths), TCardinalDynArray({a, oral}));
    // The sub-service counts under Maths too, so the set holds a single subject and no sub-subject
    // number.
    EXPECT_EQ(S.MatieresDeLaClasse(C1), TypeEnsembleCardinal{Maths});
}

TEST_F(TServicesEssai, Arbres) {
    // The tree built here has groupe at the top, with the class parts p1 and p2 and the
    // sub-service sousGroupe below it; sousPartie hangs under sousGroupe. The service classe,
    // taught by Q, stands apart.
    const uint32_t groupe = Service(GS_Matiere, Maths, 0, G, P);
    const uint32_t p1 = Service(GS_Matiere, Maths, C1, G, P, groupe);
    const uint32_t p2 = Service(GS_Matiere, Maths, C2, G, P, groupe);
    const uint32_t classe = Service(GS_Matiere, Maths, C1, 0, Q);
    const uint32_t sousGroupe = Service(GS_SousMatiere, Oral, 0, G, P, groupe);
    const uint32_t sousPartie = Service(GS_SousMatiere, Oral, C1, G, P, sousGroupe);

    EXPECT_EQ(S.NumeroServicePrincipal(classe), classe);
    // classe is its own father in the table, and the set of fathers leaves the service itself out.
    EXPECT_TRUE(S.ServicesPeres(classe).IsEmpty());
    EXPECT_EQ(S.ServicesPeres(p1), TypeEnsembleCardinal{groupe});
    // Two steps up: sousPartie to sousGroupe, then sousGroupe to groupe.
    EXPECT_EQ(S.NumeroServicePrincipal(sousPartie), groupe);
    EXPECT_EQ(S.ServicesParties(groupe), TCardinalDynArray({p1, p2}));
    // Direct sons only: sousPartie, one level further down, is missing.
    EXPECT_EQ(S.ServicesFils(groupe), TypeEnsembleCardinal({p1, p2, sousGroupe}));
    EXPECT_EQ(S.SousServices(groupe), TypeEnsembleCardinal{sousGroupe});
    // The father of sousPartie is sousGroupe, not p1, yet it is the sub-service of p1: for a class
    // part the link is made through the class it shares, here C1. With no such row for C2, p2 has
    // none.
    EXPECT_EQ(S.SousServices(p1), TypeEnsembleCardinal{sousPartie});
    EXPECT_TRUE(S.SousServices(p2).IsEmpty());
    // Sub-services come before class parts, although p1 and p2 were created earlier.
    EXPECT_EQ(S.SousServicesEtParties(groupe), TCardinalDynArray({sousGroupe, p1, p2}));
    EXPECT_EQ(S.NumeroServiceEnGroupe(p1), groupe);
    EXPECT_EQ(S.NumeroServiceEnGroupe(classe), 0u);
    // Starting from a sub-service of the group, the answer is the subject-level part for the class
    // asked, not a part of the sub-service.
    EXPECT_EQ(S.NumeroServiceMatiereDansClasse(sousGroupe, C2), p2);
    EXPECT_EQ(S.TousLesSousServicesParties(), TypeEnsembleCardinal{sousPartie});
    // p1 and sousPartie descend from groupe, which is in the list too, so only the two tops are
    // kept.
    EXPECT_EQ(S.EnleverServicesDescendants(TCardinalDynArray{p1, groupe, classe, sousPartie}),
              TypeEnsembleCardinal({groupe, classe}));

    for (const uint32_t s : {p1, p2, sousPartie}) EXPECT_FALSE(S.EstServiceTerminal(s));
    EXPECT_TRUE(S.EstServiceTerminal(classe));
    EXPECT_TRUE(S.EstServiceTerminal(sousGroupe));
    // The change is made on the father, and it is the sub-service that stops being terminal.
    Modifier(groupe, [](TypeService &A) { A.SansNotes = true; });
    EXPECT_FALSE(S.EstServiceTerminal(sousGroupe));

    // Salle and 7 match none of the answers below, so the checks pass only if the call writes both
    // arguments.
    TypeGenreRessource genre = TypeGenreRessource::Salle;
    uint32_t numero = 7;
    // p1 has both a class and a group, and the group prevails.
    EXPECT_TRUE(S.RessourceDuService(p1, genre, numero));
    EXPECT_EQ(genre, TypeGenreRessource::Groupe);
    EXPECT_EQ(numero, G);
    // A failed search resets the arguments to Classe and 0 and does not keep the group found
    // before.
    EXPECT_FALSE(S.RessourceDuService(9999, genre, numero));
    EXPECT_EQ(genre, TypeGenreRessource::Classe);
    EXPECT_EQ(numero, 0u);
    uint32_t groupeDuService = 0;
    TCardinalDynArray classes;
    // The group service names no class itself; C1 and C2 come from its parts.
    EXPECT_TRUE(S.ClassesDuService(groupe, groupeDuService, classes));
    EXPECT_EQ(groupeDuService, G);
    EXPECT_EQ(classes, TCardinalDynArray({C1, C2}));
    // false leaves out the services that also have a group; true adds p1 and sousPartie to classe,
    // which makes three.
    EXPECT_EQ(S.ServicesDeLaClasse(C1, false), TCardinalDynArray{classe});
    EXPECT_EQ(S.ServicesDeLaClasse(C1, true).size(), 3);
    // Here false leaves out the class parts and keeps the services of the group as a whole.
    EXPECT_EQ(S.ServicesDuGroupe(G, false), TCardinalDynArray({groupe, sousGroupe}));
    EXPECT_EQ(S.ClassesDuProfesseur(P, false), TypeEnsembleCardinal({C1, C2}));
    // P reaches C1 and C2 only through parts of the group, so true leaves nothing.
    EXPECT_TRUE(S.ClassesDuProfesseur(P, true).IsEmpty());
    EXPECT_EQ(S.GroupesDuProfesseur(P), TypeEnsembleCardinal{G});
}

TEST_F(TServicesEssai, CycleDePeresDansUneTableAbimee) {
    const uint32_t a = Service(GS_Matiere, Maths, C1, 0, P);
    const uint32_t b = Service(GS_Matiere, Maths, C2, 0, P);
    // The two services become each other's father, a loop without a top. The walks below must end
    // all the same, which means they cannot rely on reaching a service that is its own father.
    Modifier(a, [&](TypeService &A) { A.IdentServicePere = Ident(b); });
    Modifier(b, [&](TypeService &A) { A.IdentServicePere = Ident(a); });
    EXPECT_EQ(S.ServicesPeres(a), TypeEnsembleCardinal{b});
    // Each is a descendant of the other, and one still has to survive; which one is left open.
    EXPECT_EQ(S.EnleverServicesDescendants(TCardinalDynArray{a, b}).Count(), 1);
    EXPECT_NE(S.NumeroServicePrincipal(a), 0u);
    EXPECT_FALSE(S.EstSansNotes(a));
    EXPECT_EQ(S.ServicesLies(a), TypeEnsembleCardinal{a});
}

TEST_F(TServicesEssai, OrdresDuBulletinEtDuReleve) {
    const uint32_t a = Service(GS_Matiere, Maths, C1, 0, P);
    const uint32_t b = Service(GS_Matiere, Maths, C1, 0, Q);
    const uint32_t sous = Service(GS_SousMatiere, Oral, C1, 0, P, a);
    const uint32_t surMatiere =
        Base->XiSurMatiere->Creer(TypeSurMatiere{0, u"Sciences"_s, OCSMA_Utilisateur});
    // a receives its orders after sous was created, so sous cannot have copied them at creation.
    Modifier(a, [&](TypeService &A) {
        A.OrdreRegroupement = 2;
        A.OrdreDansRegroupement = 3;
        A.OrdreDansReleve = 5;
        A.NumeroSurMatiere = surMatiere;
    });
    // A grouping order without an order inside it is no place.
    Modifier(b, [](TypeService &A) { A.OrdreRegroupement = 9; });
    EXPECT_EQ(S.OrdreRegroupementMax(C1), 2u);
    // b still has the default order in the statement of marks, which does not outrank the 5 of a.
    EXPECT_EQ(S.OrdreDansReleveMax(C1), 5u);
    EXPECT_EQ(S.OrdreDansRegroupementMax(C1, surMatiere), 3u);
    EXPECT_EQ(S.OrdreRegroupementDeLaSurMatiere(C1, surMatiere), 2u);
    EXPECT_EQ(S.ServicesDeLaSurMatiere(surMatiere), TCardinalDynArray{a});

    uint32_t ordre = 9, dans = 9, sm = 9;
    // sous has no orders of its own and answers those of its father a: 2, 3 and the same grouping
    // subject.
    EXPECT_TRUE(S.OrdresDansBulletin(sous, ordre, dans, sm));
    EXPECT_EQ(ordre, 2u);
    EXPECT_EQ(dans, 3u);
    EXPECT_EQ(sm, surMatiere);
    // A group service without class has no place in a bulletin: the call answers false and sets
    // the three values to 0.
    const uint32_t enGroupe = Service(GS_Matiere, Maths, 0, G, P);
    EXPECT_FALSE(S.OrdresDansBulletin(enGroupe, ordre, dans, sm));
    EXPECT_EQ(ordre + dans + sm, 0u);
}

TEST_F(TServicesEssai, CoEnseignementEtRattachement) {
    const uint32_t co = Service(GS_Matiere, Maths, C1, 0, P);
    // The flag is set on the subject service alone; the co-teachers are then read from its
    // sub-services.
    Modifier(co, [](TypeService &A) { A.EstEnCoEnseignement = true; });
    const uint32_t parP = Service(GS_SousMatiere, Oral, C1, 0, P, co);
    const uint32_t parQ = Service(GS_SousMatiere, Ecrit, C1, 0, Q, co);
    // P is responsible for the service and is left out with false; true adds P to the co-teachers.
    EXPECT_EQ(S.ProfesseursEnCoEnseignement(co, false), TypeEnsembleCardinal{Q});
    EXPECT_EQ(S.ProfesseursEnCoEnseignement(co, true), TypeEnsembleCardinal({P, Q}));
    // parQ does not carry the flag itself and takes the state of co. Its teachers are likewise
    // those of the whole service, P as well as Q.
    EXPECT_TRUE(S.EstEnCoEnseignement(parQ));
    EXPECT_EQ(S.ProfesseursDuService(parQ), TypeEnsembleCardinal({P, Q}));
    EXPECT_TRUE(S.EstProfesseurDuService(co, Q));
    EXPECT_TRUE(S.EstCoEnseignantDuService(co, Q));
    EXPECT_TRUE(S.EstProfesseurEnCoEnseignement(co, P));
    // Q teaches only parQ, but co-teaching brings in the subject service and its other sub-service
    // parP.
    EXPECT_EQ(S.ServicesDuProfesseurAvecCoEnseignement(Q), TypeEnsembleCardinal({co, parP, parQ}));
    EXPECT_EQ(S.MatieresDesServicesDuProfesseur(Q, 0), TypeEnsembleCardinal{Maths});
    EXPECT_EQ(S.ServicesMatiereDuProfesseur(Q), TypeEnsembleCardinal{co});
    // The map is keyed by service number, and the set for co includes the responsible teacher P.
    TypeProfesseursParService coEnseignants;
    S.CoEnseignantsParService(Maths, C1, 0, &coEnseignants);
    EXPECT_EQ(coEnseignants.value(co), TypeEnsembleCardinal({P, Q}));
    // Sub-services all taught by the responsible teacher leave no co-teacher.
    Modifier(parQ, [&](TypeService &A) { A.NumeroProfesseur = P; });
    EXPECT_TRUE(S.ProfesseursEnCoEnseignement(co, false).IsEmpty());

    // A class part of a group service attached to the whole-class service.
    const uint32_t groupe = Service(GS_Matiere, Maths, 0, G, Q);
    const uint32_t partie = Service(GS_Matiere, Maths, C1, G, Q, groupe);
    // The attachment is stored as an Ident, like the father link, and it sits on the class part
    // rather than on the group service.
    Modifier(partie, [&](TypeService &A) { A.IdentServiceRattachement = Ident(co); });
    // The group service answers through its part, which is the row that holds the attachment.
    EXPECT_EQ(S.ServicesDeRattachement(groupe), TypeEnsembleCardinal{co});
    EXPECT_EQ(S.ServicesDeRattachement(partie), TypeEnsembleCardinal{co});
    // Seen from co, the attached service is the part itself, whereas the linked services name its
    // group service and include co.
    EXPECT_EQ(S.ServicesRattaches(co, false), TypeEnsembleCardinal{partie});
    EXPECT_EQ(S.ServicesLies(co), TypeEnsembleCardinal({co, groupe}));
    EXPECT_TRUE(S.EstRattache(groupe));
    // groupe counts as attached because of its part, while co, the target of the attachment, does
    // not.
    EXPECT_FALSE(S.EstServiceMatiereNonRattache(groupe));
    EXPECT_TRUE(S.EstServiceMatiereNonRattache(co));
    // By now co has sub-services and an attached part.
    EXPECT_FALSE(S.EstServiceTerminal(co));
    // One teacher with services is enough, and the unknown number 9999 does no harm to the answer.
    EXPECT_TRUE(S.ProfesseursOntDesServices(TCardinalDynArray{9999, Q}));
}

// A class part taught by another teacher than its group service: its father's teachers
// join its own; a service without father has its own only.
TEST_F(TServicesEssai, ProfesseursDuServiceEtDuPere) {
    const uint32_t groupe = Service(GS_Matiere, Maths, 0, G, Q);
    const uint32_t partie = Service(GS_Matiere, Maths, C1, G, P, groupe);
    // The father's teacher Q is not among the teachers of the part itself; only the next query
    // adds him.
    EXPECT_EQ(S.ProfesseursDuService(partie), TypeEnsembleCardinal{P});
    EXPECT_EQ(S.ProfesseursDuServiceEtDuPere(partie), TypeEnsembleCardinal({P, Q}));
    // groupe is its own father, so joining the father's teachers brings nobody new.
    EXPECT_EQ(S.ProfesseursDuServiceEtDuPere(groupe), TypeEnsembleCardinal{Q});
    // An unknown service gives an empty set, with no exception.
    EXPECT_TRUE(S.ProfesseursDuServiceEtDuPere(999).IsEmpty());
}
