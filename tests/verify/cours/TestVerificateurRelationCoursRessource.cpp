/*
 * Plants course-resource relations, some sound and some faulty, in a test database and checks what
 * the verifier reports and what it corrects. A shared fixture builds the periods, classes, group,
 * teachers, subjects and rooms anew for each test, and its helpers add courses and link resources
 * to them. A run without correction must name the faulty relations, then a correcting run must
 * delete or repair them. Except in the test on lost references, a last run without correction must
 * find nothing more.
 */
#include "verify/cours/VerificateurRelationCoursRessource.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/RequetesDomaines.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;

// Weeks 1 to 3 and 4 to 62, the two periods of the year.
const TypeDomaine KP1 = TypeDomaine::FromArray({1, 2, 3});
// Obtained by subtraction, so the two periods share no week and together fill DomainePlein. A
// relation on DomainePlein, the default of Lier, therefore covers whole periods.
const TypeDomaine KP2 = DomainePlein - KP1;

// Two periods, classes A and B, a part of B and a group of A and that part, two teachers, two
// subjects and a room.
struct VerificateurRelationCoursRessource : TAnneeScolaireEssai {
    // Bound while the fixture is constructed, so the parent class must already hold its Base at
    // that point, before SetUp runs.
    TXiRelationCoursRessource &Relations = *Base->XiRelationCoursRessource;
    // Row numbers, 0 until SetUp has created the rows.
    uint32_t A = 0, B = 0, PartieB = 0, Groupe = 0, Prof1 = 0, Prof2 = 0, Maths = 0, Anglais = 0,
             Salle = 0, SalleDouble = 0;

    void SetUp() override {
        // The parent's set-up goes first because the check below already asks for the weeks of the
        // year.
        TAnneeScolaireEssai::SetUp();
        // A first period that does not cover the year's weeks.
        ASSERT_FALSE(KP1 >= Base->RequetesDomaines->DomaineAnnee());
        // These rows are what make KP1 and KP2 whole periods for the verifier: a relation on weeks
        // 2 and 3 alone is faulty only because S1 runs from 1 to 3.
        Periode(u"S1"_s, KP1);
        Periode(u"S2"_s, KP2);
        A = Base->CreerClasse(u"4A"_s);
        B = Base->CreerClasse(u"4B"_s);
        TypePartition p;
        // Defaults are filled in before the fields are set; the other way round they could
        // overwrite them.
        Base->XiPartition->ValeursParDefautDe(p);
        p.NumeroClasse = B;
        p.Nom = u"Langues"_s;
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = B;
        // The partition has to exist before the part, which stores its number. Both rows name
        // class B, which ties the part to its class.
        r.NumeroPartition = Base->XiPartition->Creer(p);
        r.Nom = u"Allemand"_s;
        PartieB = Base->XiPartieDeClasse->Creer(r);
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = u"LV2"_s;
        Groupe = Base->XiGroupe->Creer(g);
        // The group takes class A whole but only a part of B. Tests can thus satisfy the second
        // component either with the part itself or with class B.
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, Groupe, A, G::Classe});
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, Groupe, PartieB, G::PartieDivision});
        Prof1 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
        Prof2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"ROC"_s, u"Luc"_s));
        Maths = Matiere(u"MATHS"_s);
        Anglais = Matiere(u"ANGLAIS"_s);
        Salle = NouvelleSalle(u"B12"_s, 1);
        SalleDouble = NouvelleSalle(u"Gymnase"_s, 2);
    }
    void Periode(const QString &ALibelle, TypeDomaine ADomaine) {
        TypePeriodeCalendrier p;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(p);
        p.Libelle = ALibelle;
        p.DomainePeriode = ADomaine;
        Base->XiPeriodeCalendrier->Creer(p);
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
    // AOccurences tells how many times one course may hold the room: two links to SalleDouble (2)
    // are accepted, while a second link to Salle (1) is a duplicate.
    uint32_t NouvelleSalle(const QString &ANom, int32_t AOccurences) {
        TypeSalle s;
        Base->XiSalle->ValeursParDefautDe(s);
        s.Nom = ANom;
        s.NombreDOccurences = AOccurences;
        return Base->XiSalle->Creer(s);
    }
    // Creates a course on weeks 1 to 62 with Maths as its subject. AModifier runs last, so it can
    // override these values: the restricted course of a later test gets DomainePotentiel KP1 while
    // its DomaineCours stays full.
    uint32_t Cours(TypeStatutCours AStatut = EnseignementNormal,
                   const std::function<void(TypeCours &)> &AModifier = {}) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &C) {
            C.DomaineCours = DomainePlein;
            C.StatutCours = AStatut;
            C.NumeroMatiere = Maths;
            if (AModifier) AModifier(C);
        });
    }
    // Creates a child that copies IdentifiantCours from its father, so the father must already
    // exist. The father's own row is not touched: the caller has to create it with Parente set to
    // CoursPere.
    uint32_t Fils(uint32_t APere, TypeStatutCours AStatut = EnseignementNormal,
                  TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
        return Cours(AStatut, [&](TypeCours &C) {
            C.Parente = CoursFils;
            C.NumeroCoursPere = APere;
            C.Periode = APeriode;
            C.IdentifiantCours = Base->XiCours->GetExistant(APere).IdentifiantCours;
        });
    }
    // Links a resource to a course and returns the number of the relation. For fields that
    // LierAuCours does not take, the row is read into a local copy, changed by AModifier and
    // written back with Modifier; without that last step the change would be lost.
    uint32_t Lier(uint32_t ACours, G AGenre, uint32_t ARessource,
                  TypeDomaine ADomaine = DomainePlein,
                  const std::function<void(TypeRelationCoursRessource &)> &AModifier = {}) {
        const uint32_t n = LierAuCours(*Base, ACours, AGenre, ARessource, ADomaine);
        if (AModifier) {
            TypeRelationCoursRessource r = Relations.GetExistant(n);
            AModifier(r);
            Relations.Modifier(n, r);
        }
        return n;
    }
    // Runs the verifier on the relation table and returns its report; with ACorriger true the run
    // also changes the rows.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurRelationCoursRessource>(*Base, &Relations, ACorriger);
    }
};

