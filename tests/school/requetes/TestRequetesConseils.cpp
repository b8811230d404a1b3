/*
 * Checks what TRequetesConseils answers about class councils: whom they gather, when they are
 * held, which courses they cancel and who is caught in a conflict. Two fixtures supply the rows.
 * With the first, a test builds its own sessions, councils and people through short helpers; the
 * second starts from a ready school, session and council and serves the tests on subjects,
 * durations and headcounts. Creation order counts, since a council needs the number of its session
 * and a link the number of its council. Teachers, classes and rooms are linked to the course
 * behind a council, whereas pupils, guardians and staff are convened to the council itself.
 */
#include "school/requetes/RequetesConseils.h"

#include "school/HorlogeEssai.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/conseils/AssociationMatiereEffectif.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/HoraireSession.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/conseils/RelationClasseResponsable.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/MatiereDuree.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/Responsable.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/types/Conseil.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"
#include "school/types/PositionPlage.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using G = TypeGenreRessource;
using GR = TypeGenreRessource;

// Sessions of CreerSessionConseil, councils and the people they gather. Week 6 runs from
// Monday 4 to Friday 8 October 2021.
struct TConseilsEssai : TAnneeScolaireEssai {
    // The reference is bound while the fixture is being constructed, so Base must already be set
    // by the constructor of TAnneeScolaireEssai. A Base filled in by a SetUp would come too late.
    TRequetesConseils &Q = *Base->RequetesConseils;

    // With an empty AModifier the session keeps the defaults on which the expected values rest:
    // four places a day, a day that starts at timetable place 8, and the first term as grading
    // period. Tests that need another period, day length or starting place set it through
    // AModifier.
    uint32_t Session(TDateTime ADebut, TDateTime AFin,
                     const std::function<void(TypeSessionConseil &)> &AModifier = {}) {
        return CreerSessionConseil(*Base, ADebut, AFin, AModifier);
    }
    // APlace counts the session's own places from 0 and runs on from day to day. With four places
    // a day, place 4 opens the second day and place 16 the fifth. With the default duration of 2,
    // a council at place 0 fills places 0 and 1.
    uint32_t Conseil(uint32_t ASession, uint32_t APlace = 0, TypeEtatCours AEtat = Pose,
                     uint32_t ADuree = 2) {
        return CreerConseil(*Base, ASession, APlace, AEtat, ADuree);
    }
    // Resource links hang on the council's course and not on the council, so Lier needs this
    // number before it can create a relation.
    uint32_t CoursDuConseil(uint32_t AConseil) {
        return Base->XiConseilDeClasse->GetNumeroCours(AConseil);
    }
    // A resource of the council's course, indispensable or not.
    uint32_t Lier(uint32_t AConseil, TypeGenreRessource AGenre, uint32_t ANumero,
                  bool AObligatoire = true) {
        // The flag is written for false and left alone for true, so the helper counts on
        // LierAuCours creating an indispensable relation. If that default changed, the tests that
        // expect an indispensable teacher would fail.
        const uint32_t n = LierAuCours(*Base, CoursDuConseil(AConseil), AGenre, ANumero);
        if (!AObligatoire) Obligatoire(n, false);
        return n;
    }
    void Obligatoire(uint32_t ARelation, bool AObligatoire) {
        // Takes a copy of the whole row, so that Modifier writes the other fields back with the
        // values they had.
        TypeRelationCoursRessource r =
            *Base->XiRelationCoursRessource->GetArticleExistant(ARelation);
        r.RessourceObligatoire = AObligatoire;
        Base->XiRelationCoursRessource->Modifier(ARelation, r);
    }
    // Unlike Lier, this sets the flag directly in the new row and names the council instead of its
    // course. The number returned is that of the convocation, not of the person; the tests on
    // convocations to come and on the president compare against it.
    uint32_t Convoquer(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                       bool AObligatoire = true) {
        return Base->XiConvocationConseil->Creer(
            TypeConvocationConseil{0, AConseil, AGenre, APersonne, AObligatoire});
    }
    // A teaching course at timetable place APlace over ASemaines.
    uint32_t Cours(uint32_t APlace, TypeDomaine ASemaines, uint32_t ADuree = 2) {
        // ASemaines is used twice, as the weeks handed to CreerCours and as DomaineCours of the
        // row, so the two cannot disagree. With APlace 7 and the default duration of 2, the course
        // fills timetable places 7 and 8.
        return CreerCours(*Base, ASemaines, [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = ADuree;
            r.DomaineCours = ASemaines;
            r.Etat = Pose;
        });
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, QStringLiteral("Paul")));
    }
    uint32_t Salle(const QString &ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 0, 0, false, {}, 0});
    }
    // APresident gives the right to preside, which is a separate matter from being convened as
    // GCC_President. A person may have either one without the other, and several queries treat a
    // president without the right differently.
    uint32_t Personnel(const QString &ANom, bool APresident = false) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        p.PresidentConseil = APresident;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom.toLower());
        return Base->XiPersonnel->Creer(p);
    }
    uint32_t Responsable(const QString &ANom) {
        TypeResponsable r;
        Base->XiResponsable->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom.toLower());
        return Base->XiResponsable->Creer(r);
    }
};

// The small school of ElevesEssai (weeks 1 to 3 of September 2018) with a session in week 2
// whose council gathers its classes.
struct TMatieresConseilEssai : TElevesEssai {
    TRequetesConseils &Q = *Base->RequetesConseils;
    uint32_t Session = 0, Conseil = 0, Prof = 0;
    // Covers the three weeks of the small school. Courses made by CoursDe run over these weeks,
    // and most queries of these tests ask about the same range.
    const TypeDomaine Annee = Semaines(1, 3);

    // The parent's SetUp comes first because the rows below are added to the school it prepares.
    // After that the session must precede the council, which is created with the session's number.
    void SetUp() override {
        TElevesEssai::SetUp();
        Session = CreerSessionConseil(*Base, J(2018, 9, 10), J(2018, 9, 14));
        Conseil = CreerConseil(*Base, Session, 0, Pose);
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    }
    // Adds to the single council of the fixture, so a second call in the same test would extend
    // its classes and not replace them.
    void ClassesDuConseil(std::initializer_list<uint32_t> AClasses) {
        for (const uint32_t k : AClasses)
            LierAuCours(*Base, Base->XiConseilDeClasse->GetNumeroCours(Conseil), GR::Classe, k);
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    // Any genre other than Classe is treated as a class part, so callers must pass one of these
    // two. The row is dereferenced at once, which means ANumero has to exist.
    void Typer(GR AGenre, uint32_t ANumero, uint32_t AEffectif) {
        if (AGenre == GR::Classe) {
            TypeClasse r = *Base->XiClasse->Get(ANumero);
            r.Effectif = AEffectif;
            Base->XiClasse->Modifier(ANumero, r);
        } else {
            TypePartieDeClasse r = *Base->XiPartieDeClasse->Get(ANumero);
            r.Effectif = AEffectif;
            Base->XiPartieDeClasse->Modifier(ANumero, r);
        }
    }
    // A placed course of the teacher, of ADuree places, in the subject, with the resources.
    uint32_t CoursDe(uint32_t AMatiere, uint32_t ADuree,
                     std::initializer_list<TypeGenreRessourceEtNumero> ARessources,
                     TypeEtatCours AEtat = Pose) {
        // Place and weeks are the same for all these courses; a test varies the subject, the
        // duration, the resources and the state. A course passed with APoser still has a place and
        // weeks in its row, so its state alone is what sets it apart.
        const uint32_t c = CreerCours(*Base, Annee, [&](TypeCours &r) {
            r.Place = 0;
            r.Duree = ADuree;
            r.DomaineCours = Annee;
            r.Etat = AEtat;
            r.NumeroMatiere = AMatiere;
        });
        // The teacher is linked to each course here, so a test lists just the classes, parts or
        // groups that follow the course.
        LierAuCours(*Base, c, GR::Professeur, Prof);
        for (const TypeGenreRessourceEtNumero &r : ARessources)
            LierAuCours(*Base, c, r.Genre, r.Numero);
        return c;
    }
    // Takes the expected duration from another query class instead of writing a number, so the
    // tests need not know how places are turned into a duration. The subject returned through
    // matiere is not used.
    double DureeAttendue(uint32_t ACours) {
        uint32_t matiere = 0;
        return Base->RequetesCoursDeRessource->DureeDeRessourceDansCours(
            TypeDateEffet::MakeAnnuel, ACours, GR::Professeur, Prof, Annee, matiere);
    }
};
} // namespace

