/*
 * Checks who belongs to a teaching team, which subjects and hours the members hold and which
 * pupils they see. The first test exercises the record object alone. The others run on a school
 * that the fixture extends with subjects, teachers, staff, courses, services and corrections
 * written through its helpers. The queries read those rows, so a test creates its data before it
 * calls R. Teams are compared as sets, so the order of members does not matter, while subject
 * lists are compared as arrays, where order counts.
 */
#include "school/requetes/RequetesEquipePedagogique.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/MatiereDuree.h"
#include "school/enseignements/PersonnalisationEquipePedagogique.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationClassePP.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/EquipierEquipePedagogique.h"
#include "school/requetes/InfosEquipePedagogique.h"
#include "school/types/GAEV.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// Gives the expected side of a comparison the same set type as the computed side.
TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> ANumeros) {
    return TypeEnsembleCardinal(ANumeros);
}

// Turns the array returned by a query into a set, so that a test does not depend on the order in
// which members come back. The span only points into the array, which therefore has to live until
// the constructor has finished; a temporary argument does.
TypeEnsembleCardinal Ensemble(const TCardinalDynArray &ANumeros) {
    return TypeEnsembleCardinal(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())));
}

// The small school of the pupil queries (6A halved into A1 and A2, 6B into B1 and B2, group
// G of 6A and B1, over three weeks), with subjects, teachers and staff members.
struct TEquipePedagogiqueEssai : TElevesEssai {
    // The parent part of the fixture is built before this member, so Base can already be used
    // here. The reference is good for as long as the object held by Base lives.
    TRequetesEquipePedagogique &R = *Base->RequetesEquipePedagogique;
    // Status filter handed to the queries that take one, which limits them to normal teaching.
    const TypeEnsembleStatut Normaux{EnseignementNormal};
    // Row numbers of the two shared subjects, 0 until SetUp has run.
    uint32_t Maths = 0, Anglais = 0;

    // The parent's SetUp comes first because it builds the school to which these subjects are
    // added.
    void SetUp() override {
        TElevesEssai::SetUp();
        Maths = Matiere(u"Maths"_s);
        Anglais = Matiere(u"Anglais"_s);
    }
    // The label serves as code too, so a test names a subject once. The returned row number is
    // what courses and services refer to.
    uint32_t Matiere(const QString &ALibelle) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ALibelle;
        return Base->XiMatiere->Creer(r);
    }
    // The row count is appended to the name so that teachers of one test differ: with 3 rows in
    // the table the next is Martin3, and since the call adds a row, the one after it is Martin4.
    uint32_t Professeur() {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(
            u"Martin"_s + QString::number(Base->XiProfesseur->NombreArticles()), u"Paul"_s));
    }
    // Names are made distinct by the row count, as for teachers. The authentication row is created
    // from that name and has to exist before the staff row that stores its number.
    uint32_t Personnel() {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = u"Blanc"_s + QString::number(Base->XiPersonnel->NombreArticles());
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(p.Nom);
        return Base->XiPersonnel->Creer(p);
    }
    // A course of AMatiere gathering the resources over the whole year.
    uint32_t Cours(uint32_t AMatiere, std::initializer_list<TypeGenreRessourceEtNumero> ARessources,
                   const std::function<void(TypeCours &)> &AModifier = {}) {
        // The subject is set before AModifier runs, so a test can still change any field, such as
        // the supervision flag or the state. AModifier is empty by default, and calling an empty
        // std::function throws, hence the check before the call.
        const uint32_t c = CreerCours(*Base, DomainePlein, [&](TypeCours &ACours) {
            ACours.NumeroMatiere = AMatiere;
            if (AModifier) AModifier(ACours);
        });
        // Links need the number of the course, so they are made once it exists. An empty list
        // leaves a course without resources.
        for (const TypeGenreRessourceEtNumero &r : ARessources)
            LierAuCours(*Base, c, r.Genre, r.Numero);
        return c;
    }
    // Creates a subject service for a class or for a group; callers pass 0 for the one that does
    // not apply.
    uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur) {
        TypeService r;
        Base->XiService->ValeursParDefautDe(r);
        r.GenreService = GS_Matiere;
        r.NumeroMatiere = AMatiere;
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = AProfesseur;
        const uint32_t n = Base->XiService->Creer(r);
        // The service has to name itself as its own parent, but its Ident is read back from the
        // stored row. It is therefore created, fetched again, completed and saved a second time.
        r = *Base->XiService->Get(n);
        r.IdentServicePere = r.Ident;
        Base->XiService->Modifier(n, r);
        return n;
    }
    // Records a correction to the team of AClasse: PEP_EnPlus adds the teacher or staff member,
    // PEP_EnMoins takes one away. The row has no effect on a query whose options do not ask for
    // corrections.
    void Corriger(GR AGenre, uint32_t ARessource, uint32_t AClasse,
                  TypePersonnalisationEquipePedagogique APerso) {
        Base->XiEquipePedagogiquePersonnalisee->Creer(
            TypeEquipePedagogiquePersonnalisee{0, AGenre, ARessource, AClasse, APerso});
    }
    // Runs the full team query with the arguments that these cases do not vary held fixed: both
    // flags off, normal teaching and no cancellation cause. AInfos stays null unless a test wants
    // subjects, durations and pupils as well.
    TypeEnsemblesRessources Equipe(GR AGenre, uint32_t ANumero, TypeEquipiersEquipePedagogique AEq,
                                   TInfosEquipePedagogique *AInfos = nullptr,
                                   TypeDomaine ADomaine = DomainePlein) {
        TypeEnsemblesRessources e;
        // Room 99 is planted so that callers can check that the sets are emptied, and not merely
        // added to.
        e[GR::Salle].Add(99u); // cleared by the call
        R.EquipePedagogiqueDeRessource(e, AGenre, ANumero, false, false, ADomaine, Normaux, {}, AEq,
                                       AInfos);
        return e;
    }
};

} // namespace