struct TCasRelationCoursRessource {
    const char *Nom;
    // Often filled by a Lier call inside the table itself. Braced initialisers are evaluated from
    // left to right, so these relations are created in the order of the entries.
    uint32_t Relation;
    const char16_t *Texte; // empty when the relation passes
};

// Each case's text is in the test's report, a passing case's relation is never named in it,
// and after the correcting run the faulty relations are gone.
void VerifierCas(VerificateurRelationCoursRessource &F,
                 std::span<const TCasRelationCoursRessource> ACas, bool ASupprimees) {
    // One report serves for the whole table of cases, taken before a correction changes the rows.
    const QString test = F.Verifier(false);
    for (const TCasRelationCoursRessource &c : ACas) {
        // Narrows the report to the entries of this relation, so a message about another case
        // cannot make this one pass.
        const QString entrees = EntreesDeLArticle(test, u"TXiRelationCoursRessource"_s, c.Relation);
        // Looks at the first character: u"" gives zero and means that no entry is expected. Texte
        // must therefore never be null.
        if (*c.Texte)
            EXPECT_TRUE(entrees.contains(QString::fromUtf16(c.Texte))) << c.Nom << "\n"
                                                                       << test.toStdString();
        else
            EXPECT_TRUE(entrees.isEmpty()) << c.Nom << "\n" << test.toStdString();
    }
    F.Verifier(true);
    // Tests whose relations are repaired in place pass false and check the repaired values
    // themselves.
    if (ASupprimees) {
        // A relation must still exist exactly when its text is empty, so this also catches a sound
        // relation deleted by mistake.
        for (const TCasRelationCoursRessource &c : ACas)
            EXPECT_EQ(F.Relations.Existe(c.Relation), !*c.Texte) << c.Nom;
    }
    // The corrected table must pass as a whole, which shows that one correcting run is enough and
    // that its repairs cause no new fault.
    EXPECT_EQ(F.Verifier(false), QString());
}

