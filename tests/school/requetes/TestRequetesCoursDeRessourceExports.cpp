/*
 * Builds small courses in a test school and checks what the export queries answer about them:
 * findings for the school-management program, status of the national export, co-teaching subjects,
 * MEF conformity, equivalent courses, alternances and substitutes. The fixture adds two national
 * modalities to the pupil school and gives helpers that create a course, then link classes and
 * teachers to it. Queries take both a course number and its record, so the record is normally read
 * back from the table once the course is complete. Many checks are tables of named cases walked by
 * one loop, with findings compared as text.
 */
#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/MEF.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/DiagnostiqueExportCours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/Matiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/ModaliteGEP.h"
#include "school/cours/ModeRepartition.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/cours/OrigineCreationModalite.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/Ponderation.h"
#include "school/cours/StatusExportationDorvane.h"
#include "school/cours/StatutCours.h"
#include "school/cours/StatutExportationSTSWEB.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/enseignements/RelationClasseMEF.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationMatiereMatiereGEP.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/etablissement/RessourceProfesseur.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurProfesseurGEP.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// Turns a set of findings into text by testing the enumerators in ascending order, so the order of
// insertion does not matter. A space follows each number, the last included: findings 6 and 11
// give "6 11 ", and an empty set gives "". A finding numbered outside the two bounds would not
// show up in the comparisons.
std::string Texte(TypeDiagnostiquesExportCours AConstats) {
    std::string r;
    for (int v = decCoursPere; v <= decAvecSuppleants; ++v)
        if (AConstats.Contient(TypeDiagnostiqueExportCours(v))) r += std::to_string(v) + ' ';
    return r;
}
// Same text form as above for the other set of findings, so an expected "5 6 8 " needs its
// trailing space here too.
std::string Texte(TypeInfosComplementairesDorvane AInfos) {
    std::string r;
    for (int v = TICD_NonExportable_ModeRepartition; v <= TICD_NonExportable_CoEnseignement; ++v)
        if (AInfos.Contient(TypeInfoComplementaireDorvane(v))) r += std::to_string(v) + ' ';
    return r;
}

// The pupil school of three weeks; the course modality "CG" is national and no co-teaching,
// "CO" is co-teaching.
struct TExportsEssai : TElevesEssai {
    // Members are initialised in declaration order once the TElevesEssai part is constructed, so
    // Base can already be used here, before SetUp runs.
    TRequetesCoursDeRessource &R = *Base->RequetesCoursDeRessource;
    uint32_t GepCG = Base->XiModaliteGEP->Creer(TypeModaliteGEP{0, u"CG"_s, false, false});
    uint32_t GepCO = Base->XiModaliteGEP->Creer(TypeModaliteGEP{0, u"CO"_s, true, false});
    // Uses GepCO, so it has to stay declared after it. Courses given this modality count as
    // co-teaching through the national one it points to.
    uint32_t ModaliteCO =
        Base->XiModalite->Creer(TypeModalite{0, OCMod_Utilisateur, GepCO, u"CO"_s, u"CO"_s});

