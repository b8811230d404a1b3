/*
 * Runs the service queries against the small school set up by the shared fixture: which services a
 * pupil follows, which pupils, classes, homework and marks belong to a service, and which meta
 * subject rows apply to it. EspG is a group service whose children EspA and EspB belong to classes
 * A and B, so an answer can depend on whether the father or a child is asked about. Pupils who
 * change class during the year make the dates matter. Tests that need more rows create them
 * through the fixture's helpers before asking, and 999 serves as a number with no row.
 */
#include "school/requetes/RequetesServiceNotation.h"

#include "school/requetes/ServicesEleveEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/cours/OrigineCreationMetaMatiere.h"
#include "school/enseignements/GenreService.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/parametres/ParametresBrevet.h"
#include "school/professeurs/Professeur.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TServicesDElevesEssai = TServicesEleveEssai;

TEST_F(TServicesDElevesEssai, ServicesDEleve) {
    // Bruno goes from 6A to 6B on Monday 10, in G all along; David from 6B (B2, outside G) to
    // 6A on Monday 17, so in G for his third week only.
    const TDateTime semaine1 = J(2018, 9, 7);
    // Over the whole year a change of class adds up: Bruno gets the maths and Spanish of both
    // classes. Cut at Friday 7, before his move, only those of 6A remain. David lacks EspB because
    // he was outside G while in 6B.
    const struct {
        const char *cas;
        uint32_t eleve;
        TDateTime debut, fin;
        TypeEnsembleCardinal attendu;
    } cas[] = {
        {"changement de classe", Bruno, Debut, Fin, {MathsA, MathsB, EspA, EspB}},
        {"première semaine", Bruno, Debut, semaine1, {MathsA, EspA}},
        {"groupe seulement dans sa classe", David, Debut, Fin, {MathsA, MathsB, EspA}},
        {"toute l'année", Anne, Debut, Fin, {MathsA, EspA}},
        {"sans classe", Emma, Debut, Fin, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R->ServicesDEleve(c.eleve, c.debut, c.fin, false), c.attendu) << c.cas;

    // The group service is never one of them; through its children it is.
    EXPECT_FALSE(R->EstServiceDEleve(EspG, Anne, Debut, Fin, false, false));
    // The last flag lets a father service match through its children, but the pupil must still
    // follow one of them, so Emma, who has no class, is refused below.
    EXPECT_TRUE(R->EstServiceDEleve(EspG, Anne, Debut, Fin, false, true));
    EXPECT_FALSE(R->EstServiceDEleve(EspG, Emma, Debut, Fin, false, true));
    // Bruno reaches 6B during the year, so EspB is his in T3 but not yet in T1. Pupil 0 matches no
    // service.
    EXPECT_TRUE(R->EstServiceDEleveSurPeriode(EspB, Bruno, T3, false));
    EXPECT_FALSE(R->EstServiceDEleveSurPeriode(EspB, Bruno, T1, false));
    EXPECT_FALSE(R->EstServiceDEleveSurPeriode(EspB, 0, T3, false));
    EXPECT_EQ(R->ServicesFilsDEleve(Bruno, EspG), TableauCardinal({EspA, EspB}));
    EXPECT_TRUE(R->ServicesFilsDEleve(Bruno, MathsA).isEmpty());
}

TEST_F(TServicesDElevesEssai, HistoireDesArts) {
    // The service is recognised through its subject's meta subject, which is created with the arts
    // history origin.
    const uint32_t meta = MetaMatiere(u"Histoire des arts"_s, OCMM_Pre_HistoireDesArts);
    const uint32_t hda = Service(GS_Matiere, Matiere(u"HDA"_s, meta), A, 0);
    EXPECT_TRUE(R->EstServiceHistoireDesArts(hda));
    EXPECT_FALSE(R->EstServiceHistoireDesArts(MathsA));
    // Hidden only when both the caller and the parameter ask for it.
    EXPECT_TRUE(R->ServicesDEleve(Anne, Debut, Fin, true).Contains(hda));
    // The query above ran before this change and covers the caller asking alone. The two below
    // cover both asking, then the parameter alone.
    Base->ParametresBrevet->SetMasquerMatiereHistoireDesArts(true);
    EXPECT_FALSE(R->ServicesDEleve(Anne, Debut, Fin, true).Contains(hda));
    EXPECT_TRUE(R->ServicesDEleve(Anne, Debut, Fin, false).Contains(hda));
}

TEST_F(TServicesDElevesEssai, ServiceFilsSuiviEnDernier) {
    // Félix is in both classes of G on the year's first day only, then in 6B for ADernierJour.
    const auto felix = [&](TDateTime AFinB) {
        // The end date goes into the name so that the two pupils made by the table are told apart.
        const uint32_t e = Base->CreerEleve(u"Félix"_s + QString::number(AFinB));
        Dans(e, A, A1, Debut, Debut);
        Dans(e, B, B1, Debut, AFinB);
        return e;
    };
    // The child whose class the pupil leaves last wins. With felix(Debut) both stays end on the
    // first day, so the first child, EspA, is kept; with felix(Debut + 1) the stay in 6B ends a
    // day later and EspB wins.
    const struct {
        const char *cas;
        uint32_t eleve;
        uint32_t attendu;
    } cas[] = {
        {"classe quittée en dernier", Bruno, EspB},
        {"une seule", Anne, EspA},
        {"égalité au premier jour: le premier fils", felix(Debut), EspA},
        {"plus tard en 6B", felix(Debut + 1), EspB},
        {"aucun", Emma, 0},
    };
    for (const auto &c : cas) EXPECT_EQ(R->ServiceFilsDEleve(c.eleve, EspG), c.attendu) << c.cas;
    EXPECT_EQ(R->ServiceFilsDEleve(Bruno, MathsA), 0u); // a service with a class
    // Naming the class overrides the last-left rule: Bruno gets EspA here, while the table gives
    // him EspB.
    EXPECT_EQ(R->ServiceDEleveDansClasse(Bruno, A, EspG), EspA);
}

TEST_F(TServicesDElevesEssai, ElevesCommunsEtNiveaux) {
    // A second teacher makes espClasseB differ from the group service by its teacher while the
    // subject stays the same.
    const uint32_t autreProf =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"RAS"_s, u"Io"_s));
    const uint32_t espClasseA = Service(GS_Matiere, Espagnol, A, 0);
    const uint32_t espClasseB = Service(GS_Matiere, Espagnol, B, 0, 0, autreProf);
    // The order of the two services matters: the first is a whole-class service and the second has
    // no class. They must also share subject and teacher, so each refused row breaks one of these
    // conditions or uses an absent service.
    const struct {
        const char *cas;
        uint32_t a, b;
        bool attendu;
    } cas[] = {
        {"classe et groupe", espClasseA, EspG, true},
        {"part de classe d'abord", EspA, EspG, false},
        {"second avec une classe", espClasseA, EspA, false},
        {"autre professeur", espClasseB, EspG, false},
        {"autre matière", MathsA, EspG, false},
        {"absent", 999, EspG, false},
    };
    for (const auto &c : cas) EXPECT_EQ(R->ServicesOntElevesCommuns(c.a, c.b), c.attendu) << c.cas;

    // Anyone who followed the service at some time in the range counts. David is missing from EspB
    // since he was not in G while in 6B, yet MathsA below holds both Bruno, who left, and David,
    // who arrived later.
    EXPECT_EQ(R->ElevesDuService(EspB, Debut, Fin), TypeEnsembleCardinal({Bruno, Chloe}));
    EXPECT_EQ(R->ElevesDuService(MathsA, Debut, Fin), TypeEnsembleCardinal({Anne, Bruno, David}));
    // A range of one day is enough, and here the group service itself is accepted.
    EXPECT_TRUE(R->EleveSuitService(Bruno, EspG, 0, Fin, Fin));
    EXPECT_FALSE(R->EleveSuitService(David, EspB, 0, Debut, Fin));
    EXPECT_EQ(R->ClassesDuServiceMatiere(EspG), TypeEnsembleCardinal({A, B}));
    EXPECT_EQ(R->NiveauDuService(999, true), 0u);
}