// Pupils are united per member; removing members drops their pupils and their subjects.
TEST(InfosEquipePedagogique, EffectifsEtRetrait) {
    TInfosEquipePedagogique infos;
    // p1 and s1 share the number 1 and differ by kind alone, which shows that a member is
    // identified by both.
    const TypeGenreRessourceEtNumero p1{GR::Professeur, 1}, p2{GR::Professeur, 2},
        s1{GR::Personnel, 1};
    // Unsorted and with a repeat on purpose: {5, 3, 3} followed by {4, 5} for the same member must
    // give 3, 4, 5, sorted and without duplicates. A second SetEffectif therefore adds to the
    // first and does not replace it.
    const uint32_t premiers[] = {5, 3, 3}, suivants[] = {4, 5};
    infos.SetEffectif(p1, premiers);
    infos.SetEffectif(p1, suivants);
    infos.SetEffectif(s1, suivants);
    EXPECT_EQ(infos.GetEffectif(p1), TCardinalDynArray({3, 4, 5}));
    // A member that was given no pupils answers an empty list.
    EXPECT_TRUE(infos.GetEffectif(p2).isEmpty());
    infos.MatieresEtDurees().AjouterUneMatiereAUneRessource(p1, 7, TypeDuree{0.5});
    infos.MatieresEtDurees().AjouterUneMatiereAUneRessource(s1, 7, TypeDuree{0.25});
    // p2 has no record at all, so this also covers removing a member who is absent.
    const TypeGenreRessourceEtNumero retires[] = {p1, p2};
    infos.OterLesEquipiers(retires);
    EXPECT_TRUE(infos.GetEffectif(p1).isEmpty());
    EXPECT_TRUE(infos.MatieresEtDurees().NumerosMatieresDeRessource(p1).isEmpty());
    // s1 keeps its pupils although p1, with the same number, has just been removed.
    EXPECT_EQ(infos.GetEffectif(s1), TCardinalDynArray({4, 5}));
    // The 0.5 recorded for p1 on the same subject 7 must not leak into the 0.25 of s1.
    EXPECT_DOUBLE_EQ(infos.MatieresEtDurees().DureePourLaRessource(s1).Valeur, 0.25);
}