    // The course starts placed and covers weeks 1 to 3. AModifier runs last, so a test can replace
    // these defaults, for instance with Etat = APoser.
    uint32_t Cours(const std::function<void(TypeCours &)> &AModifier = {}) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &ACours) {
            ACours.Etat = Pose;
            ACours.DomaineCours = Semaines(1, 3);
            if (AModifier) AModifier(ACours);
        });
    }
    // Returns a copy of the row: a record taken before a Modifier call does not show the change,
    // and altering the copy leaves the table as it was.
    TypeCours Article(uint32_t ACours) { return Base->XiCours->GetExistant(ACours); }
    // The row count is appended to the surname so that teachers created one after another differ:
    // with 4 rows the next one is Martin4, then Martin5.
    uint32_t Professeur() {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(
            u"Martin"_s + QString::number(Base->XiProfesseur->NombreArticles()), u"Paul"_s));
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        // Defaults go in first, since they would otherwise overwrite the code and label set on the
        // next line.
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    // A teacher relation, with a subject of its own when AMatiere is given.
    uint32_t LierProfesseur(uint32_t ACours, uint32_t AProfesseur, uint32_t AMatiere = 0,
                            TypeDomaine ADomaine = DomainePlein) {
        const uint32_t n = LierAuCours(*Base, ACours, GR::Professeur, AProfesseur, ADomaine);
        // 0 stands for no subject of the teacher's own, and the relation then stays as it was
        // created. Otherwise the row is read back, changed and written again under the same
        // number.
        if (AMatiere) {
            TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(n);
            r.NumeroMatiere = AMatiere;
            Base->XiRelationCoursRessource->Modifier(n, r);
        }
        return n;
    }
    // A course of class 6A and one teacher; 6A has no national MEF, which only warns.
    uint32_t CoursExportable(const std::function<void(TypeCours &)> &AModifier = {}) {
        // AModifier acts on the course record before any resource is linked. Each call creates a
        // new teacher, so two such courses never share one and cannot be taken for the same
        // service through him.
        const uint32_t c = Cours(AModifier);
        LierAuCours(*Base, c, GR::Classe, A);
        LierProfesseur(c, Professeur());
        return c;
    }
    uint32_t Fils(uint32_t APere, const std::function<void(TypeCours &)> &AModifier = {}) {
        // The parent link is set before AModifier runs, so a test can add a subject or weighting
        // without repeating it. APere must be the number of an existing father.
        return Cours([&](TypeCours &ACours) {
            ACours.Parente = CoursFils;
            ACours.NumeroCoursPere = APere;
            if (AModifier) AModifier(ACours);
        });
    }
    uint32_t Pere() {
        return Cours([](TypeCours &ACours) { ACours.Parente = CoursPere; });
    }
    // A calendar cut into week 1 and weeks 2-3.
    uint32_t CalendrierEnDeux() {
        // The rank is one more than the number of calendars already there and serves both in the
        // name and as the record's last field, which keeps a new calendar apart from the existing
        // ones.
        const int32_t rang = Base->XiCalendrier->NombreArticles() + 1;
        const uint32_t k = Base->XiCalendrier->Creer(
            TypeCalendrier{0, u"K"_s + QString::number(rang), Personnalise, uint32_t(rang)});
        // The two periods share no week and together cover the weeks 1 to 3 of the courses, so a
        // resource held in weeks 2-3 is present in one period out of two.
        for (const TypeDomaine d : {Semaines(1, 1), Semaines(2, 3)}) {
            TypePeriodeCalendrier r;
            Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
            // The count is read again on each pass, after the first period has been created, so
            // the two labels differ.
            r.Libelle = u"P"_s + QString::number(Base->XiPeriodeCalendrier->NombreArticles());
            r.DomainePeriode = d;
            const uint32_t p = Base->XiPeriodeCalendrier->Creer(r);
            // A period belongs to the calendar through this row alone, which also ties it to a
            // predefined alternance. Without it the calendar would have no periods to count by.
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                TypeRelationAlternancePeriodeCalendrierCalendrier{
                    0, OCRAPCC_Utilisateur,
                    Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H), p, k});
        }
        return k;
    }
    // Reads the record at the time of the call, so resources and changes must be in place before
    // it.
    TypeInfosComplementairesDorvane Infos(uint32_t ACours) {
        return R.InfosComplementairesDorvaneDuCours(ACours, Article(ACours));
    }
};

} // namespace

// Placement, pupils and teachers: what the export to the school-management program is told.
TEST_F(TExportsEssai, InfosComplementairesDorvane) {
    const uint32_t nonPlace = Cours([](TypeCours &C) { C.Etat = APoser; });
    // The course has neither pupils nor teacher, which gives 6 and 8, as in the "nobody" case of
    // the next test. The 5 comes from its still being unplaced.
    EXPECT_EQ(Texte(Infos(nonPlace)), "5 6 8 ");
    const uint32_t notes = Cours([](TypeCours &C) {
        C.Etat = EnEchec;
        C.StatusExportationDorvane = SDv_ExporterSeulementNotation;
    });
    // With a teacher linked, 8 is no longer expected, while 6 stays because there is still no
    // class.
    LierProfesseur(notes, Professeur());
    EXPECT_EQ(Texte(Infos(notes)), "4 6 ");
    EXPECT_EQ(Texte(Infos(CoursExportable())), "");
    // Only normal courses are examined.
    const uint32_t historique = Cours([](TypeCours &C) {
        // Unplaced and without resources, this course would give "5 6 8 " like the first one if
        // its status were normal. The empty answer therefore comes from the status.
        C.Etat = APoser;
        C.StatutCours = EnseignementHistorique;
    });
    EXPECT_TRUE(Infos(historique).EstVide());
    const uint32_t pere = Pere();
    // Looks for this one finding and leaves open whatever else the set may hold for a father
    // without children.
    EXPECT_TRUE(Infos(pere).Contient(TICD_ADetailler_AfficherFils));
}