TEST_F(TServicesDElevesEssai, DevoirDEleve) {
    // On the 18th Bruno is already in 6B, so of the two links created below his is the one to
    // EspB, although he also followed EspA earlier in the year.
    const uint32_t devoir = Devoir(EspG, J(2018, 9, 18));
    Lien(devoir, EspA, T3);
    const uint32_t versB = Lien(devoir, EspB, T3);
    // Both variables are filled by the query: the number of the link found and a copy of its row.
    uint32_t relation = 0;
    TypeRelationDevoirService ligne{};
    EXPECT_TRUE(R->RelationDevoirServiceDEleve(Bruno, devoir, relation, ligne));
    EXPECT_EQ(relation, versB);
    EXPECT_EQ(ligne.NumeroService, EspB);
    EXPECT_EQ(R->ServiceDuDevoirPourEleve(Bruno, devoir), EspB);
    EXPECT_TRUE(R->EstEleveDuDevoir(devoir, Chloe));
    EXPECT_FALSE(R->EstEleveDuDevoir(devoir, Emma));
    // Two classes at the homework's date: no link, even though one matches.
    const uint32_t felix = Base->CreerEleve(u"Félix"_s);
    Dans(felix, A, A1, Debut, Fin);
    Dans(felix, B, B1, Debut, Fin);
    EXPECT_FALSE(R->RelationDevoirServiceDEleve(felix, devoir, relation, ligne));
    // The variant that returns a number reports 0 when no single link can be chosen, and also for
    // an unknown homework.
    EXPECT_EQ(R->NumeroRelationDevoirServiceDEleve(felix, devoir), 0u);
    EXPECT_EQ(R->NumeroRelationDevoirServiceDEleve(Bruno, 999), 0u);
}