// A group's relation needs its components on the same course, over the weeks of the group. The
// components are linked first and the group last, inside the table of cases. A class part must not
// share weeks with its own class on one course.
TEST_F(VerificateurRelationCoursRessource, ComposantesDuGroupeEtPartieAvecSaClasse) {
    const uint32_t complet = Cours(), incomplet = Cours(), parClasse = Cours(), manquante = Cours(),
                   lesDeux = Cours(), conseil = Cours(ConseilDeClasse), partieEtClasse = Cours(),
                   partieSansClasse = Cours();
    // Class A is there on weeks 1 to 3 only, which is enough because the group is later linked on
    // KP1 as well.
    Lier(complet, G::Classe, A, KP1);
    Lier(complet, G::PartieDivision, PartieB);
    // Same components as above, but this group gets DomainePlein, so class A is missing on weeks 4
    // to 62.
    Lier(incomplet, G::Classe, A, KP1);
    Lier(incomplet, G::PartieDivision, PartieB);
    Lier(parClasse, G::Classe, A);
    Lier(parClasse, G::Classe, B);
    Lier(manquante, G::PartieDivision, PartieB);
    // Class A is incomplete and the part of B is absent, so both faults occur in one course.
    Lier(lesDeux, G::Classe, A, KP1);
    // The part on weeks 1 to 3 meets its class on weeks 1 to 62. The relation reported and deleted
    // is the part's, not the class's.
    const uint32_t partie = Lier(partieEtClasse, G::PartieDivision, PartieB, KP1);
    Lier(partieEtClasse, G::Classe, B);
    // Here the part has weeks 1 to 3 and the class weeks 4 to 62: no week in common, so both may
    // stay.
    const uint32_t partieSeule = Lier(partieSansClasse, G::PartieDivision, PartieB, KP1);
    Lier(partieSansClasse, G::Classe, B, KP2);
    const TCasRelationCoursRessource cas[] = {
        {"composantes sur les semaines du groupe", Lier(complet, G::Groupe, Groupe, KP1), u""},
        {"classe sur moins de semaines", Lier(incomplet, G::Groupe, Groupe),
         u"mais certaines composantes sur un domaine incomplet"},
        // A class part is accepted through its class.
        {"partie par sa classe", Lier(parClasse, G::Groupe, Groupe), u""},
        {"classe absente", Lier(manquante, G::Groupe, Groupe), u"mais pas toutes ses composantes"},
        // The later component's fault replaces the earlier one's.
        {"incomplète puis absente", Lier(lesDeux, G::Groupe, Groupe),
         u"mais pas toutes ses composantes"},
        {"conseil de classe", Lier(conseil, G::Groupe, Groupe), u""},
        {"partie et sa classe", partie,
         u"Le cours contient en même temps une partie de classe et sa classe"},
        {"partie et sa classe sur d'autres semaines", partieSeule, u""},
    };
    // Run once more here to check the course number in the messages, which the table's texts leave
    // out. The two messages place that number differently.
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"Le cours contient %1 le groupe LV2 mais certaines composantes sur "
                              u"un domaine incomplet"_s.arg(incomplet)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(
        u"Le cours %1 contient le groupe LV2 mais pas toutes ses composantes"_s.arg(manquante)));
    VerifierCas(*this, cas, true);
}

// Checks which details a child course's relation may carry. A weighting is refused for a lone
// teacher but accepted when a second teacher shares the course all year, and a subject must be
// that of the course unless the child is a replacement.
TEST_F(VerificateurRelationCoursRessource, PrecisionsDesCoursFils) {
    const uint32_t pere = Cours(EnseignementNormal, [](TypeCours &C) { C.Parente = CoursPere; });
    const uint32_t fils = Fils(pere), coEnseignement = Fils(pere),
                   remplacement = Fils(pere, EnseignementRemplacement);
    // This second teacher, present on all weeks, is what makes the weighted relation of Prof1 on
    // this course acceptable.
    Lier(coEnseignement, G::Professeur, Prof2);
    const auto ponderee = [&](TypeRelationCoursRessource &R) {
        R.NumeroPonderation = Base->PonderationParDefaut;
    };
    const uint32_t propre = Lier(fils, G::Professeur, Prof1, DomainePlein, ponderee);
    // KP1 is a whole period, so the only thing wrong with this relation is its subject, Anglais on
    // a Maths course.
    const uint32_t anglais = Lier(
        fils, G::Classe, B, KP1, [&](TypeRelationCoursRessource &R) { R.NumeroMatiere = Anglais; });
    const TCasRelationCoursRessource cas[] = {
        {"valeurs par défaut", Lier(fils, G::Salle, Salle), u""},
        {"pondération propre", propre, u"ne peut pas porter des précisions"},
        {"co-enseignement toute l'année",
         Lier(coEnseignement, G::Professeur, Prof1, DomainePlein, ponderee), u""},
        {"matière du cours",
         Lier(fils, G::Classe, A, DomainePlein,
              [&](TypeRelationCoursRessource &R) { R.NumeroMatiere = Maths; }),
         u""},
        {"autre matière", anglais, u"Matiere précisée pour cours fils No "},
        // Only normal children keep the subject of their course.
        {"remplacement avec sa matière",
         Lier(remplacement, G::Professeur, Prof1, DomainePlein,
              [&](TypeRelationCoursRessource &R) { R.NumeroMatiere = Anglais; }),
         u""},
    };
    EXPECT_TRUE(Verifier(false).contains(u"Matiere précisée pour cours fils No %1"_s.arg(fils)));
    VerifierCas(*this, cas, false);
    // Repaired, not deleted.
    EXPECT_EQ(Relations.GetExistant(propre).NumeroPonderation, 0u);
    // The correction puts back the number of the empty subject, asked from the table, rather than
    // the Maths of the course.
    EXPECT_EQ(Relations.GetExistant(anglais).NumeroMatiere, Base->XiMatiere->NumeroMatiereVide());
}