// Counts by period of the course's calendar: some periods only make a finding partial.
TEST_F(TExportsEssai, InfosDorvaneParPeriode) {
    const uint32_t k = CalendrierEnDeux();
    // Creates a course on the two-period calendar. An empty domain means that the resource is not
    // linked at all, rather than linked for no week.
    const auto cours = [&](TypeDomaine AClasse, TypeDomaine AProfesseur1,
                           TypeDomaine AProfesseur2) {
        const uint32_t c = Cours([&](TypeCours &C) { C.NumeroCalendrier = k; });
        if (!AClasse.EstVide()) LierAuCours(*Base, c, GR::Classe, A, AClasse);
        if (!AProfesseur1.EstVide()) LierProfesseur(c, Professeur(), 0, AProfesseur1);
        if (!AProfesseur2.EstVide()) LierProfesseur(c, Professeur(), 0, AProfesseur2);
        return Infos(c);
    };
    // rien is a default-built, empty domain, and fin matches the second period of the calendar
    // exactly.
    const TypeDomaine rien, tout = DomainePlein, fin = Semaines(2, 3);
    // Full presence and partial presence give different numbers. Two teachers all year give 0, but
    // a second teacher in weeks 2-3 gives 1, as the first period has a single teacher. Likewise a
    // missing class gives 6 and one present in some periods 7; a missing teacher gives 8 and a
    // partial one 9.
    const struct {
        const char *Cas;
        TypeDomaine Classe, Professeur1, Professeur2;
        const char *Attendu;
    } cas[] = {
        {"one teacher", tout, tout, rien, ""},
        {"two teachers everywhere", tout, tout, tout, "0 "},
        // A resource over part of the year is no whole period of the year's calendar.
        {"second teacher in some periods", tout, tout, fin, "1 10 "},
        {"class in some periods", fin, tout, rien, "7 10 "},
        {"teacher in some periods", tout, fin, rien, "9 10 "},
        {"nobody", rien, rien, rien, "6 8 "},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Texte(cours(c.Classe, c.Professeur1, c.Professeur2)), c.Attendu) << c.Cas;
    // A distribution mode shares the teachers out.
    const uint32_t reparti = Cours([&](TypeCours &C) {
        C.NumeroCalendrier = k;
        C.ModeRepartition = TypeModeRepartition::Simple;
    });
    LierAuCours(*Base, reparti, GR::Classe, A);
    LierProfesseur(reparti, Professeur());
    LierProfesseur(reparti, Professeur());
    EXPECT_FALSE(Infos(reparti).Contient(TICD_NonExportable_ModeRepartition));
}

// Ignored findings win over blocking ones, which win over warnings.
TEST_F(TExportsEssai, StatutExportCours) {
    const uint32_t nulle = Base->XiPonderation->Creer(TypePonderation{0, 0.0, 1.0, false});
    const uint32_t etrange = Base->XiPonderation->Creer(TypePonderation{0, 7.0, 13.0, false});
    // Has neither class nor teacher, yet the table expects 10 alone: the exclusion by hand hides
    // the findings that those gaps would bring.
    const uint32_t exclu =
        Cours([](TypeCours &C) { C.StatutExportationSTSWEB = SESTS_ManuelNonExporter; });
    const uint32_t sansProfesseur = Cours();
    LierAuCours(*Base, sansProfesseur, GR::Classe, A);
    const uint32_t sansClasse = Cours();
    LierProfesseur(sansClasse, Professeur());
    // Puts the weighting on the teacher's relation, not on the course. Taking element 0 is valid
    // because CoursExportable has just linked one teacher.
    const auto ponderee = [&](uint32_t APonderation) {
        const uint32_t c = CoursExportable();
        const uint32_t relation =
            Base->XiRelationCoursRessource->RelationsDuCoursDeGenre(c, GR::Professeur)[0];
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(relation);
        r.NumeroPonderation = APonderation;
        Base->XiRelationCoursRessource->Modifier(relation, r);
        return c;
    };
    const uint32_t deuxProfesseurs = CoursExportable();
    LierProfesseur(deuxProfesseurs, Professeur());
    // The findings returned are those of the winning level. All courses of 6A would warn with 6,
    // but the one with two teachers gives just "2 " because a blocking finding replaces the
    // warning. Within one level findings add up, as in "6 11 " when the teacher is missing too.
    const struct {
        const char *Cas;
        uint32_t Cours;
        EnumStatutExportCours Statut;
        const char *Constats;
    } cas[] = {
        {"excluded by hand, no pupil", exclu, SEC_AIGNORER, "10 "},
        {"class without national MEF", CoursExportable(), SEC_EXPORTABLEAVECWARNING, "6 "},
        {"no teacher either", sansProfesseur, SEC_EXPORTABLEAVECWARNING, "6 11 "},
        {"no class", sansClasse, SEC_NONEXPORTABLE, "3 "},
        {"null weighting", ponderee(nulle), SEC_AIGNORER, "4 "},
        {"weighting unknown nationally", ponderee(etrange), SEC_NONEXPORTABLE, "5 "},
        {"two teachers, no co-teaching", deuxProfesseurs, SEC_NONEXPORTABLE, "2 "},
    };
    for (const auto &c : cas) {
        // A new set for each case, so that findings of an earlier course cannot leak into the
        // comparison.
        TypeDiagnostiquesExportCours constats;
        EXPECT_EQ(int(R.StatutExportCours(c.Cours, Article(c.Cours), constats)), int(c.Statut))
            << c.Cas;
        EXPECT_EQ(Texte(constats), c.Constats) << c.Cas;
    }
}