TEST_F(TServicesDElevesEssai, DonneesDuService) {
    EXPECT_FALSE(R->ServiceADesDonnees(EspG));
    EXPECT_FALSE(R->ServiceADesNotes(EspG));
    // A homework of a child counts for the group service.
    const uint32_t devoir = Devoir(EspA, J(2018, 9, 4));
    Lien(devoir, EspA, T1);
    EXPECT_TRUE(R->ServiceADesDonnees(EspG));
    // Homework alone makes a service have data; it has marks only once a mark row exists.
    EXPECT_FALSE(R->ServiceADesNotes(EspA));
    // The homework is dated the 4th, before David joins 6A on the 17th. His mark still counts for
    // EspA, because it is found through the homework and not through his class on that day.
    TypeNoteDEleve note{0, 12, David, devoir, {}};
    Base->XiNoteDEleve->Creer(note);
    EXPECT_TRUE(R->ServiceADesNotes(EspA));
    EXPECT_EQ(R->DevoirsNotesDuService(EspA), TableauCardinal({devoir}));
    EXPECT_FALSE(R->ServiceADesDonnees(MathsB));
    // David is in G for his last week; Emma never is.
    EXPECT_FALSE(R->ADesDonneesHorsGroupe(EspG, G));
    // The same structure is written again for another pupil, so both marks exist and a single one
    // from outside G is enough to change the answer.
    note.NumeroEleve = Emma;
    Base->XiNoteDEleve->Creer(note);
    EXPECT_TRUE(R->ADesDonneesHorsGroupe(EspG, G));
}

TEST_F(TServicesDElevesEssai, LiensDeMetaMatiere) {
    const uint32_t meta = MetaMatiere(u"Sciences"_s);
    const uint32_t physique = Matiere(u"PHY"_s, meta);
    const uint32_t phyA = Service(GS_Matiere, physique, A, 0);
    const uint32_t niveau = Base->XiNiveau->TousLesNumeros().first();
    // The row is copied, changed and written back whole, so the other fields of the class are
    // kept. The service then takes its level from the class.
    TypeClasse c = *Base->XiClasse->GetArticleExistant(A);
    c.NumeroNiveau = niveau;
    Base->XiClasse->Modifier(A, c);
    EXPECT_EQ(R->NiveauDuService(phyA, false), niveau);
    EXPECT_EQ(R->RelationNiveauMetaMatiereDuService(phyA), 0u);
    TypeRelationNiveauMetaMatiere rn;
    Base->XiRelationNiveauMetaMatiere->ValeursParDefautDe(rn);
    rn.NumeroNiveau = niveau;
    rn.NumeroMetaMatiere = meta;
    // The link is found from the level of the service's class and the meta subject of its subject,
    // so the same query returned 0 before this row existed.
    const uint32_t lienNiveau = Base->XiRelationNiveauMetaMatiere->Creer(rn);
    const uint32_t lienProf = Base->XiRelationProfMetaMatiere->Creer(
        TypeRelationProfMetaMatiere{0, Prof, meta, niveau, 11, 2, 2, 1});
    EXPECT_EQ(R->RelationNiveauMetaMatiereDuService(phyA), lienNiveau);
    EXPECT_EQ(R->RelationProfMetaMatiereDuService(phyA), lienProf);
    const uint32_t devoir = Devoir(phyA, J(2018, 9, 4));
    Lien(devoir, phyA, T1);
    // Receives the service through which the homework led to the teacher's row.
    uint32_t service = 0;
    EXPECT_EQ(R->RelationProfMetaMatiereDuDevoir(devoir, service), lienProf);
    EXPECT_EQ(service, phyA);
    EXPECT_EQ(R->ServicesDeClasseDeMetaMatiere(A, meta), TypeEnsembleCardinal({phyA}));
    EXPECT_EQ(R->ServicesDEleveDeMetaMatiere(Anne, meta, 0), TypeEnsembleCardinal({phyA}));
    // Chloe is in 6B and the physics service belongs to 6A, so the meta subject gives her nothing.
    EXPECT_TRUE(R->ServicesDEleveDeMetaMatiere(Chloe, meta, 0).IsEmpty());
    EXPECT_TRUE(R->ProfesseurEnseigneMetaMatiereAuNiveau(Prof, meta, niveau));
    EXPECT_FALSE(R->ProfesseurEnseigneMetaMatiereAuNiveau(Prof, meta, niveau + 1));
    EXPECT_EQ(R->NiveauxDeMetaMatiere(meta), TypeEnsembleCardinal({niveau}));
}

} // namespace