// Only real teachers of held, non-supervision courses shared over the domain are members
// (a group's courses are not its classes'); staff members are gathered the same way on
// demand, any other kind gives nobody.
TEST_F(TEquipePedagogiqueEssai, EquipiersParCours) {
    // One teacher per reason to be kept or left out, so that a wrong set points at the rule that
    // broke.
    const uint32_t normal = Professeur(), surveillant = Professeur(), tardif = Professeur(),
                   annule = Professeur(), deGroupe = Professeur(), autreClasse = Professeur();
    // The table has a row that stands for no teacher. It is linked to the first course and must
    // not show up as a member; a number of 0 would make that check meaningless, so the test stops
    // there.
    const uint32_t vide = Base->XiProfesseur->NumeroProfesseurVide();
    ASSERT_NE(vide, 0u);
    const uint32_t agent = Personnel();
    Cours(Maths, {{GR::Classe, A},
                  {GR::Professeur, normal},
                  {GR::Professeur, vide},
                  {GR::Personnel, agent}});
    // This teacher is linked to the class like the first one, and the supervision flag alone keeps
    // him out of the expected sets.
    Cours(Maths, {{GR::Classe, A}, {GR::Professeur, surveillant}},
          [](TypeCours &ACours) { ACours.EstPermanence = true; });
    // Built without the Cours helper because its links must be limited to week 3, while the course
    // itself covers the whole year. The teacher then counts over the full domain but not over
    // weeks 1 to 2.
    const uint32_t semaine3 =
        CreerCours(*Base, DomainePlein, [&](TypeCours &ACours) { ACours.NumeroMatiere = Maths; });
    LierAuCours(*Base, semaine3, GR::Classe, A, Semaines(3, 3));
    LierAuCours(*Base, semaine3, GR::Professeur, tardif, Semaines(3, 3));
    // This course is cancelled by hand over the whole domain. Its teacher still counts when no
    // cause is passed, and drops out once the manual cause is in the set given to the query.
    const uint32_t c = Cours(Anglais, {{GR::Classe, A}, {GR::Professeur, annule}});
    TypeAnnulationCours a;
    Base->XiAnnulationCours->ValeursParDefautDe(a);
    a.NumeroCours = c;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = DomainePlein;
    Base->XiAnnulationCours->Creer(a);
    // Group G includes pupils of 6A, yet its teacher is not expected for the class: sharing pupils
    // is not enough, the course must be linked to the class.
    Cours(Anglais, {{GR::Groupe, G}, {GR::Professeur, deGroupe}});
    Cours(Anglais, {{GR::Classe, B}, {GR::Professeur, autreClasse}});

    const TypeCausesAnnulationCours manuelles{cacManuelle};
    // The first and third cases differ only by the causes, the first and second only by the weeks,
    // so each pair isolates one filter.
    const struct {
        GR genreEquipier;
        TypeDomaine domaine;
        TypeCausesAnnulationCours causes;
        TypeEnsembleCardinal attendu;
    } cas[] = {
        {GR::Professeur, DomainePlein, {}, Ensemble({normal, tardif, annule})},
        {GR::Professeur, Semaines(1, 2), {}, Ensemble({normal, annule})},
        {GR::Professeur, DomainePlein, manuelles, Ensemble({normal, tardif})},
        {GR::Personnel, DomainePlein, {}, Ensemble({agent})},
        {GR::Salle, DomainePlein, {}, {}},
    };
    for (const auto &k : cas)
        EXPECT_EQ(
            Ensemble(R.EquipiersDeRessourceParCours(k.genreEquipier, GR::Classe, A, k.domaine,
                                                    false, false, nullptr, Normaux, k.causes)),
            k.attendu)
            << int(k.genreEquipier) << ' ' << uint64_t(k.domaine);
}

// A part meets its class's courses only when asked, a class its parts' courses likewise.
TEST_F(TEquipePedagogiqueEssai, ClasseEtParties) {
    const uint32_t deClasse = Professeur(), dePartie = Professeur();
    Cours(Maths, {{GR::Classe, A}, {GR::Professeur, deClasse}});
    Cours(Anglais, {{GR::PartieDivision, A1}, {GR::Professeur, dePartie}});
    // Fixes all but the resource and the two widening flags: AClasse lets a part reach its class,
    // AParties lets a class reach its parts.
    const auto equipiers = [&](GR AGenre, uint32_t ANumero, bool AClasse, bool AParties) {
        return Ensemble(R.EquipiersDeRessourceParCours(GR::Professeur, AGenre, ANumero,
                                                       DomainePlein, AClasse, AParties, nullptr,
                                                       Normaux, {}));
    };
    EXPECT_EQ(equipiers(GR::Classe, A, false, false), Ensemble({deClasse}));
    EXPECT_EQ(equipiers(GR::Classe, A, false, true), Ensemble({deClasse, dePartie}));
    EXPECT_EQ(equipiers(GR::PartieDivision, A1, false, false), Ensemble({dePartie}));
    EXPECT_EQ(equipiers(GR::PartieDivision, A1, true, false), Ensemble({deClasse, dePartie}));
    // The flags belong to their genre: a class asking for its class gains nothing.
    EXPECT_EQ(equipiers(GR::Classe, A, true, false), Ensemble({deClasse}));
    TypeEnsemblesRessources e;
    // This query gathers the teachers of the parts alone: the class's own teacher is left out even
    // though the class is what is passed.
    R.EquipePedagogiqueDesPartiesDeClasse(e, A, DomainePlein, Normaux, {});
    EXPECT_EQ(e[GR::Professeur], Ensemble({dePartie}));
}