// A father takes the worst status of its children; a warning beside a clean export is no
// difference.
TEST_F(TExportsEssai, StatutExportCoursEtFils) {
    // Creates a child with the chosen resources. Leaving out the teacher still gives a warning,
    // while leaving out the class blocks the export, as the previous test shows.
    const auto fils = [&](uint32_t APere, bool AAvecClasse, bool AAvecProfesseur) {
        const uint32_t c = Fils(APere);
        if (AAvecClasse) LierAuCours(*Base, c, GR::Classe, A);
        if (AAvecProfesseur) LierProfesseur(c, Professeur());
    };
    // One child warns with 6 and the other with 6 and 11. Their findings differ but their status
    // is the same, so no difference between children is expected.
    const uint32_t avertissement = Pere();
    fils(avertissement, true, true);
    fils(avertissement, true, false);
    // One child only warns and the other is blocked for want of a class. The father takes the
    // blocked status, and the children are reported as different.
    const uint32_t bloque = Pere();
    fils(bloque, true, true);
    fils(bloque, false, true);
    const struct {
        const char *Cas;
        uint32_t Cours;
        EnumStatutExportCours Statut;
        bool Differents;
    } cas[] = {
        {"warnings of their own", avertissement, SEC_EXPORTABLEAVECWARNING, false},
        {"exportable and blocked", bloque, SEC_NONEXPORTABLE, true},
        {"no father", CoursExportable(), SEC_EXPORTABLEAVECWARNING, false},
    };
    for (const auto &c : cas) {
        TypeDiagnostiquesExportCours constats;
        // Starts at true so that the cases expecting false pass only if the query writes the flag.
        bool differents = true;
        EXPECT_EQ(R.StatutExportCoursEtFils(c.Cours, Article(c.Cours), constats, differents),
                  c.Statut)
            << c.Cas;
        EXPECT_EQ(differents, c.Differents) << c.Cas;
        // The father finding is expected for all but the third case, picked by its position.
        // Reordering the table means changing this index.
        EXPECT_EQ(constats.Contient(decCoursPere), c.Cours != cas[2].Cours) << c.Cas;
    }
    TypeDiagnostiquesExportCours constats;
    bool differents = false;
    // Asks again for the blocked father to check that the finding of its child without a class is
    // passed up to it.
    R.StatutExportCoursEtFils(bloque, Article(bloque), constats, differents);
    EXPECT_TRUE(constats.Contient(decSansEleves));
}