// A course ending at 18:00 (timetable places 7-8) meets the first session place of a
// session day starting at place 8, so a council there takes its people away.
TEST_F(TConseilsEssai, DomaineAnnulationParConseils) {
    // s1 falls in week 6 and s2 in week 7. The evening course runs in weeks 5 to 8, so weeks 5 and
    // 8 stay free of councils and must be missing from the answer.
    const uint32_t s1 = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t s2 = Session(J(2021, 10, 11), J(2021, 10, 15));
    const uint32_t k1 = Conseil(s1), k2 = Conseil(s2);
    const uint32_t prof = Professeur(u"Martin"_s);
    const uint32_t relation1 = Lier(k1, G::Professeur, prof);
    Lier(k2, G::Professeur, prof);
    // The course fills timetable places 7 and 8, and a council at session place 0 fills 8 and 9.
    // They share place 8, which is enough to cancel the course.
    const uint32_t soir = Cours(7, Semaines(5, 8));
    LierAuCours(*Base, soir, G::Professeur, prof);

    MappingCardinalDomaine parConseil;
    TypeDomaine domaine;
    Q.DomainesAnnulationParConseils(soir, DomainePlein, parConseil, domaine,
                                    std::vector<uint32_t>{s1, s2});
    // The overall domain is the union of the councils' weeks, while parConseil keeps one entry per
    // council: week 6 for k1 and week 7 for k2.
    EXPECT_EQ(domaine, Semaines(6, 7));
    EXPECT_EQ(parConseil.Count(), 2);
    EXPECT_EQ(parConseil.GetValue(k1), Semaines(6, 6));
    EXPECT_EQ(parConseil.GetValue(k2), Semaines(7, 7));
    EXPECT_EQ(Q.DomaineAnnulationParConseils(soir, DomainePlein), Semaines(6, 7));
    // Naming s2 alone removes the week of s1 from the answer, although the teacher is still
    // expected at k1.
    EXPECT_EQ(
        Q.DomaineAnnulationParConseilsDesSessions(soir, DomainePlein, std::vector<uint32_t>{s2}),
        Semaines(7, 7));
    // The asked weeks bound the answer.
    EXPECT_EQ(Q.DomaineAnnulationParConseils(soir, Semaines(7, 10)), Semaines(7, 7));

    // A morning course, a council course and a missing course lose nothing.
    const uint32_t matin = Cours(1, Semaines(5, 8));
    // The same teacher is linked to the morning course, so the empty answer comes from the hour
    // alone: places 1 and 2 lie well before session place 0, which is timetable place 8.
    LierAuCours(*Base, matin, G::Professeur, prof);
    EXPECT_TRUE(Q.DomaineAnnulationParConseils(matin, DomainePlein).EstVide());
    EXPECT_TRUE(Q.DomaineAnnulationParConseils(CoursDuConseil(k1), DomainePlein).EstVide());
    EXPECT_TRUE(Q.DomaineAnnulationParConseils(9999, DomainePlein).EstVide());

    // A teacher at the council without being indispensable keeps his course.
    Obligatoire(relation1, false);
    // Week 6 drops out because relation1 belongs to k1; the relation with k2 is still
    // indispensable and keeps week 7.
    EXPECT_EQ(Q.DomaineAnnulationParConseils(soir, DomainePlein), Semaines(7, 7));
}