// Principal teachers, grading services and the class's correction, each on its flag; a
// group takes only the grading services.
TEST_F(TEquipePedagogiqueEssai, SourcesDesEquipiers) {
    // Each teacher comes in through one source, so a set shows which sources were read. The one to
    // be removed also teaches the class, as a removal needs someone to take away.
    const uint32_t deCours = Professeur(), pp = Professeur(), noteur = Professeur(),
                   ajoute = Professeur(), retire = Professeur(), deGroupe = Professeur(),
                   noteurGroupe = Professeur();
    const uint32_t agent = Personnel(), agentAjoute = Personnel();
    Cours(Maths, {{GR::Classe, A},
                  {GR::Professeur, deCours},
                  {GR::Professeur, retire},
                  {GR::Personnel, agent}});
    Cours(Anglais, {{GR::Groupe, G}, {GR::Professeur, deGroupe}});
    // The principal teacher has no course with the class, so nothing but this relation can bring
    // him in.
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, pp});
    // One grading service is tied to the class and the other to the group, to show that each
    // resource reads its own.
    Service(Anglais, A, 0, noteur);
    Service(Anglais, 0, G, noteurGroupe);
    Corriger(GR::Professeur, ajoute, A, PEP_EnPlus);
    Corriger(GR::Professeur, retire, A, PEP_EnMoins);
    Corriger(GR::Personnel, agentAjoute, A, PEP_EnPlus);
    // With the full option set additions and removals apply together, so the removed teacher is
    // gone while the added one is present.
    const TypeEquipiersEquipePedagogique tous = TypeEquipiersEquipePedagogique::Plein();

    // Corrections are stored but ignored without their option. With none, the class gives the
    // course teacher and the one marked for removal; the adding option brings a third, and the
    // removing option then drops the marked one, leaving two.
    const struct {
        GR genre;
        uint32_t numero;
        TypeEquipiersEquipePedagogique equipiers;
        // Staff members enter these teams through an added correction: the agent who shares a
        // course with the class is in none of the expected sets, even with all options on.
        TypeEnsembleCardinal professeurs, personnels;
    } cas[] = {
        {GR::Classe, A, {}, Ensemble({deCours, retire}), {}},
        {GR::Classe, A, {eepConsidererPPx}, Ensemble({deCours, pp, retire}), {}},
        {GR::Classe,
         A,
         {eepConsidererProfesseursServiceNotation},
         Ensemble({deCours, noteur, retire}),
         {}},
        {GR::Classe, A, {eepConsidererProfesseursEnPlus}, Ensemble({deCours, ajoute, retire}), {}},
        {GR::Classe,
         A,
         {eepConsidererProfesseursEnPlus, eepConsidererProfesseursEnMoins},
         Ensemble({deCours, ajoute}),
         {}},
        {GR::Classe, A, tous, Ensemble({deCours, pp, noteur, ajoute}), Ensemble({agentAjoute})},
        // A part reads its class's principal teachers and correction.
        {GR::PartieDivision,
         A1,
         {eepConsidererPPx, eepConsidererPersonnelsEnPlus},
         Ensemble({pp}),
         Ensemble({agentAjoute})},
        {GR::Groupe, G, tous, Ensemble({deGroupe, noteurGroupe}), {}},
        {GR::Groupe,
         G,
         {eepConsidererPPx, eepConsidererProfesseursEnPlus},
         Ensemble({deGroupe}),
         {}},
    };
    for (const auto &k : cas) {
        const TypeEnsemblesRessources e = Equipe(k.genre, k.numero, k.equipiers);
        EXPECT_EQ(e[GR::Professeur], k.professeurs) << int(k.genre);
        EXPECT_EQ(e[GR::Personnel], k.personnels) << int(k.genre);
        // The planted room must be gone, whichever resource and options were used.
        EXPECT_TRUE(e[GR::Salle].IsEmpty());
    }

    // With infos, only the added staff keep their records; the removed teachers none.
    TInfosEquipePedagogique infos;
    // The returned sets were checked above; this call is made for the details it writes into
    // infos.
    Equipe(GR::Classe, A, tous, &infos);
    const TListeMatiereDureeParRessource &md = infos.MatieresEtDurees();
    // The agent shares the Maths course with the class but is not a member, so no subject may
    // remain for him.
    EXPECT_TRUE(md.NumerosMatieresDeRessource({GR::Personnel, agent}).isEmpty());
    EXPECT_TRUE(md.NumerosMatieresDeRessource({GR::Professeur, retire}).isEmpty());
    // A grading service supplies a subject but no time, since no course stands behind it. The
    // teacher therefore has Anglais with a duration that is not positive, unlike the course
    // teacher.
    EXPECT_EQ(md.NumerosMatieresDeRessource({GR::Professeur, noteur}), QList<uint32_t>{Anglais});
    EXPECT_FALSE(md.DureePourLaRessource({GR::Professeur, noteur}).EstPositive());
    EXPECT_TRUE(md.DureePourLaRessource({GR::Professeur, deCours}).EstPositive());
    // The pupils are read at today's date, after this year's end: those of its last week.
    EXPECT_EQ(infos.GetEffectif({GR::Professeur, deCours}), TCardinalDynArray({Anne, David}));

    // Membership follows the options: the same principal teacher is in the team with his option
    // and out of it without.
    EXPECT_TRUE(R.EstProfesseurDeLEquipePedagogique(pp, A, false, DomainePlein, Normaux,
                                                    {eepConsidererPPx}));
    EXPECT_FALSE(R.EstProfesseurDeLEquipePedagogique(pp, A, false, DomainePlein, Normaux, {}));
    // An unknown class or an unknown teacher answers false, even with all options on.
    EXPECT_FALSE(R.EstProfesseurDeLEquipePedagogique(pp, 9999, false, DomainePlein, Normaux, tous));
    EXPECT_FALSE(R.EstProfesseurDeLEquipePedagogique(9999, A, false, DomainePlein, Normaux, tous));
}