// Each co-teacher must bring a subject of his own, all different.
TEST_F(TExportsEssai, MatieresDistinctesEnCoEnseignement) {
    const uint32_t X = Matiere(u"X"_s), Y = Matiere(u"Y"_s);
    // Two teachers with distinct subjects pass, and so do two teachers who both have none, though
    // AvecMatieres is then false. One with X and one with none fails. Without the co-teaching
    // modality, with a distribution mode or with one teacher left, the answer is false and no
    // subjects are reported.
    const struct {
        const char *Cas;
        uint32_t Matiere1, Matiere2;
        bool CoEnseignement, Reparti, SecondExclu;
        bool Attendu, AvecMatieres;
    } cas[] = {
        {"same subject", X, X, true, false, false, false, true},
        {"distinct subjects", X, Y, true, false, false, true, true},
        {"no subject of their own", 0, 0, true, false, false, true, false},
        {"one subject of their own", X, 0, true, false, false, false, true},
        {"no co-teaching modality", X, Y, false, false, false, false, false},
        {"distribution mode", X, Y, true, true, false, false, false},
        {"one teacher left", X, Y, true, false, true, false, false},
    };
    for (const auto &c : cas) {
        const uint32_t cours = Cours([&](TypeCours &C) {
            if (c.CoEnseignement) C.NumeroModalite = ModaliteCO;
            if (c.Reparti) C.ModeRepartition = TypeModeRepartition::Simple;
        });
        LierAuCours(*Base, cours, GR::Classe, A);
        LierProfesseur(cours, Professeur(), c.Matiere1);
        const uint32_t second = Professeur();
        LierProfesseur(cours, second, c.Matiere2);
        const uint32_t exclus[] = {second};
        // Starts at the opposite of the expected value, so a query that left it untouched would
        // fail the case.
        bool avecMatieres = !c.AvecMatieres;
        // The list naming the second teacher is passed in all cases but takes effect with 0 and
        // not with -1: "distinct subjects" still counts both teachers, whereas "one teacher left"
        // does not.
        EXPECT_EQ(R.MatieresDistinctesEnCoEnseignement(cours, Article(cours), true, exclus,
                                                       c.SecondExclu ? 0 : -1, avecMatieres),
                  c.Attendu)
            << c.Cas;
        EXPECT_EQ(avecMatieres, c.AvecMatieres) << c.Cas;
    }
    // With the single-class flag, two classes and no single group spoil it.
    const uint32_t deuxClasses = Cours([&](TypeCours &C) { C.NumeroModalite = ModaliteCO; });
    LierAuCours(*Base, deuxClasses, GR::Classe, A);
    LierAuCours(*Base, deuxClasses, GR::Classe, B);
    LierProfesseur(deuxClasses, Professeur(), X);
    LierProfesseur(deuxClasses, Professeur(), Y);
    bool avecMatieres = false;
    // Both calls use the same course, whose two teachers have distinct subjects. The flag alone
    // turns the answer from false to true.
    EXPECT_FALSE(R.MatieresDistinctesEnCoEnseignement(deuxClasses, Article(deuxClasses), true, {},
                                                      -1, avecMatieres));
    EXPECT_TRUE(R.MatieresDistinctesEnCoEnseignement(deuxClasses, Article(deuxClasses), false, {},
                                                     -1, avecMatieres));
}

// Only the highest subject of the course is held against the MEFs of its classes.
TEST_F(TExportsEssai, MEFNonConformeDuCours) {
    // The creation order matters, because the highest subject is found by number: W comes before X
    // and X before Y. Creating them in another order would change which subject is examined in the
    // cases below.
    const uint32_t W = Matiere(u"W"_s), X = Matiere(u"X"_s), Y = Matiere(u"Y"_s);
    TypeMEF mef;
    Base->XiMEF->ValeursParDefautDe(mef);
    mef.Formation = mef.Libelle = u"6EME"_s;
    const uint32_t m = Base->XiMEF->Creer(mef);
    Base->XiRelationClasseMEF->Creer(TypeRelationClasseMEF{0, A, m});
    // Creates a course, or a child when APere is not 0, with one new teacher for each subject
    // listed. The record is completed and written back before the resources are linked.
    const auto cours = [&](std::initializer_list<uint32_t> AMatieres, bool AAvecClasse = true,
                           uint32_t APere = 0) {
        const uint32_t c = APere ? Fils(APere) : Cours();
        TypeCours r = Article(c);
        // Differs on purpose from the Obligatoire of the MEF link made below, so that X is
        // admitted when all modalities are accepted and refused when they are not.
        r.ModaliteDElection = Facultative;
        r.NumeroMatiere = X; // a child's subject: its teachers' belong to the father
        Base->XiCours->Modifier(c, r);
        if (AAvecClasse) LierAuCours(*Base, c, GR::Classe, A);
        for (const uint32_t matiere : AMatieres) LierProfesseur(c, Professeur(), matiere);
        return c;
    };
    const uint32_t dernierRefuse = cours({X, Y}), dernierAdmis = cours({W, X});
    const uint32_t sansClasse = cours({X}, false);
    const uint32_t pere = Pere(), fils = cours({X}, true, pere);
    const auto nonConforme = [&](uint32_t ACours, bool AToutesModalites = true) {
        return R.MEFNonConformeDuCours(ACours, Article(ACours), false, AToutesModalites);
    };
    // These two checks must come before the link between X and the MEF is created. Until then X is
    // admitted nowhere, so the child is refused and the father with it; the table below expects
    // false for both.
    EXPECT_TRUE(nonConforme(fils));
    EXPECT_TRUE(nonConforme(pere));

    TypeRelationMatiereMEF lien;
    Base->XiRelationMatiereMEF->ValeursParDefautDe(lien);
    lien.NumeroMatiere = X;
    lien.NumeroMEF = m;
    lien.ModaliteDElection = Obligatoire;
    Base->XiRelationMatiereMEF->Creer(lien);
    // The MEF now admits X alone. For {X, Y} the highest subject is Y, hence refused; for {W, X}
    // it is X, hence admitted even though W is not. A course without a class has no MEF that could
    // admit its subject and is refused.
    const struct {
        const char *Cas;
        uint32_t Cours;
        bool Toutes, Attendu;
    } cas[] = {
        {"last subject refused", dernierRefuse, true, true},
        {"first refused, last admitted", dernierAdmis, true, false},
        {"admitted under another modality only", dernierAdmis, false, true},
        {"no class", sansClasse, true, true},
        {"child admitted", fils, true, false},
        {"father of admitted children", pere, true, false},
    };
    for (const auto &c : cas) EXPECT_EQ(nonConforme(c.Cours, c.Toutes), c.Attendu) << c.Cas;
    // Only normal courses are held against them.
    TypeCours historique = Article(dernierRefuse);
    // Changes the copy and not the table, where the course is still normal. The same course was
    // refused above, so the false answer shows that the status is taken from the record passed in.
    historique.StatutCours = EnseignementHistorique;
    EXPECT_FALSE(R.MEFNonConformeDuCours(dernierRefuse, historique, false, true));
}