// Who cancels: teachers, rooms and staff, not classes; an unplaced or
// non-overlapping council cancels nothing.
TEST_F(TConseilsEssai, DomaineAnnulationParConseilsSelonLaRessource) {
    const uint32_t s = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t prof = Professeur(u"Martin"_s), salle = Salle(u"B12"_s),
                   classe = Base->CreerClasse(u"3A"_s), personnel = Personnel(u"Blanc"_s),
                   president = Personnel(u"Noir"_s, true), sansDroit = Personnel(u"Gris"_s);
    // Each case links a resource to a council with the given place and state, then gives the same
    // resource to an evening course at timetable places 7 and 8. A council at session place 2
    // starts at timetable place 10, after the course, and one at session place 4 falls on Tuesday.
    const struct {
        const char *cas;
        std::function<void(uint32_t)> lierAuConseil;
        G genre;
        uint32_t numero;
        uint32_t place;
        TypeEtatCours etat;
        bool annule;
    } cas[] = {
        {"teacher", [&](uint32_t k) { Lier(k, G::Professeur, prof); }, G::Professeur, prof, 0, Pose,
         true},
        {"placed by hand", [&](uint32_t k) { Lier(k, G::Professeur, prof); }, G::Professeur, prof,
         0, Impose, true},
        {"unplaced", [&](uint32_t k) { Lier(k, G::Professeur, prof); }, G::Professeur, prof, 0,
         APoser, false},
        {"later place", [&](uint32_t k) { Lier(k, G::Professeur, prof); }, G::Professeur, prof, 2,
         Pose, false},
        {"other day", [&](uint32_t k) { Lier(k, G::Professeur, prof); }, G::Professeur, prof, 4,
         Pose, false},
        {"room", [&](uint32_t k) { Lier(k, G::Salle, salle); }, G::Salle, salle, 0, Pose, true},
        {"class", [&](uint32_t k) { Lier(k, G::Classe, classe); }, G::Classe, classe, 0, Pose,
         false},
        {"staff", [&](uint32_t k) { Convoquer(k, GCC_AutrePersonnel, personnel); }, G::Personnel,
         personnel, 0, Pose, true},
        {"staff not indispensable",
         [&](uint32_t k) { Convoquer(k, GCC_AutrePersonnel, personnel, false); }, G::Personnel,
         personnel, 0, Pose, false},
        {"president", [&](uint32_t k) { Convoquer(k, GCC_President, president); }, G::Personnel,
         president, 0, Pose, true},
        // Presiding without the right does not count.
        {"president without the right", [&](uint32_t k) { Convoquer(k, GCC_President, sansDroit); },
         G::Personnel, sansDroit, 0, Pose, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        // The cases share the same people and the same session, so their rows must not pile up. If
        // the council of the first case remained, the teacher would still lose week 6 in the
        // "unplaced" case, which expects an empty domain.
        FaireEtAnnuler(*Base, [&] {
            c.lierAuConseil(Conseil(s, c.place, c.etat));
            const uint32_t soir = Cours(7, Semaines(5, 8));
            LierAuCours(*Base, soir, c.genre, c.numero);
            // A default TypeDomaine stands for no cancelled week. When the course is cancelled,
            // week 6 is the answer, as the session has no other week.
            EXPECT_EQ(Q.DomaineAnnulationParConseils(soir, DomainePlein),
                      c.annule ? Semaines(6, 6) : TypeDomaine());
        });
    }
}

TEST_F(TConseilsEssai, ConseilsDeRessource) {
    const uint32_t s1 = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t s2 = Session(J(2021, 10, 11), J(2021, 10, 15));
    // k1 and k2 share a session but fall on different days, and k3 belongs to the other session.
    // This lets the queries limited to a session be told apart from those that cover them all.
    const uint32_t k1 = Conseil(s1), k2 = Conseil(s1, 4), k3 = Conseil(s2);
    const uint32_t prof = Professeur(u"Martin"_s), salle = Salle(u"B12"_s);
    // Linked twice to one council: listed and counted twice.
    Lier(k1, G::Professeur, prof);
    Lier(k1, G::Professeur, prof, false);
    Lier(k2, G::Professeur, prof, false);
    Lier(k3, G::Professeur, prof);
    Lier(k2, G::Salle, salle);
    // The last argument keeps the indispensable relations alone. Without it the list has k1 twice
    // and k2 once; with it just the first relation to k1 remains, since the second one and that of
    // k2 carry false.
    EXPECT_EQ(Q.ConseilsDeRessourceDansSession(s1, G::Professeur, prof, false),
              TypeListeCardinal({k1, k1, k2}));
    EXPECT_EQ(Q.ConseilsDeRessourceDansSession(s1, G::Professeur, prof, true),
              TypeListeCardinal({k1}));
    EXPECT_EQ(Q.RelationsDeRessourceDansConseilsDeSession(s1, G::Professeur, prof).Count(), 3);
    EXPECT_EQ(Q.CoursConseilsDeRessourceDansSession(s1, G::Professeur, prof),
              TypeListeCardinal({CoursDuConseil(k1), CoursDuConseil(k1), CoursDuConseil(k2)}));
    // Period 0 sets no limit. Counting relations gives two for k1, one for k2 and one for k3,
    // hence 4 although the teacher sits in three councils.
    EXPECT_EQ(Q.NombreConseilsDuProfesseur(0, prof, false), 4);
    // Counts indispensable relations alone: one with k1 and one with k3, each of duration 2, which
    // makes 4.
    EXPECT_EQ(Q.DureeConseilsDuProfesseur(0, prof, true), 4);
    // Both sessions keep the default period, so the second term has no council for this teacher.
    EXPECT_EQ(Q.NombreConseilsDuProfesseur(
                  Base->XiPeriodeNotation->GetPeriodeOfficielle(SecondTrimestre), prof, false),
              0);
    // The result is a set, so k1 appears once here even though it is linked twice.
    EXPECT_EQ(Q.ConseilsDeRessource(G::Professeur, prof, false, false),
              TypeEnsembleCardinal({k1, k2, k3}));
    EXPECT_EQ(Q.ConseilsDeRessource(G::Salle, salle, false, false), TypeEnsembleCardinal({k2}));
    EXPECT_TRUE(Q.ConseilsDeRessource(G::Groupe, 1, false, false).IsEmpty());

    // Staff by convocation; presiding counts in a session only with the right to preside.
    const uint32_t avecDroit = Personnel(u"Noir"_s, true), sansDroit = Personnel(u"Gris"_s);
    // sansDroit presides k1 without the right and merely attends k2, where he is not
    // indispensable. The expectations below separate these two roles.
    Convoquer(k1, GCC_President, sansDroit);
    Convoquer(k2, GCC_AutrePersonnel, sansDroit, false);
    Convoquer(k3, GCC_President, avecDroit);
    // The last argument chooses the role: true gives the councils the person presides, false the
    // others he is convened to. No right to preside is asked for here, so k1 is found for
    // sansDroit.
    EXPECT_EQ(Q.ConseilsDeRessource(G::Personnel, sansDroit, false, true),
              TypeEnsembleCardinal({k1}));
    EXPECT_EQ(Q.ConseilsDeRessource(G::Personnel, sansDroit, false, false),
              TypeEnsembleCardinal({k2}));
    // The only convocation outside presiding is the one to k2, and it carries false, so asking for
    // indispensable ones leaves nothing.
    EXPECT_TRUE(Q.ConseilsDeRessource(G::Personnel, sansDroit, true, false).IsEmpty());
    // Within a session the right does count: k1 is left out for sansDroit, while the next
    // expectation finds k3 for avecDroit, who has the right.
    EXPECT_EQ(Q.ConseilsDeRessourceDansSession(s1, G::Personnel, sansDroit, false),
              TypeListeCardinal({k2}));
    EXPECT_EQ(Q.ConseilsDeRessourceDansSession(s2, G::Personnel, avecDroit, false),
              TypeListeCardinal({k3}));
    // This query is asked for an explicit kind of convocation and returns the course of k1 even
    // though the person lacks the right to preside.
    EXPECT_EQ(Q.CoursConseilsDuConvoqueDansSession(s1, GCC_President, sansDroit),
              TypeListeCardinal({CoursDuConseil(k1)}));

    // Convocations to come: from the sessions not ended, limited to the councils asked
    // unless the array starts with 0.
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    const uint32_t c1 = Convoquer(k1, GCC_Eleve, eleve), c3 = Convoquer(k3, GCC_Eleve, eleve);
    EXPECT_EQ(Q.ConvocationsAVenir(GCC_Eleve, eleve, J(2021, 10, 1), std::vector<uint32_t>{0}),
              TypeEnsembleCardinal({c1, c3}));
    // An empty array behaves like one that starts with 0 and sets no limit on the councils. Code
    // that passes an empty selection therefore gets all the convocations to come.
    EXPECT_EQ(Q.ConvocationsAVenir(GCC_Eleve, eleve, J(2021, 10, 1), {}),
              TypeEnsembleCardinal({c1, c3}));
    EXPECT_EQ(Q.ConvocationsAVenir(GCC_Eleve, eleve, J(2021, 10, 1), std::vector<uint32_t>{k3}),
              TypeEnsembleCardinal({c3}));
    // On 9 October session s1, which ended on the 8th, is over, while s2 lasts until the 15th, so
    // c3 alone is left.
    EXPECT_EQ(Q.ConvocationsAVenir(GCC_Eleve, eleve, J(2021, 10, 9), {}),
              TypeEnsembleCardinal({c3}));
}

TEST_F(TConseilsEssai, ParticipantsClassesEtSalles) {
    const uint32_t s = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t k1 = Conseil(s), k2 = Conseil(s, 4);
    const uint32_t p1 = Professeur(u"Martin"_s), p2 = Professeur(u"Durand"_s);
    const uint32_t a = Base->CreerClasse(u"3A"_s), b = Base->CreerClasse(u"3B"_s);
    const uint32_t salle = Salle(u"B12"_s), eleve = Base->CreerEleve(u"Petit"_s);
    const uint32_t parent = Responsable(u"Petit"_s), president = Personnel(u"Noir"_s, true);
    // The flags are mixed on purpose: p2, class b and the pupil are not indispensable. Teachers
    // and pupils with false must vanish when the indispensable ones are asked for, whereas classes
    // must stay.
    Lier(k1, G::Professeur, p1);
    Lier(k1, G::Professeur, p2, false);
    Lier(k1, G::Classe, b, false);
    Lier(k1, G::Classe, a);
    Lier(k1, G::Salle, salle);
    Lier(k2, G::Classe, b);
    Convoquer(k1, GCC_Eleve, eleve, false);
    Convoquer(k1, GCC_Responsable, parent);
    Convoquer(k1, GCC_President, president);

    EXPECT_EQ(Q.ParticipantsDuConseil(k1, PC_Professeur, false), TypeEnsembleCardinal({p1, p2}));
    EXPECT_EQ(Q.ParticipantsDuConseil(k1, PC_Professeur, true), TypeEnsembleCardinal({p1}));
    EXPECT_EQ(Q.ParticipantsDuConseil(k1, PC_Eleve, false), TypeEnsembleCardinal({eleve}));
    EXPECT_TRUE(Q.ParticipantsDuConseil(k1, PC_Eleve, true).IsEmpty());
    // The president is found under the staff genre, because a convocation as GCC_President
    // designates a member of staff.
    EXPECT_EQ(Q.ParticipantsDuConseilDeGenre(k1, G::Personnel, false),
              TypeEnsembleCardinal({president}));
    // Class b was linked before a, so the expected order is not the order in which the links were
    // made.
    EXPECT_EQ(Q.ClassesDuConseil(k1), TypeListeCardinal({a, b}));
    EXPECT_EQ(Q.SallesDuConseil(k1), TypeListeCardinal({salle}));
    EXPECT_TRUE(Q.ClassesDuConseil(9999).IsEmpty());
    // Class b is linked to both councils of the session and counts once in the set.
    EXPECT_EQ(Q.ClassesDeLaSession(s), TypeEnsembleCardinal({a, b}));
    // Classes and rooms whatever the flag; a group attends nothing.
    EXPECT_EQ(Q.RessourcesDuConseilDeGenre(k1, G::Classe, true), TypeListeCardinal({a, b}));
    EXPECT_TRUE(Q.RessourcesDuConseilDeGenre(k1, G::Groupe, false).IsEmpty());

    const std::vector<uint32_t> deux{k1, k2};
    // The result is indexed by genre. It covers participants alone, so the entry for classes stays
    // empty although k1 and k2 have some.
    const TypeEnsemblesRessources parGenre = Q.ParticipantsDesConseilsParGenre(deux, false);
    EXPECT_EQ(parGenre[G::Professeur], TypeEnsembleCardinal({p1, p2}));
    EXPECT_EQ(parGenre[G::Responsable], TypeEnsembleCardinal({parent}));
    EXPECT_TRUE(parGenre[G::Classe].IsEmpty());
    // This variant adds classes and rooms to the participants. With the flag set, p2 and the pupil
    // disappear, but class b is kept despite its link being marked false.
    const TypeEnsemblesRessources ressources = Q.RessourcesDuConseilParGenre(k1, true);
    EXPECT_EQ(ressources[G::Professeur], TypeEnsembleCardinal({p1}));
    EXPECT_EQ(ressources[G::Classe], TypeEnsembleCardinal({a, b}));
    EXPECT_EQ(ressources[G::Salle], TypeEnsembleCardinal({salle}));
    EXPECT_EQ(ressources[G::Responsable], TypeEnsembleCardinal({parent}));
    EXPECT_TRUE(ressources[G::Eleve].IsEmpty());

    // Guardians convened in the session, or for session 0 delegates and those convened
    // anywhere.
    const uint32_t delegue = Responsable(u"Grand"_s), autre = Responsable(u"Moyen"_s);
    // delegue is tied to class a without any convocation, which makes him visible for session 0
    // but not for s. autre has neither tie nor convocation and must never show up.
    Base->XiRelationClasseResponsable->Creer(TypeRelationClasseResponsable{0, a, delegue, {}});
    EXPECT_EQ(Q.ResponsablesConvoques(s, true), TypeEnsembleCardinal({parent}));
    EXPECT_EQ(Q.ResponsablesConvoques(0, true), TypeEnsembleCardinal({parent, delegue}));
    EXPECT_FALSE(Q.ResponsablesConvoques(0, true).Contains(autre));
}

TEST_F(TConseilsEssai, PresidentEtProfesseursPrincipaux) {
    const uint32_t s = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t k1 = Conseil(s), k2 = Conseil(s, 4), k3 = Conseil(s, 8);
    const uint32_t president = Personnel(u"Noir"_s, true);
    const uint32_t convocation = Convoquer(k2, GCC_President, president);
    // Starts at 1 so that the test notices a query that leaves the output untouched: without a
    // president it must be reset to 0.
    uint32_t n = 1;
    EXPECT_EQ(Q.PremierConvoqueDuConseilAvecConvocation(k1, n), 0u);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(Q.PremierConvoqueDuConseilAvecConvocation(k2, n), president);
    EXPECT_EQ(n, convocation);
    // The output must again be the number of the convocation, not that of the person or of the
    // council.
    EXPECT_TRUE(Q.EstPresidentDuConseilAvecConvocation(president, k2, n));
    EXPECT_EQ(n, convocation);
    EXPECT_FALSE(Q.EstPresidentDuConseil(president, k1));
    EXPECT_TRUE(Q.PresideUnConseil(president));
    // Councils without president do not make nobody a president.
    EXPECT_FALSE(Q.PresideUnConseil(0));
    EXPECT_EQ(Q.ConseilsPresidesDansSession(s, president), TypeListeCardinal({k2}));

    const uint32_t a = Base->CreerClasse(u"3A"_s), b = Base->CreerClasse(u"3B"_s);
    const uint32_t p1 = Professeur(u"Martin"_s), p2 = Professeur(u"Durand"_s);
    // k1 and k3 receive one class each and k2 none. The link between a class and its main teacher
    // is what ties p1 to k1 and p2 to k3; neither teacher is linked to a council directly.
    Lier(k1, G::Classe, a);
    Lier(k3, G::Classe, b);
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, a, p1});
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, b, p2});
    EXPECT_TRUE(Q.EstProfesseurPrincipalDuConseil(p1, k1));
    EXPECT_FALSE(Q.EstProfesseurPrincipalDuConseil(p2, k1));
    EXPECT_FALSE(Q.EstProfesseurPrincipalDuConseil(p1, 9999));
    // k2 has no class and adds nothing to the set, without disturbing the two others.
    EXPECT_EQ(Q.ProfesseursPrincipauxDesConseils(std::vector<uint32_t>{k1, k2, k3}),
              TypeEnsembleCardinal({p1, p2}));
}

