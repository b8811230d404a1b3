/*
 * Checks which services and course links can be stored, and which group names are read back
 * through them. The fixture opens a new base and creates the subject and modality that its
 * services share. The first test stores services and finds them again through the lookups, while
 * the second links services to a course and asks the queries object for a name. Referenced rows
 * are created first, because a service naming a missing group is refused. Later checks count on
 * the rows stored earlier in the same test, so the order of steps matters.
 */
#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/enseignements/ServiceGEP.h"
#include "school/requetes/RequetesServiceGEP.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/etablissement/StructuresGEPEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
uint32_t CoursDeService(TBaseEcoleEssai &ABase) {
    TypeCours r;
    ABase.XiCours->ValeursParDefautDe(r);
    r.Duree = 1;
    return ABase.XiCours->Creer(r);
}
// The link is stored under DomainePlein, the domain the common name is later asked for. Its group
// name keeps the table's default until a test changes it.
uint32_t LierProfesseurAuCours(TBaseEcoleEssai &ABase, uint32_t ACours, uint32_t AProfesseur) {
    TypeRelationCoursRessource r;
    ABase.XiRelationCoursRessource->ValeursParDefautDe(r);
    r.NumeroCours = ACours;
    r.GenreRessource = TypeGenreRessource::Professeur;
    r.NumeroRessource = AProfesseur;
    r.DomaineRelation = DomainePlein;
    return ABase.XiRelationCoursRessource->Creer(r);
}

// Members are initialised in the order they are declared: Base must stay first because Gep,
// Services and Liens refer to it, and Gep must come before Maths and Modalite, which create rows
// through it.
struct TServicesGEPEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TStructuresGEPEssai Gep{*Base};
    TXiServiceGEP &Services = *Base->XiServiceGEP;
    TXiRelationCoursServiceGEP &Liens = *Base->XiRelationCoursServiceGEP;
    uint32_t Maths = Gep.Matiere(u"MATHS"_s), Modalite = Gep.Modalite(u"CG"_s);

    // AGroupe is a division number or a group number depending on AGenre. A refusal by Creer
    // reaches the caller as an exception, which the tests rely on.
    uint32_t Service(TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe,
                     TypeModaliteDElection AElection = SansModalite, uint32_t AProfesseur = 0,
                     uint32_t ADiscipline = 0) {
        TypeServiceGEP s{};
        s.SetGenreGroupe(AGenre);
        s.NumeroGroupe = AGroupe;
        s.NumeroMatiere = Maths;
        s.NumeroModalite = Modalite;
        s.NumeroProfesseur = AProfesseur;
        s.NumeroDiscipline = ADiscipline;
        s.ModaliteDElection = AElection;
        s.NumeroEtablissement = Gep.Etablissement();
        return Services.Creer(s);
    }
};
} // namespace

// Seven values make a service; divisions and groups of one number stay apart.
TEST_F(TServicesGEPEssai, Services) {
    const uint32_t division = Gep.Division(u"3A"_s), groupe = Gep.Groupe(u"LATIN"_s);
    ASSERT_EQ(division, groupe); // the same number in two tables
    const uint32_t discipline = Gep.Discipline(u"L1300"_s);
    const uint32_t obligatoire = Service(EstUneDivisionGEP, division, Obligatoire, 0, discipline);
    const uint32_t facultative = Service(EstUneDivisionGEP, division, Facultative);
    // Differs from the first service only by its discipline, 0 here, and is still refused: the
    // discipline does not count towards uniqueness.
    EXPECT_THROW(Service(EstUneDivisionGEP, division, Obligatoire), EExceptionCreationImpossible);
    const uint32_t latin = Service(EstUnGroupeGEP, groupe);
    EXPECT_THROW(Service(EstUnGroupeGEP, 999), EExceptionReferencementInvalide);

    EXPECT_EQ(Services.NumeroServiceGEP(Gep.Etablissement(), 0, EstUneDivisionGEP, division, Maths,
                                        Modalite, Facultative),
              facultative);
    // The Latin service holds the same number in NumeroGroupe, so it would appear here if the
    // lookup ignored the kind.
    EXPECT_EQ(Services.ServicesDeDivisionGEP(division),
              (TCardinalDynArray{obligatoire, facultative}));
    EXPECT_EQ(Services.ServicesDeGroupeGEP(groupe), TCardinalDynArray{latin});
    EXPECT_TRUE(Services.Get(latin)->EstUnGroupe());
    // Two division services and one group service: the two refused creations left no row behind.
    EXPECT_EQ(Services.ServicesDeMatiere(Maths).size(), 3);
    EXPECT_EQ(Services.ServicesDeDiscipline(discipline), TCardinalDynArray{obligatoire});
    EXPECT_EQ(Services.ServicesDeEtablissement(Gep.Etablissement()).size(), 3);
    // Only one of the three Maths services carries a discipline; the zeros of the other two must
    // not be returned in its place.
    EXPECT_EQ(Services.DisciplineDeMatiere(Maths), discipline);
    EXPECT_EQ(Services.DisciplineDeMatiere(Gep.Matiere(u"SVT"_s)), 0u);
}