// The weeks of a relation must be made of whole periods and stay within the potential weeks of its
// course. Historical courses are exempt from the first rule.
TEST_F(VerificateurRelationCoursRessource, SemainesParPeriodesDansLePotentiel) {
    const uint32_t normal = Cours(), historique = Cours(EnseignementHistorique),
                   restreint =
                       Cours(EnseignementNormal, [](TypeCours &C) { C.DomainePotentiel = KP1; });
    // Weeks 2 and 3 lack week 1 of the first period.
    const uint32_t partielle = Lier(normal, G::Professeur, Prof1, TypeDomaine::FromArray({2, 3}));
    // The link has weeks 1 to 62 but its course may only use 1 to 3.
    const uint32_t deborde = Lier(restreint, G::Professeur, Prof1);
    const TCasRelationCoursRessource cas[] = {
        {"une période entière", Lier(normal, G::Salle, Salle, KP2), u""},
        {"deux semaines d'une période", partielle, u"DomaineRelation pas sur une période complète"},
        {"cours historique", Lier(historique, G::Professeur, Prof1, TypeDomaine::FromArray({2, 3})),
         u""},
        {"hors du potentiel", deborde, u"DomaineRelation dépasse le domaine potentiel"},
    };
    VerifierCas(*this, cas, false);
    // Repaired by widening: {2, 3} becomes {1, 2, 3}, the whole period it touches.
    EXPECT_EQ(Relations.GetExistant(partielle).DomaineRelation, KP1);
    // Repaired by cutting: weeks 4 to 62 go and the potential weeks 1 to 3 stay.
    EXPECT_EQ(Relations.GetExistant(deborde).DomaineRelation, KP1);
}

// A resource on part of the weeks is refused for a fortnightly child when its father has two such
// children, one for week A and one for week B. The relation is then deleted, not widened.
TEST_F(VerificateurRelationCoursRessource, FilsDeQuinzaineAvecRessourcePartielle) {
    const uint32_t pere = Cours(EnseignementNormal, [](TypeCours &C) { C.Parente = CoursPere; });
    const uint32_t semaineA = Fils(pere, EnseignementNormal, TypeGenrePeriode::SemaineA);
    Fils(pere, EnseignementNormal, TypeGenrePeriode::SemaineB);
    const uint32_t seulPere =
        Cours(EnseignementNormal, [](TypeCours &C) { C.Parente = CoursPere; });
    const uint32_t seul = Fils(seulPere, EnseignementNormal, TypeGenrePeriode::SemaineA);
    // The sibling is of kind SemaineAB, so the father has a single fortnightly child and the same
    // partial room is accepted.
    Fils(seulPere, EnseignementNormal, TypeGenrePeriode::SemaineAB);
    const TCasRelationCoursRessource cas[] = {
        {"deux fils de quinzaine", Lier(semaineA, G::Salle, Salle, KP1), u"dûe à bug 11241"},
        {"sur tout son potentiel", Lier(semaineA, G::Professeur, Prof1), u""},
        {"un seul fils de quinzaine", Lier(seul, G::Salle, Salle, KP1), u""},
    };
    // The last arg call fills %3 and %4 together, with the weeks of the relation and then those of
    // the course.
    EXPECT_TRUE(Verifier(false).contains(u"Cours fils %1 (père %2) avec ressource partielle (%3 "
                                         u"pour cours %4)"_s.arg(semaineA)
                                             .arg(pere)
                                             .arg(KP1.ToString(), DomainePlein.ToString())));
    VerifierCas(*this, cas, true);
}