// Courses of one teacher that the national export may take for the same service, and a
// weighting that differs between them.
TEST_F(TExportsEssai, CoursEquivalentsEtPonderationAlteree) {
    const uint32_t principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    const uint32_t X = Matiere(u"X"_s), Y = Matiere(u"Y"_s);
    TypeMatiereGEP gep;
    Base->XiMatiereGEP->ValeursParDefautDe(gep);
    gep.CodeSTS = gep.CodeGestion = gep.Libelle = u"X"_s;
    gep.NumeroEtablissementBase = principal;
    // Only X gets a national subject. Y has none, which is what sets the "other national subject"
    // case apart.
    Base->XiRelationMatiereMatiereGEP->Creer(
        TypeRelationMatiereMatiereGEP{0, X, Base->XiMatiereGEP->Creer(gep), {}, {}});
    const uint32_t une = Base->XiPonderation->Creer(TypePonderation{0, 1.0, 1.0, true});
    const uint32_t deux = Base->XiPonderation->Creer(TypePonderation{0, 2.0, 1.0, true});
    // Created outside the loop, so he outlives the undoing of each case and is shared by the base
    // course, its variant and the later father's child.
    const uint32_t t = Professeur();

    // A course of t in 6A, subject X, weighting une, changed by AModifier.
    struct TVariante {
        // 0 or false keeps the default: class 6A, no part, subject X, weighting une, modality
        // unchanged. The designated initialisers in the table must follow this order of
        // declaration, for example Ponderation before Modalite.
        uint32_t Classe = 0, Partie = 0, Matiere = 0, Ponderation = 0, Modalite = 0;
        bool AutreProfesseur = false, ExcluALaMain = false;
    };
    const auto cours = [&](const TVariante &AVariante) {
        const uint32_t c = Cours([&](TypeCours &C) {
            C.NumeroMatiere = AVariante.Matiere ? AVariante.Matiere : X;
            C.NumeroPonderation = AVariante.Ponderation ? AVariante.Ponderation : une;
            if (AVariante.Modalite) C.NumeroModalite = AVariante.Modalite;
            if (AVariante.ExcluALaMain) C.StatutExportationSTSWEB = SESTS_ManuelNonExporter;
        });
        LierAuCours(*Base, c, GR::Classe, AVariante.Classe ? AVariante.Classe : A);
        if (AVariante.Partie) LierAuCours(*Base, c, GR::PartieDivision, AVariante.Partie);
        // Creates another teacher only when the variant asks for one. Sharing t is one of the
        // conditions for two courses to be equivalent.
        LierProfesseur(c, AVariante.AutreProfesseur ? Professeur() : t);
        return c;
    };
    // The variants that break equivalence also carry the other weighting, so a false Alteree there
    // shows that weightings are compared between equivalent courses only.
    const struct {
        const char *Cas;
        TVariante Autre;
        bool Equivalent, Alteree;
    } cas[] = {
        {"same service, other weighting", {.Ponderation = deux}, true, true},
        {"same service, same weighting", {}, true, false},
        {"other class", {.Classe = B, .Ponderation = deux}, false, false},
        {"a part besides the class", {.Partie = A1, .Ponderation = deux}, false, false},
        {"other national subject", {.Matiere = Y, .Ponderation = deux}, false, false},
        {"other national modality", {.Ponderation = deux, .Modalite = ModaliteCO}, false, false},
        {"excluded by hand", {.Ponderation = deux, .ExcluALaMain = true}, false, false},
        {"another teacher's", {.Ponderation = deux, .AutreProfesseur = true}, false, false},
    };
    for (const auto &c : cas) {
        // Each case on its own: the courses of the earlier ones are gone.
        FaireEtAnnuler(*Base, [&] {
            // The base is created first and so has the lower number, which the expected order
            // {base, autre} further down relies on.
            const uint32_t base = cours({}), autre = cours(c.Autre);
            const uint32_t professeurs[] = {t};
            const TypeEnsembleCardinal equivalents =
                R.CoursEquivalentsPourExport(base, professeurs, 0, DomainePlein);
            // A course belongs to its own set of equivalents, so the set is never empty here, even
            // when the variant is not equivalent.
            EXPECT_TRUE(equivalents.Contains(base)) << c.Cas;
            EXPECT_EQ(equivalents.Contains(autre), c.Equivalent) << c.Cas;
            EXPECT_EQ(R.CoursEquivalentsDuCours(base, DomainePlein), equivalents) << c.Cas;
            // Naming the main establishment gives the same set as passing 0 above.
            EXPECT_EQ(R.CoursEquivalentsPourExport(base, professeurs, principal, DomainePlein),
                      equivalents)
                << c.Cas;

            TCardinalDynArray trouves;
            EXPECT_EQ(R.EstPonderationAlteree(base, 0, DomainePlein, trouves), c.Alteree) << c.Cas;
            // When no weighting differs the list stays empty. Otherwise it holds both courses, the
            // one asked about included.
            EXPECT_EQ(trouves, c.Alteree ? TCardinalDynArray({base, autre}) : TCardinalDynArray())
                << c.Cas;
            TypeDiagnostiquesExportCours constats;
            // The export status must report the altered weighting exactly when the direct query
            // finds it.
            R.StatutExportCours(base, Article(base), constats);
            EXPECT_EQ(constats.Contient(decPonderationAlteree), c.Alteree) << c.Cas;
        });
    }

    // A father answers through its children, and is never altered itself.
    const uint32_t pere = Pere();
    // Same teacher, class and subject as the simple course created next, but weighting deux
    // instead of une, so the two are equivalent with differing weightings.
    const uint32_t fils = Fils(pere, [&](TypeCours &C) {
        C.NumeroMatiere = X;
        C.NumeroPonderation = deux;
    });
    LierAuCours(*Base, fils, GR::Classe, A);
    LierProfesseur(fils, t);
    const uint32_t simple = cours({});
    // Asked about the father, the query gives the child and the simple course that matches it. The
    // father's own number is not in the set.
    EXPECT_EQ(R.CoursEquivalentsDuCours(pere, DomainePlein), TypeEnsembleCardinal({fils, simple}));
    TCardinalDynArray trouves;
    EXPECT_FALSE(R.EstPonderationAlteree(pere, 0, DomainePlein, trouves));
    EXPECT_TRUE(R.EstPonderationAlteree(fils, 0, DomainePlein, trouves));
    EXPECT_EQ(trouves, TCardinalDynArray({fils, simple}));
    // Without the stop at the first difference, the same answer.
    trouves.clear();
    EXPECT_TRUE(R.PonderationDifferenteDesCoursEquivalents(simple, Article(simple), 0, DomainePlein,
                                                           trouves, false));
    // The question was asked from simple, yet the child comes first: the list follows course
    // numbers, not the course asked about.
    EXPECT_EQ(trouves, TCardinalDynArray({fils, simple}));
    // A number with no course gives false here and an empty set on the next line, rather than an
    // exception.
    EXPECT_FALSE(R.EstPonderationAlteree(99999, 0, DomainePlein, trouves));
    EXPECT_TRUE(R.CoursEquivalentsDuCours(99999, DomainePlein).IsEmpty());
    // An establishment the courses do not belong to has none of them.
    const uint32_t professeurs[] = {t};
    EXPECT_TRUE(
        R.CoursEquivalentsPourExport(simple, professeurs, principal + 1, DomainePlein).IsEmpty());
}