// The national group named for a course is that of its first service of group kind; the
// common name must match it exactly.
TEST_F(TServicesGEPEssai, NomsDeGroupesDeCours) {
    const TRequetesServiceGEP &q = *Base->RequetesServiceGEP;
    const uint32_t division = Gep.Division(u"3A"_s);
    // The first group gets the same number as the first division. With ANGLAIS taking it, a
    // division number wrongly read as a group number would yield ANGLAIS and not LATIN.
    Gep.Groupe(u"ANGLAIS"_s);
    const uint32_t groupe = Gep.Groupe(u"LATIN"_s);
    const uint32_t cours = CoursDeService(*Base);
    // Starts non-empty so that the check shows the query clearing the name of a course without
    // services.
    QString nom = u"reste"_s;
    q.NomGroupeGEPDeCours(nom, cours);
    EXPECT_TRUE(nom.isEmpty());

    // The division link is stored first, so the query has to pass over it to reach the group's
    // service.
    const uint32_t lienDivision =
        Liens.Creer(TypeRelationCoursServiceGEP{0, cours, Service(EstUneDivisionGEP, division)});
    const uint32_t lienGroupe =
        Liens.Creer(TypeRelationCoursServiceGEP{0, cours, Service(EstUnGroupeGEP, groupe)});
    // A course can be linked to a given service once only.
    EXPECT_THROW(
        Liens.Creer(TypeRelationCoursServiceGEP{0, cours, Liens.Get(lienGroupe)->NumeroServiceGEP}),
        EExceptionCreationImpossible);
    EXPECT_EQ(Liens.RelationsDeCours(cours), (TCardinalDynArray{lienDivision, lienGroupe}));
    EXPECT_EQ(Liens.RelationsDeServiceGEP(Liens.Get(lienGroupe)->NumeroServiceGEP),
              TCardinalDynArray{lienGroupe});
    q.NomGroupeGEPDeCours(nom, cours);
    EXPECT_EQ(nom, u"LATIN"_s);

    // The teacher relation's group name against the national one.
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    const uint32_t relation = LierProfesseurAuCours(*Base, cours, prof);
    for (const auto &[nomGroupe, attendu] :
         {std::pair{u"LATIN"_s, u"LATIN"_s}, std::pair{u"Latin"_s, QString()},
          std::pair{QString(), QString()}}) {
        TypeRelationCoursRessource r = *Base->XiRelationCoursRessource->Get(relation);
        r.NomGroupe = nomGroupe;
        Base->XiRelationCoursRessource->Modifier(relation, r);
        // nom still holds LATIN when the second case begins, so the empty result expected there
        // also shows that a mismatch resets it.
        q.NomGroupeCommunDeCours(nom, cours, DomainePlein);
        EXPECT_EQ(nom, attendu) << nomGroupe.toStdString();
    }
    // Two teachers: no common name.
    TypeRelationCoursRessource r = *Base->XiRelationCoursRessource->Get(relation);
    // The loop ended on an empty group name. Putting the matching one back leaves the second
    // teacher as the only reason for an empty result.
    r.NomGroupe = u"LATIN"_s;
    Base->XiRelationCoursRessource->Modifier(relation, r);
    const uint32_t autre =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"Eve"_s));
    LierProfesseurAuCours(*Base, cours, autre);
    q.NomGroupeCommunDeCours(nom, cours, DomainePlein);
    EXPECT_TRUE(nom.isEmpty());
}