// One teacher's subjects and durations in a class: none for a principal teacher without
// course, the grading services' subjects without time.
TEST_F(TEquipePedagogiqueEssai, MatieresEtDurees) {
    const uint32_t prof = Professeur(), pp = Professeur(), agent = Personnel();
    // The teacher gets three courses with the class, two in Maths and one in Anglais, and the
    // agent one. The duration and main subject checks below rest on these proportions.
    Cours(Maths, {{GR::Classe, A}, {GR::Professeur, prof}, {GR::Personnel, agent}});
    Cours(Maths, {{GR::Classe, A}, {GR::Professeur, prof}});
    Cours(Anglais, {{GR::Classe, A}, {GR::Professeur, prof}});
    const uint32_t francais = Matiere(u"Français"_s);
    // Français has a service and no course, so it can come only from the grading services.
    Service(francais, A, 0, prof);
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, pp});
    const TypeEquipiersEquipePedagogique avecPP{eepConsidererPPx},
        avecServices{eepConsidererPPx, eepConsidererProfesseursServiceNotation};

    // Maths was created before Anglais, yet Anglais is expected first: the list follows the
    // alphabetical order of the labels, not the row numbers.
    EXPECT_EQ(R.MatieresDeProfesseurDansClasse(prof, A, false, DomainePlein, Normaux, avecPP),
              TCardinalDynArray({Anglais, Maths}));
    EXPECT_EQ(R.MatieresDeProfesseurDansClasse(prof, A, false, DomainePlein, Normaux, avecServices),
              TCardinalDynArray({Anglais, francais, Maths}));
    // Maths wins with two courses against one for Anglais and none for Français.
    EXPECT_EQ(R.MatierePrincipaleDeProfesseurDansClasse(prof, A, false, DomainePlein, Normaux,
                                                        avecServices),
              Maths);
    EXPECT_TRUE(
        R.MatieresDeProfesseurDansClasse(pp, A, false, DomainePlein, Normaux, avecPP).isEmpty());
    // No subject is reported as 0, which is not an error here: a principal teacher may have no
    // course with the class.
    EXPECT_EQ(
        R.MatierePrincipaleDeProfesseurDansClasse(pp, A, false, DomainePlein, Normaux, avecPP), 0u);
    EXPECT_EQ(R.DureeDeProfesseurDansClasse(pp, A, false, DomainePlein, Normaux).Valeur, 0.0);
    const double trois =
        R.DureeDeProfesseurDansClasse(prof, A, false, DomainePlein, Normaux).Valeur;
    const double un = R.DureeDePersonnelDansClasse(agent, A, false, DomainePlein, Normaux).Valeur;
    // Without this check, two durations of 0 would satisfy the comparison that follows.
    EXPECT_GT(un, 0.0);
    // Three courses against one: comparing the ratio keeps the test independent of the length that
    // a course has by default.
    EXPECT_DOUBLE_EQ(trois, 3 * un);
    // Class B has no course with the agent or the teacher, so the time is 0 and the subject list
    // empty.
    EXPECT_EQ(R.DureeDePersonnelDansClasse(agent, B, false, DomainePlein, Normaux).Valeur, 0.0);
    EXPECT_TRUE(
        R.MatieresDeProfesseurDansClasse(prof, B, false, DomainePlein, Normaux, avecPP).isEmpty());
}