// A teacher relation's alternance, or the course's when it has no teacher; the predefined
// empty alternance never counts.
TEST_F(TExportsEssai, AlternanceNulleDansCours) {
    // The alternances built here cover the same weeks 1-2 and differ in code and numerator, so the
    // numerator alone decides the answers below.
    const auto alternance = [&](uint32_t ANumerateur) {
        TypeAlternance a;
        Base->XiAlternance->ValeursParDefautDe(a);
        a.Code = u"Alt"_s + QString::number(Base->XiAlternance->NombreArticles());
        a.Numerateur = ANumerateur;
        a.DomaineAlternance = Semaines(1, 2);
        return Base->XiAlternance->Creer(a);
    };
    const uint32_t nulle = alternance(0), pleine = alternance(2);
    const uint32_t vide = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    // A null alternance on the course counts while there is no teacher. Once a teacher is linked
    // his relation decides both ways: a null one makes the answer true under a course with
    // numerator 2, and numerator 2 makes it false under a null course.
    const struct {
        const char *Cas;
        uint32_t DuCours;
        bool AvecProfesseur;
        uint32_t DeRelation;
        bool Attendu;
    } cas[] = {
        {"course's, no teacher", nulle, false, 0, true},
        {"course's of numerator 2", pleine, false, 0, false},
        {"predefined empty one", vide, false, 0, false},
        // A teacher relation replaces the course's.
        {"teacher's", pleine, true, nulle, true},
        {"course's under a teacher", nulle, true, pleine, false},
    };
    for (const auto &c : cas) {
        const uint32_t cours = Cours([&](TypeCours &C) { C.NumeroAlternance = c.DuCours; });
        if (c.AvecProfesseur) {
            // The relation is created first and then given its alternance through a read, change
            // and write, as LierProfesseur has no parameter for it.
            const uint32_t n = LierProfesseur(cours, Professeur());
            TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(n);
            r.NumeroAlternance = c.DeRelation;
            Base->XiRelationCoursRessource->Modifier(n, r);
        }
        EXPECT_EQ(R.AlternanceNulleDansCours(cours, Article(cours)), c.Attendu) << c.Cas;
    }
}