// The same resource linked twice to a course is a duplicate, unless it is a room with enough
// occurrences. The extra link is deleted or, for a child whose father lacks the room, moved to the
// father.
TEST_F(VerificateurRelationCoursRessource, DoublonsDeRessource) {
    const uint32_t simple = Cours(),
                   pere = Cours(EnseignementNormal, [](TypeCours &C) { C.Parente = CoursPere; });
    const uint32_t fils = Fils(pere),
                   pereAvecSalle =
                       Cours(EnseignementNormal, [](TypeCours &C) { C.Parente = CoursPere; });
    const uint32_t filsDeSalle = Fils(pereAvecSalle);
    // The father already has the room, so the child's duplicate cannot be moved to it and must be
    // deleted.
    Lier(pereAvecSalle, G::Salle, Salle);
    // Created in this order, and the first is the one that stays. KP1 differs from the full weeks
    // but lies within them, which is enough for a duplicate.
    const uint32_t prof = Lier(simple, G::Professeur, Prof1),
                   profDouble = Lier(simple, G::Professeur, Prof1, KP1);
    const uint32_t salle = Lier(fils, G::Salle, Salle), salleDouble = Lier(fils, G::Salle, Salle);
    const uint32_t salleDuPere = Lier(filsDeSalle, G::Salle, Salle),
                   salleDuPereDouble = Lier(filsDeSalle, G::Salle, Salle);
    const uint32_t gymnase = Lier(simple, G::Salle, SalleDouble),
                   gymnaseDouble = Lier(simple, G::Salle, SalleDouble);
    const QString test = Verifier(false);
    // One message lists the three courses together. The room with two occurrences adds nothing for
    // the first course, which is there for its teacher.
    EXPECT_TRUE(test.contains(
        u"Doublons relation cours ressources pour cours %1, %2, %3"_s.arg(simple).arg(fils).arg(
            filsDeSalle)))
        << test.toStdString();
    Verifier(true);
    for (const uint32_t n : {prof, salle, salleDuPere, gymnase, gymnaseDouble})
        EXPECT_TRUE(Relations.Existe(n)) << n;
    EXPECT_FALSE(Relations.Existe(profDouble));
    EXPECT_FALSE(Relations.Existe(salleDuPereDouble));
    // The child's second room went to its father, which lacked it.
    ASSERT_TRUE(Relations.Existe(salleDouble));
    // The row keeps its number and only changes course, so it is looked up by the number it had
    // under the child.
    EXPECT_EQ(Relations.GetExistant(salleDouble).NumeroCours, pere);
    EXPECT_EQ(Verifier(false), QString());
}

// A relation whose resource is gone is deleted, while one that has only lost its alternation or
// its subject is kept and pointed at the predefined empty one.
TEST_F(VerificateurRelationCoursRessource, ReferencesPerdues) {
    const uint32_t cours = Cours();
    TypeAlternance a = Base->XiAlternance->Defaut();
    a.Code = u"Q9"_s;
    const uint32_t perdue = Base->XiAlternance->Creer(a);
    // Three separate relations, one lost reference in each, so that each outcome can be checked
    // alone.
    const uint32_t alternance =
        Lier(cours, G::Professeur, Prof1, DomainePlein,
             [&](TypeRelationCoursRessource &R) { R.NumeroAlternance = perdue; });
    const uint32_t matiere =
        Lier(cours, G::Salle, Salle, DomainePlein,
             [&](TypeRelationCoursRessource &R) { R.NumeroMatiere = Anglais; });
    const uint32_t ressource = Lier(cours, G::Professeur, Prof2);
    // Lost as a damaged file loses them: the rows go, their references stay.
    Base->XiAlternance->SupprimerNumeros({perdue});
    Base->XiMatiere->SupprimerNumeros({Anglais});
    Base->XiProfesseur->SupprimerNumeros({Prof2});
    CorrigerTableEntiere<TVerificateurRelationCoursRessource>(*Base, &Relations);
    EXPECT_FALSE(Relations.Existe(ressource));
    EXPECT_EQ(Relations.GetExistant(alternance).NumeroAlternance,
              Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide));
    EXPECT_EQ(Relations.GetExistant(matiere).NumeroMatiere, Base->XiMatiere->NumeroMatiereVide());
}

} // namespace