// A pupil's team gathers those of his classes and parts over the domain's span, the class
// filter keeping one class with its parts; a teacher of his class in weeks he was elsewhere
// still counts.
TEST_F(TEquipePedagogiqueEssai, EquipeDEleve) {
    // One teacher for each class and part that Bruno passes through; 6B2 is left without a course.
    const uint32_t deA = Professeur(), deA2 = Professeur(), deB = Professeur(), deB1 = Professeur();
    Cours(Maths, {{GR::Classe, A}, {GR::Professeur, deA}});
    Cours(Maths, {{GR::PartieDivision, A2}, {GR::Professeur, deA2}});
    Cours(Maths, {{GR::Classe, B}, {GR::Professeur, deB}});
    Cours(Maths, {{GR::PartieDivision, B1}, {GR::Professeur, deB1}});
    // A filter of 0 keeps the pupil's classes unrestricted. The lambda returns the set by value,
    // so the result outlives the local e.
    const auto equipe = [&](uint32_t AEleve, TypeDomaine ADomaine, uint32_t AFiltre) {
        TypeEnsemblesRessources e;
        R.EquipePedagogiqueDEleve(e, AEleve, ADomaine, Normaux, {}, {}, nullptr,
                                  GAEV_SansImportance, AFiltre);
        return e[GR::Professeur];
    };
    // Bruno is in 6A and A2 in week 1, in 6B and B1 afterwards.
    EXPECT_EQ(equipe(Bruno, DomainePlein, 0), Ensemble({deA, deA2, deB, deB1}));
    EXPECT_EQ(equipe(Bruno, DomainePlein, A), Ensemble({deA, deA2}));
    EXPECT_EQ(equipe(Bruno, DomainePlein, B), Ensemble({deB, deB1}));
    // Limiting the domain to week 1 removes 6B and B1 without any class filter.
    EXPECT_EQ(equipe(Bruno, Semaines(1, 1), 0), Ensemble({deA, deA2}));
    // Emma's team is empty although all four courses run over the whole year.
    EXPECT_TRUE(equipe(Emma, DomainePlein, 0).IsEmpty());
}

// Over the year, the teams of the classes the teacher is linked to.
TEST_F(TEquipePedagogiqueEssai, EquipeDesClassesDeProfesseur) {
    // Two teachers share a course in 6A, one teaches in 6B alone, and the last is merely principal
    // teacher of 6A.
    const uint32_t prof = Professeur(), collegue = Professeur(), ailleurs = Professeur(),
                   pp = Professeur();
    Cours(Maths, {{GR::Classe, A}, {GR::Professeur, prof}, {GR::Professeur, collegue}},
          [](TypeCours &ACours) { ACours.Etat = Pose; });
    // The teacher under test has no course in 6B, so this colleague must stay out of the result.
    Cours(Maths, {{GR::Classe, B}, {GR::Professeur, ailleurs}},
          [](TypeCours &ACours) { ACours.Etat = Pose; });
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, pp});
    TypeEnsemblesRessources e;
    // This query takes neither a domain nor a status. The teacher himself is part of the team that
    // comes back.
    R.EquipePedagogiqueDesClassesDeProfesseur(e, prof, {});
    EXPECT_EQ(e[GR::Professeur], Ensemble({prof, collegue}));
    // The principal teacher has no course in 6A, so the option is what adds him.
    R.EquipePedagogiqueDesClassesDeProfesseur(e, prof, {eepConsidererPPx});
    EXPECT_EQ(e[GR::Professeur], Ensemble({prof, collegue, pp}));
}