// A substitute among the teachers, whatever weeks his relation covers.
TEST_F(TExportsEssai, CoursAvecSuppleant) {
    // Creates a teacher, a national teacher record and the link between them. The teacher's number
    // written as text serves as the individual's number, which keeps the two records distinct.
    const auto professeur = [&](TypeRessourceProfesseur AType) {
        const uint32_t p = Professeur();
        TypeProfesseurGEP r;
        Base->XiProfesseurGEP->ValeursParDefautDe(r);
        r.NumeroIndividu = QString::number(p);
        r.NumeroEtablissementBase = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
        r.TypeRessourceProf = AType;
        // The last field is RP_Epp for both teachers, so what makes one a substitute is the type
        // in the national record, not in this link.
        Base->XiRelationProfesseurProfesseurGEP->Creer(TypeRelationProfesseurProfesseurGEP{
            0, p, Base->XiProfesseurGEP->Creer(r), QString::number(p), RP_Epp});
        return p;
    };
    const uint32_t titulaire = professeur(RP_Epp), suppleant = professeur(RP_Suppleant);
    const auto cours = [&](uint32_t AProfesseur, TypeDomaine ADomaine) {
        const uint32_t c = Cours();
        LierAuCours(*Base, c, GR::Classe, A);
        LierProfesseur(c, AProfesseur, 0, ADomaine);
        return c;
    };
    const uint32_t sansSuppleant = cours(titulaire, DomainePlein);
    // The substitute is there in week 2 alone, while the course runs over weeks 1 to 3. One week
    // is enough for the answer to be true.
    const uint32_t avecSuppleant = cours(suppleant, Semaines(2, 2));
    EXPECT_FALSE(R.CoursAvecSuppleant(sansSuppleant));
    EXPECT_TRUE(R.CoursAvecSuppleant(avecSuppleant));
    // A course without any teacher has no substitute.
    EXPECT_FALSE(R.CoursAvecSuppleant(Cours()));
    TypeDiagnostiquesExportCours constats;
    EXPECT_EQ(R.StatutExportCours(avecSuppleant, Article(avecSuppleant), constats),
              SEC_EXPORTABLEAVECWARNING);
    // The status alone would prove little, since a course of 6A already warns for its missing
    // national MEF. The finding itself has to be looked for.
    EXPECT_TRUE(constats.Contient(decAvecSuppleants));
}