// The three-state box over a selection: (result, all).
TEST_F(TConseilsEssai, EtatObligation) {
    const uint32_t s = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t k = Conseil(s);
    const uint32_t p[3] = {Professeur(u"A"_s), Professeur(u"B"_s), Professeur(u"C"_s)};
    // Unknown: no relation, or two.
    enum Drapeau { Non, Oui, SansRelation, DeuxRelations };
    // The cases agree on one reading: people with an unknown state are passed over, the result is
    // true as soon as one known person is indispensable, and all is true when each known person
    // is. If nobody is known, both are false. In "first unknown, then mixed" the first known flag
    // is Non, yet the result is true because the third is Oui.
    const struct {
        const char *cas;
        Drapeau drapeaux[3];
        bool resultat, tous;
    } cas[] = {
        {"all", {Oui, Oui, Oui}, true, true},
        {"second not", {Oui, Non, Oui}, true, false},
        {"none", {Non, Non, Non}, false, false},
        {"first without relation", {SansRelation, Oui, Oui}, true, true},
        {"first with two relations", {DeuxRelations, Oui, Oui}, true, true},
        {"first unknown, then mixed", {SansRelation, Non, Oui}, true, false},
        {"none known", {SansRelation, DeuxRelations, SansRelation}, false, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        FaireEtAnnuler(*Base, [&] {
            for (int i = 0; i < 3; ++i) {
                if (c.drapeaux[i] == SansRelation) continue;
                // For DeuxRelations this link and the next are both indispensable, and the person
                // still counts as unknown. So it is the number of relations that matters here, not
                // a contradiction between their flags.
                Lier(k, G::Professeur, p[i], c.drapeaux[i] != Non);
                if (c.drapeaux[i] == DeuxRelations) Lier(k, G::Professeur, p[i]);
            }
            // Starts from the opposite of the expected value, so a query that forgets to write the
            // output makes the case fail.
            bool tous = !c.tous;
            EXPECT_EQ(Q.EtatObligationProfesseursDuConseil(k, p, tous), c.resultat);
            EXPECT_EQ(tous, c.tous);
        });
    }
    bool tous = true;
    // For a council that does not exist the output must be brought back to false too, which is why
    // it is set to true just before.
    EXPECT_FALSE(Q.EtatObligationProfesseursDuConseil(9999, p, tous));
    EXPECT_FALSE(tous);

    // Convened people: indispensable when convened so to this council.
    const uint32_t e1 = Base->CreerEleve(u"Un"_s), e2 = Base->CreerEleve(u"Deux"_s);
    // e1 alone is convened. Unlike a teacher without a relation, a person without a convocation
    // counts as not indispensable: adding e2 keeps the result true but turns the second value to
    // false.
    Convoquer(k, GCC_Eleve, e1);
    const std::vector<uint32_t> un{e1}, deux{e1, e2};
    EXPECT_TRUE(Q.EtatObligationConvoquesDuConseil(s, k, PC_Eleve, un, tous));
    EXPECT_TRUE(tous);
    EXPECT_TRUE(Q.EtatObligationConvoquesDuConseil(s, k, PC_Eleve, deux, tous));
    EXPECT_FALSE(tous);
}

TEST_F(TConseilsEssai, OccupationEtDuree) {
    const uint32_t s = Session(J(2021, 10, 4), J(2021, 10, 8));
    // k2 is unplaced, so it occupies no place, yet its duration must still enter the totals below.
    const uint32_t k1 = Conseil(s), k2 = Conseil(s, 4, APoser);
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    Convoquer(k1, GCC_Eleve, eleve);
    Convoquer(k2, GCC_Eleve, eleve, false);
    // The two periods both contain place 4. Naming std::pair in the first element fixes the type
    // of the list, and the second pair of braces is converted to it.
    for (const auto &[debut, fin] : {std::pair{2u, 4u}, {4u, 5u}})
        Base->XiIndisponibiliteParticipantConseil->Creer(
            TypeIndisponibiliteParticipantConseil{0, s, debut, fin, PC_Eleve, eleve});
    int32_t indisponibles = 0;
    uint32_t total = 0, indispensable = 0;
    // Places 2 to 4 and 4 to 5 merge into four distinct places in the set, while the counter adds
    // up the lengths, 3 + 2 = 5, so place 4 is counted twice there.
    EXPECT_EQ(Q.OccupationDuParticipant(s, eleve, PC_Eleve, indisponibles, total, indispensable),
              TypeEnsembleCardinal({2, 3, 4, 5}));
    EXPECT_EQ(indisponibles, 5);
    // The total is 2 + 2 for k1 and the unplaced k2. Just k1 convenes the pupil as indispensable,
    // which gives 2.
    EXPECT_EQ(total, 4u);
    EXPECT_EQ(indispensable, 2u);

    const uint32_t prof = Professeur(u"Martin"_s);
    // The flags are the reverse of the pupil's: the indispensable council is now the unplaced one,
    // and it counts for 2 all the same. This teacher has no unavailability, so the set is empty.
    Lier(k1, G::Professeur, prof, false);
    Lier(k2, G::Professeur, prof);
    EXPECT_TRUE(
        Q.OccupationDuParticipant(s, prof, PC_Professeur, indisponibles, total, indispensable)
            .IsEmpty());
    EXPECT_EQ(total, 4u);
    EXPECT_EQ(indispensable, 2u);
    // Here session 0 does not mean all sessions: the total goes back to 0, and the value left by
    // the previous call is overwritten.
    EXPECT_TRUE(
        Q.OccupationDuParticipant(0, prof, PC_Professeur, indisponibles, total, indispensable)
            .IsEmpty());
    EXPECT_EQ(total, 0u);

    EXPECT_EQ(Q.DureeDesConseils(std::vector<uint32_t>{k1, k2}), 4u);
    // A missing council raises an exception instead of counting for 0, so one wrong number spoils
    // the whole sum.
    EXPECT_THROW(Q.DureeDesConseils(std::vector<uint32_t>{k1, 9999}), EExceptionArticleInexistant);
}

TEST_F(TConseilsEssai, OrdreDesConseils) {
    const uint32_t s = Session(J(2021, 10, 4), J(2021, 10, 8));
    // The council of 3b is created before that of 3A, and so is its class. Sorting by number would
    // give the opposite of what is expected.
    const uint32_t k3b = Conseil(s), k3a = Conseil(s, 4), sansClasse = Conseil(s, 8);
    Lier(k3b, G::Classe, Base->CreerClasse(u"3b"_s));
    Lier(k3a, G::Classe, Base->CreerClasse(u"3A"_s));
    const uint32_t c3b = CoursDuConseil(k3b), c3a = CoursDuConseil(k3a),
                   c0 = CoursDuConseil(sansClasse);
    EXPECT_LT(Q.ComparerCoursConseils(c3a, c3b), 0);
    EXPECT_GT(Q.ComparerCoursConseils(c3b, c3a), 0);
    // A council without a class comes after those that have one, as long as no president is
    // involved.
    EXPECT_LT(Q.ComparerCoursConseils(c3b, c0), 0);
    EXPECT_EQ(Q.ComparerCoursConseils(c0, c0), 0);
    // A president comes first, whatever the classes.
    Convoquer(sansClasse, GCC_President, Personnel(u"Noir"_s, true));
    EXPECT_LT(Q.ComparerCoursConseils(c0, c3a), 0);
    // c0 goes from last to first through its president, and the other two keep the order of their
    // classes.
    EXPECT_EQ(Q.TrierCoursConseils(std::vector<uint32_t>{c3b, c3a, c0}),
              TypeListeCardinal({c0, c3a, c3b}));
}

TEST_F(TConseilsEssai, EtatsDesConseilsDeLaSession) {
    const uint32_t s = Session(J(2021, 10, 4), J(2021, 10, 8));
    // The four states fall into two groups: EnEchec and APoser count as not placed, Pose and
    // Impose as placed. The first two councils can both carry place 0, because it is the state
    // that decides.
    const uint32_t echec = Conseil(s, 0, EnEchec), aPoser = Conseil(s, 0, APoser),
                   pose = Conseil(s, 4, Pose), impose = Conseil(s, 8, Impose);
    // New councils are extracted; the first one no longer is.
    TypeConseilDeClasse horsExtraction = *Base->XiConseilDeClasse->GetArticleExistant(echec);
    horsExtraction.EstExtrait = false;
    Base->XiConseilDeClasse->Modifier(echec, horsExtraction);
    EXPECT_EQ(Q.EtatDuConseil(pose), Pose);
    // A council that does not exist is reported as still to be placed, so this answer alone does
    // not prove that the council exists.
    EXPECT_EQ(Q.EtatDuConseil(9999), APoser);
    // Extracted councils first.
    EXPECT_EQ(Q.CoursConseilsNonPlacesDeLaSession(s, false),
              TypeListeCardinal({CoursDuConseil(aPoser), CoursDuConseil(echec)}));
    // With true, the councils that are not extracted are left out. echec was created first but
    // came second in the list above, since it is no longer extracted.
    EXPECT_EQ(Q.CoursConseilsNonPlacesDeLaSession(s, true),
              TypeListeCardinal({CoursDuConseil(aPoser)}));
    EXPECT_EQ(Q.CoursConseilsEnEchecDeLaSession(s, false),
              TypeListeCardinal({CoursDuConseil(echec)}));
    EXPECT_EQ(Q.NombreConseilsPlacesDeLaSession(s, false), 2);
    EXPECT_EQ(Q.CoursConseilsDeLaSession(s).Count(), 4);
    EXPECT_EQ(Q.SessionDuCoursConseil(CoursDuConseil(pose)), s);
    EXPECT_EQ(Q.ConseilDeSessionEtCours(s, CoursDuConseil(impose)), impose);
    // The course does belong to a council, but not in the session asked for, so the answer is 0
    // and not the council's number.
    EXPECT_EQ(Q.ConseilDeSessionEtCours(s + 1, CoursDuConseil(impose)), 0u);

    // Unplaced councils of the session, or of participants.
    const std::vector<TypeGenreRessourceEtNumero> aucune;
    // An empty list of participants stands for the whole session and not for nobody.
    EXPECT_EQ(Q.ConseilsNonPlacesDesRessources(s, aucune, false),
              TypeEnsembleCardinal({echec, aPoser}));
    EXPECT_EQ(Q.ConseilsNonPlacesDesRessources(s, aucune, true), TypeEnsembleCardinal({aPoser}));
    const uint32_t prof = Professeur(u"Martin"_s), eleve = Base->CreerEleve(u"Durand"_s);
    // The teacher is linked to a council that failed and to one that is placed; the latter must
    // stay out of the answers below.
    Lier(echec, G::Professeur, prof);
    Lier(pose, G::Professeur, prof);
    Convoquer(aPoser, GCC_Eleve, eleve);
    EXPECT_EQ(Q.ConseilsNonPlacesDuParticipant(s, PC_Professeur, prof, false),
              TypeListeCardinal({echec}));
    // The set joins the councils of both participants. echec is expected even though the last
    // argument is true and it is not extracted: once participants are given, the flag that
    // narrowed the session-wide answer does not exclude it.
    EXPECT_EQ(Q.ConseilsNonPlacesDesRessources(
                  s,
                  std::vector<TypeGenreRessourceEtNumero>{{G::Professeur, prof}, {G::Eleve, eleve}},
                  true),
              TypeEnsembleCardinal({echec, aPoser}));
}

TEST_F(TConseilsEssai, ConseilsDUneClasse) {
    // s1 is left at its default period, which the expectations on t1 show to be the first term. s2
    // and s3 are moved to the second, so class b ends up with two councils in the same period.
    const uint32_t t1 = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    const uint32_t t2 = Base->XiPeriodeNotation->GetPeriodeOfficielle(SecondTrimestre);
    const uint32_t s1 = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t s2 =
        Session(J(2021, 10, 11), J(2021, 10, 15), [&](auto &r) { r.NumeroPeriodeNotation = t2; });
    const uint32_t s3 =
        Session(J(2021, 10, 18), J(2021, 10, 22), [&](auto &r) { r.NumeroPeriodeNotation = t2; });
    const uint32_t a = Base->CreerClasse(u"3A"_s), b = Base->CreerClasse(u"3B"_s);
    const uint32_t ka = Conseil(s1, 4), kb2 = Conseil(s2), kb3 = Conseil(s3);
    Lier(ka, G::Classe, a);
    Lier(kb2, G::Classe, b);
    Lier(kb3, G::Classe, b);
    EXPECT_EQ(Q.ConseilsDeLaClasse(b), TypeEnsembleCardinal({kb2, kb3}));
    EXPECT_EQ(Q.ConseilDeLaClassePourPeriode(t1, a), ka);
    // Two councils in one period: none is the class's.
    EXPECT_EQ(Q.ConseilDeLaClassePourPeriode(t2, b), 0u);
    EXPECT_EQ(Q.PeriodeNotationDuConseil(kb2), t2);
    // ka is at place 4 of a session that starts on Monday 4. With four places a day, 4 / 4 = 1,
    // one day after the start, hence Tuesday 5.
    EXPECT_EQ(Q.DateConseilDeLaClassePourPeriode(t1, a), J(2021, 10, 5));

    // Without a council, the date entered by hand; the grade closing of the classes.
    const auto lien = [&](uint32_t AClasse, uint32_t APeriode, TDateTime ASaisie,
                          TDateTime ACloture) {
        TypeRelationPeriodeNotationClasse r;
        Base->XiRelationPeriodeNotationClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        r.DateConseilSaisie = ASaisie;
        r.DateNoteCloture = ACloture;
        Base->XiRelationPeriodeNotationClasse->Creer(r);
    };
    // The 0 in the last position means that no closing date is entered, just as a 0 for the typed
    // date in the next row means there is none.
    lien(b, t2, J(2021, 12, 1), 0);
    lien(a, t1, 0, J(2021, 11, 20));
    // Class b has two councils in t2, so none is retained and the typed date is used. In t1 it has
    // neither a council nor a row, which gives 0.
    EXPECT_EQ(Q.DateConseilDeLaClasse(t2, b, false), J(2021, 12, 1));
    EXPECT_EQ(Q.DateConseilDeLaClasse(t1, b, false), 0);
    const uint32_t c = Base->CreerClasse(u"3C"_s);
    lien(c, t1, 0, J(2021, 11, 10));
    Lier(ka, G::Classe, c);
    // ka now gathers classes a and c, whose closings are 20 and 10 November: the earlier date is
    // returned. For kb2, the row of class b has no closing date and the answer is 0.
    EXPECT_EQ(Q.DateClotureDuConseil(ka), J(2021, 11, 10));
    EXPECT_EQ(Q.DateClotureDuConseil(kb2), 0);

    // Published only: nothing until the session's publication date.
    THorlogeEssai horloge(J(2021, 10, 1) + 0.5);
    // The clock stands at noon on 1 October. Publication date 0 sets no restriction, 2 October is
    // still to come and hides the date, and 1 October has already begun, so the date is shown.
    const struct {
        TDateTime publication;
        TDateTime attendue;
    } cas[] = {{0, J(2021, 10, 5)}, {J(2021, 10, 2), 0}, {J(2021, 10, 1), J(2021, 10, 5)}};
    for (const auto &x : cas) {
        TypeSessionConseil r = *Base->XiSessionConseil->GetArticleExistant(s1);
        r.DatePublicationDorvane = x.publication;
        Base->XiSessionConseil->Modifier(s1, r);
        // Just the query for published dates depends on publication; the next line must give the
        // same date in all three cases.
        EXPECT_EQ(Q.DateConseilDeLaClasse(t1, a, true), x.attendue);
        EXPECT_EQ(Q.DateConseilDeLaClasse(t1, a, false), J(2021, 10, 5));
    }
}

TEST_F(TConseilsEssai, DatesDesConseils) {
    // From Friday 1 October: session day 1 is Monday 4.
    const uint32_t s = Session(J(2021, 10, 1), J(2021, 10, 8));
    // With four places a day, places 5 and 7 both lie on day 1. k takes place 3 of that day alone,
    // and k5 takes places 1 and 2.
    const uint32_t k = Conseil(s, 7, Pose, 1), k5 = Conseil(s, 5), nonPlace = Conseil(s, 0, APoser);
    // Hours are stored as a fraction of a day, so 18.0 becomes 0.75. The rows are keyed by the
    // place within the day and by its start or end, and they serve all the days of the session.
    for (const auto &[place, position, heure] :
         {std::tuple{1u, H_Debut, 18.0}, {2u, H_Fin, 19.5}, {3u, H_Debut, 19.5}})
        Base->XiHoraireSession->Creer(TypeHoraireSession{0, s, place, position, heure / 24, {}});
    // Day 0 is Friday 1 October and day 1 is Monday 4: the weekend is skipped, so adding the day
    // index to the start date would give Saturday.
    EXPECT_EQ(Q.DateDuConseil(k), J(2021, 10, 4));
    EXPECT_EQ(Q.DateHeureDuConseil(k, false), J(2021, 10, 4) + 19.5 / 24);
    // No time row for the end of place 3: midnight.
    EXPECT_EQ(Q.DateHeureDuConseil(k, true), J(2021, 10, 4));
    // k5 starts with place 1, at 18:00, and ends with place 2, at 19:30. The end is therefore read
    // from the last place the council fills, not from its first.
    EXPECT_EQ(Q.DateHeureDuConseil(k5, false), J(2021, 10, 4) + 18.0 / 24);
    EXPECT_EQ(Q.DateHeureDuConseil(k5, true), J(2021, 10, 4) + 19.5 / 24);
    EXPECT_EQ(Q.DateDuConseil(nonPlace), 0);
    EXPECT_EQ(Q.DateDuConseil(9999), 0);
    // A session without a day length gives no date rather than dividing by 0.
    const uint32_t sansJour =
        Session(J(2021, 10, 1), J(2021, 10, 8), [](auto &r) { r.DureeParJour = 0; });
    const uint32_t kSansJour = Conseil(sansJour, 5);
    EXPECT_EQ(Q.DateDuConseil(kSansJour), 0);
    EXPECT_EQ(Q.DateHeureDuConseil(kSansJour, true), 0);

    // Both bounds included; an unplaced council only from a first date of 0.
    const TDateTime lundi = J(2021, 10, 4);
    EXPECT_EQ(Q.ConseilsEntreDates(lundi, lundi), TypeEnsembleCardinal({k, k5}));
    EXPECT_EQ(Q.ConseilsEntreDates(J(2021, 10, 1), lundi), TypeEnsembleCardinal({k, k5}));
    EXPECT_TRUE(Q.ConseilsEntreDates(J(2021, 10, 5), J(2021, 10, 8)).IsEmpty());
    // The day before Monday excludes k and k5. The two councils left have 0 as their date, one for
    // want of a placement and the other for want of a day length, and so fall within a range that
    // starts at 0.
    EXPECT_EQ(Q.ConseilsEntreDates(0, lundi - 1), TypeEnsembleCardinal({nonPlace, kSansJour}));
}

TEST_F(TConseilsEssai, ConseilsPasses) {
    const uint32_t s = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t lundi = Conseil(s, 0), vendredi = Conseil(s, 16),
                   nonPlace = Conseil(s, 0, APoser);
    // Place 0 is the first place of a day, so this row gives 17:00 both to the Monday council and
    // to the Friday one at place 16, which is place 0 of the fifth day.
    Base->XiHoraireSession->Creer(TypeHoraireSession{0, s, 0, H_Debut, 17.0 / 24, {}});
    const uint32_t a = Base->CreerClasse(u"3A"_s);
    Lier(lundi, G::Classe, a);
    Lier(vendredi, G::Classe, a);
    // Monday at 18:00 is after the 17:00 start, so the Monday council is past. The unplaced one is
    // not yet, whereas a council that does not exist is reported as past.
    THorlogeEssai horloge(J(2021, 10, 4) + 18.0 / 24);
    EXPECT_TRUE(Q.EstConseilPasse(lundi));
    EXPECT_FALSE(Q.EstConseilPasse(vendredi));
    EXPECT_FALSE(Q.EstConseilPasse(nonPlace));
    EXPECT_TRUE(Q.EstConseilPasse(9999));
    EXPECT_EQ(Q.ConseilsAVenirDeLaClasse(a), TypeListeCardinal({vendredi}));
    // On the session's last day every council is past, even one held this evening.
    horloge.Regler(J(2021, 10, 8) + 9.0 / 24);
    // It is 9:00 and this council starts at 17:00, so the answer comes from the last day of the
    // session and not from the council's hour. The unplaced council becomes past by the same rule.
    EXPECT_TRUE(Q.EstConseilPasse(vendredi));
    EXPECT_TRUE(Q.EstConseilPasse(nonPlace));
}

TEST_F(TConseilsEssai, SessionsConcerneesEtConflits) {
    // The session day starts at timetable place 6.
    const uint32_t s =
        Session(J(2021, 10, 4), J(2021, 10, 8), [](auto &r) { r.PlaceRelativeATav = 6; });
    // This range and the next start at place 3 and differ by one place: a duration of 3 ends at
    // place 5, just before the session day, and a duration of 4 reaches place 6, its first place.
    const TypePlaceEtDuree troisACinq =
        TypePlaceEtDuree::Create(3, 3, TypeGenrePeriode::SemaineAB, Semaines(5, 8));
    const TypePlaceEtDuree troisASix =
        TypePlaceEtDuree::Create(3, 4, TypeGenrePeriode::SemaineAB, Semaines(5, 8));
    EXPECT_FALSE(Q.SessionConcerneeParPlace(troisACinq, s));
    EXPECT_TRUE(Q.SessionConcerneeParPlace(troisASix, s));
    // The places are suitable but weeks 8 and 9 do not contain the session, which lies in week 6.
    // Both the hours and the weeks have to meet.
    EXPECT_FALSE(Q.SessionConcerneeParPlace(
        TypePlaceEtDuree::Create(3, 4, TypeGenrePeriode::SemaineAB, Semaines(8, 9)), s));
    EXPECT_FALSE(Q.SessionConcerneeParPlace(troisASix, 9999));
    EXPECT_EQ(Q.SessionsConcerneesParPlace(troisASix), TypeListeCardinal({s}));

    // A teacher at the council of place 0: a course ending at place 6 meets it.
    const uint32_t k = Conseil(s);
    const uint32_t prof = Professeur(u"Martin"_s);
    const uint32_t relation = Lier(k, G::Professeur, prof);
    EXPECT_EQ(Q.ConseilsDeRessourceChevauchantPlace(s, G::Professeur, prof, troisASix, true),
              TypeEnsembleCardinal({k}));
    EXPECT_TRUE(
        Q.ConseilsDeRessourceChevauchantPlace(s, G::Professeur, prof, troisACinq, true).IsEmpty());
    EXPECT_EQ(
        Q.ConseilsDeRessourceChevauchantPlaceToutesSessions(G::Professeur, prof, troisASix, true),
        TypeEnsembleCardinal({k}));
    EXPECT_TRUE(Q.RessourceEnConflitAvecConseil(G::Professeur, prof, troisASix, true));
    EXPECT_FALSE(Q.RessourceEnConflitAvecConseil(G::Professeur, prof, troisACinq, true));
    // Unlike the ranges above, this one is counted in places of the session, without the shift of
    // 6. It covers places 1 and 2 and meets the council, which fills 0 and 1, at place 1.
    const TypePlaceEtDuree placeSession =
        TypePlaceEtDuree::Create(1, 2, TypeGenrePeriode::SemaineAB, Semaines(6, 6));
    EXPECT_EQ(
        Q.ConseilsDeRessourceChevauchantPlaceDeSession(s, G::Professeur, prof, placeSession, false),
        TypeEnsembleCardinal({k}));
    EXPECT_TRUE(Q.CoursPlaceChevauche(CoursDuConseil(k), placeSession));
    // Places 2 and 3 begin right after the council's last place, 1. Touching is not overlapping.
    EXPECT_FALSE(Q.CoursPlaceChevauche(
        CoursDuConseil(k), TypePlaceEtDuree::Create(2, 2, TypeGenrePeriode::SemaineAB, {})));

    // A hindering course: an indispensable teacher only; a council course never.
    const uint32_t cours = Cours(3, Semaines(5, 8), 4);
    // The course fills timetable places 3 to 6 and the council starts at 6, so they share one
    // place. The expectation after Obligatoire shows that this is not enough once the teacher
    // stops being indispensable.
    LierAuCours(*Base, cours, G::Professeur, prof);
    EXPECT_TRUE(Q.CoursGeneSession(cours, s));
    EXPECT_FALSE(Q.CoursGeneSession(CoursDuConseil(k), s));
    EXPECT_FALSE(Q.CoursGeneSession(cours, 9999));
    Obligatoire(relation, false);
    EXPECT_FALSE(Q.CoursGeneSession(cours, s));
    // The last argument widens the search to relations that are not indispensable, so the conflict
    // that no longer hinders the session is still found here.
    EXPECT_TRUE(Q.RessourceEnConflitAvecConseil(G::Professeur, prof, troisASix, false));
}

TEST_F(TConseilsEssai, ConvoquesEnConflit) {
    const uint32_t s = Session(J(2021, 10, 4), J(2021, 10, 8));
    // With a duration of 2, the councils fill places 0 to 1, 1 to 2 and 4 to 5. k1 and k2 share
    // place 1, while k3 lies on the next day.
    const uint32_t k1 = Conseil(s, 0), k2 = Conseil(s, 1), k3 = Conseil(s, 4),
                   nonPlace = Conseil(s, 0, APoser);
    const uint32_t personnel = Personnel(u"Blanc"_s), president = Personnel(u"Noir"_s, true);
    Convoquer(k1, GCC_AutrePersonnel, personnel);
    Convoquer(k3, GCC_President, president);
    // Without the skip flag the council itself counts.
    EXPECT_TRUE(Q.PersonnelEnConflitPourConseil(personnel, k1, false, false));
    // The third argument limits the search to indispensable convocations, and the fourth leaves
    // out the council being examined. Set the fourth when the person already belongs to that
    // council, otherwise it conflicts with itself.
    EXPECT_FALSE(Q.PersonnelEnConflitPourConseil(personnel, k1, false, true));
    // k2 (places 1-2) overlaps k1 (0-1), not k3.
    EXPECT_TRUE(Q.PersonnelEnConflitPourConseil(personnel, k2, false, true));
    EXPECT_FALSE(Q.PersonnelEnConflitPourConseil(president, k2, false, true));
    EXPECT_TRUE(Q.PersonnelEnConflitPourConseil(president, k3, false, false));
    // An unplaced council has no time to compare, and an unknown person has no convocation: both
    // give no conflict instead of an error.
    EXPECT_FALSE(Q.PersonnelEnConflitPourConseil(personnel, nonPlace, false, false));
    EXPECT_FALSE(Q.PersonnelEnConflitPourConseil(9999, k1, false, false));
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    Convoquer(k1, GCC_Eleve, eleve, false);
    // The pupil is convened to k1 without being indispensable. He is in conflict with k2 when all
    // convocations count, but not when the third argument is true.
    EXPECT_TRUE(Q.ConvoqueEnConflitPourConseil(eleve, GCC_Eleve, k2, false, true));
    EXPECT_FALSE(Q.ConvoqueEnConflitPourConseil(eleve, GCC_Eleve, k2, true, true));
    // Places 0 and 1 would meet k1, but the session asked for is s + 1, which has no council.
    EXPECT_FALSE(Q.ConvoqueAilleursSurPlage(
        eleve, GCC_Eleve, TypePlaceEtDuree::Create(0, 2, TypeGenrePeriode::SemaineAB, {}), s + 1,
        false, 0));
}

// A course taken by two of the council's classes counts its duration once and its headcount
// under both; unplaced courses count nothing.
TEST_F(TMatieresConseilEssai, DureesEtEffectifsDansConseil) {
    ClassesDuConseil({A, B});
    Typer(GR::Classe, A, 20);
    Typer(GR::Classe, B, 25);
    const uint32_t m1 = Matiere(u"MATHS"_s), m2 = Matiere(u"FRANC"_s), m3 = Matiere(u"HIST"_s);
    const uint32_t c1 = CoursDe(m1, 2, {{GR::Classe, A}, {GR::Classe, B}});
    // Part A1 belongs to class A, which follows the course as well, so its pupils must not be
    // added a second time: the headcount expected for m2 is 20.
    const uint32_t c2 = CoursDe(m2, 1, {{GR::Classe, A}, {GR::PartieDivision, A1}});
    CoursDe(m3, 1, {{GR::Classe, A}}, APoser);
    std::unique_ptr<TAssociationMatiereDuree> durees;
    std::unique_ptr<TAssociationMatiereEffectif> effectifs;
    Q.DureesEtEffectifsDuProfesseurDansConseil(Conseil, Prof, Annee, durees, effectifs);
    // Guards the comparisons below, which would prove nothing if both sides were 0.
    ASSERT_GT(DureeAttendue(c1), 0);
    EXPECT_EQ(durees->size(), 2);
    EXPECT_EQ(durees->value(m1).Valeur, DureeAttendue(c1));
    EXPECT_EQ(durees->value(m2).Valeur, DureeAttendue(c2));
    EXPECT_EQ(effectifs->size(), 2);
    // Adds the two classes of the course: 20 + 25 = 45.
    EXPECT_EQ(effectifs->value(m1), 45);
    EXPECT_EQ(effectifs->value(m2), 20);
    // The total counts class A once although it follows both subjects. Adding up the subjects
    // would give 45 + 20 = 65.
    EXPECT_EQ(effectifs->EffectifTotal, 45);

    // The same two pointers are passed again, so this also checks that the results of the first
    // call do not linger when the teacher is unknown.
    Q.DureesEtEffectifsDuProfesseurDansConseil(Conseil, 9999, Annee, durees, effectifs);
    EXPECT_TRUE(durees->isEmpty());
    EXPECT_EQ(effectifs->EffectifTotal, 0);
}

// Class 6A of 30 pupils; A1 and A2 halve it, L1 is a part of another partition. Anne is the
// only pupil of A1.
TEST_F(TMatieresConseilEssai, EffectifsParMatiereDeLaClasse) {
    const uint32_t L1 = CreerPartie(A, CreerPartition(A, GAPAutre), u"L1"_s);
    const uint32_t m = Matiere(u"MATHS"_s);
    Typer(GR::Classe, A, 30);
    // Parts of one partition share out the class and are added up, 12 + 14 = 26. Parts of
    // different partitions may hold the same pupils, so the larger one is kept, 14 and not 26. The
    // sum is capped at the class, 12 + 20 = 32 becoming 30, and a course that has the whole class
    // counts 30 whatever its parts.
    const struct {
        const char *cas;
        std::vector<std::pair<uint32_t, uint32_t>> parties; // part, stored headcount
        std::vector<TypeGenreRessourceEtNumero> autres;
        int32_t attendu; // -1: no entry
    } cas[] = {
        {"two partitions", {{A1, 12}, {L1, 14}}, {}, 14},
        {"one partition", {{A1, 12}, {A2, 14}}, {}, 26},
        {"never more than the class", {{A1, 12}, {A2, 20}}, {}, 30},
        {"pupils counted", {{A1, 1}}, {}, 1},
        {"whole class with a part", {{A1, 12}}, {{GR::Classe, A}}, 30},
        {"a group only", {}, {{GR::Groupe, G}}, -1},
        {"another class", {}, {{GR::Classe, B}}, -1},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        FaireEtAnnuler(*Base, [&] {
            const uint32_t cours = CoursDe(m, 1, {});
            for (const auto &[partie, effectif] : c.parties) {
                Typer(GR::PartieDivision, partie, effectif);
                LierAuCours(*Base, cours, GR::PartieDivision, partie);
            }
            for (const TypeGenreRessourceEtNumero &r : c.autres)
                LierAuCours(*Base, cours, r.Genre, r.Numero);
            const std::vector<uint32_t> tous{cours};
            const auto r =
                Q.EffectifsParMatiereDeLaClasse(TypeDateEffet::MakeAnnuel, A, tous, Annee);
            if (c.attendu < 0) {
                EXPECT_TRUE(r->isEmpty());
            } else {
                EXPECT_EQ(r->size(), 1);
                // The default of -1 keeps a missing subject apart from a headcount of 0.
                EXPECT_EQ(r->value(m, -1), c.attendu);
            }
            // This query fills the headcount of each subject but leaves the total at 0, unlike the
            // one that works on a council.
            EXPECT_EQ(r->EffectifTotal, 0);
        });
    }
    // A stored headcount of 0 counts the pupils: Anne and Bruno in week 1.
    Typer(GR::Classe, A, 0);
    EXPECT_EQ(Q.EffectifStockeOuCompte({GR::Classe, A}, Semaines(1, 1)), 2);
    Typer(GR::Classe, A, 20);
    EXPECT_EQ(Q.EffectifStockeOuCompte({GR::Classe, A}, Semaines(1, 1)), 20);
}

TEST_F(TMatieresConseilEssai, MatieresParDureeDecroissante) {
    ClassesDuConseil({A});
    // The teacher is linked to the council himself, in addition to teaching its class, for the
    // session query below, which is not given the council's number.
    LierAuCours(*Base, Base->XiConseilDeClasse->GetNumeroCours(Conseil), GR::Professeur, Prof);
    const uint32_t x = Matiere(u"X"_s), y = Matiere(u"Y"_s), z = Matiere(u"Z"_s);
    // The courses are created in the order z, y, x, which matches neither the durations nor the
    // expected list. y comes first with a duration of 2; x and z tie at 1, and x is expected
    // before z.
    CoursDe(z, 1, {{GR::Classe, A}});
    CoursDe(y, 2, {{GR::Classe, A}});
    CoursDe(x, 1, {{GR::Classe, A}});
    const std::vector<uint32_t> conseils{Conseil};
    EXPECT_EQ(Q.NumerosMatieresEnseigneesParProfesseurNumeroDansConseilsNumerosSurDomaine(
                  Prof, conseils, Annee),
              TypeListeCardinal({y, x, z}));
    EXPECT_EQ(Q.MatieresEnseigneesParProfesseurDansSession(Prof, Session, Annee),
              TypeListeCardinal({y, x, z}));
    EXPECT_TRUE(Q.MatieresEnseigneesParProfesseurDansSession(Prof, Session + 1, Annee).IsEmpty());
}

TEST_F(TMatieresConseilEssai, EnseigneDansLeConseil) {
    // The council gathers class A alone, so the first course, given to B, does not make the
    // teacher one of this council's teachers.
    ClassesDuConseil({A});
    const uint32_t m = Matiere(u"MATHS"_s);
    CoursDe(m, 1, {{GR::Classe, B}});
    EXPECT_FALSE(Q.EnseigneDansLeConseil(Prof, Conseil, Annee, true));
    // A replacement course counts only when asked.
    const uint32_t remplacement = CoursDe(m, 1, {{GR::Classe, A}});
    // The course starts as an ordinary one and is turned into a replacement by changing its
    // status; its class, place and weeks stay as they are, so the status alone decides the two
    // answers that follow.
    TypeCours r = *Base->XiCours->GetArticleExistant(remplacement);
    r.StatutCours = EnseignementRemplacement;
    Base->XiCours->Modifier(remplacement, r);
    EXPECT_FALSE(Q.EnseigneDansLeConseil(Prof, Conseil, Annee, false));
    EXPECT_TRUE(Q.EnseigneDansLeConseil(Prof, Conseil, Annee, true));
    // Annee covers weeks 1 to 3, so taking it away from week 3 leaves no week at all, and no
    // course can match.
    EXPECT_FALSE(Q.EnseigneDansLeConseil(Prof, Conseil, Semaines(3, 3) - Annee, true));
    EXPECT_FALSE(Q.EnseigneDansLeConseil(Prof, 9999, Annee, true));
    CoursDe(m, 1, {{GR::Classe, A}});
    // An ordinary course with class A is enough even when replacements are not counted.
    EXPECT_TRUE(Q.EnseigneDansLeConseil(Prof, Conseil, Annee, false));
}
