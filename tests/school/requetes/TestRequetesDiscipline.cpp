#include "school/requetes/RequetesDiscipline.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Three disciplines (one of them "L1900"), a course of a subject of each and one of a
// subject without discipline; teachers of one and of two disciplines.
struct TRequetesDisciplineEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesDiscipline &R = *Base->RequetesDiscipline;
    uint32_t Discipline(const QString &ANom) {
        TypeDiscipline r;
        Base->XiDiscipline->ValeursParDefautDe(r);
        r.Nom = ANom;
        return Base->XiDiscipline->Creer(r);
    }
    uint32_t Cours(uint32_t ADiscipline) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"M%1"_s.arg(++FNumero);
        m.NumeroDiscipline = ADiscipline;
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.NumeroMatiere = Base->XiMatiere->Creer(m);
        return Base->XiCours->Creer(c);
    }
    uint32_t Prof(std::initializer_list<uint32_t> ADisciplines, uint32_t ARecrutement = 0) {
        TypeProfesseur p = Base->NouveauProfesseur(u"P%1"_s.arg(++FNumero), u"Ana"_s);
        p.NumeroDisciplineRecrut = ARecrutement;
        const uint32_t n = Base->XiProfesseur->Creer(p);
        double heures = 10;
        for (const uint32_t d : ADisciplines)
            Base->XiRelationProfesseurDiscipline->Creer(
                TypeRelationProfesseurDiscipline{0, n, d, {heures--}});
        return n;
    }
    int FNumero = 0;
    uint32_t D4 = Discipline(u"L0400"_s), D7 = Discipline(u"L0700"_s), L19 = Discipline(u"L1900"_s);
    uint32_t C4 = Cours(D4), C7 = Cours(D7), C19 = Cours(L19), C0 = Cours(0);
};

} // namespace

// A teacher of one discipline answers his own whatever the subject's; of two, the
// subject's when it is one of his, else his principal one. "L1900" never opens the
// weighting, nor does a teacher without discipline.
TEST_F(TRequetesDisciplineEssai, DisciplinePourCours) {
    const uint32_t seul7 = Prof({D7}), deux = Prof({D4, D7}, D7), l19 = Prof({L19}),
                   aucun = Prof({});
    const struct {
        uint32_t cours, prof, discipline;
        bool ponderation;
        TCardinalDynArray disciplines, uneSeule;
    } cas[] = {
        {C4, seul7, D7, true, {D4, D7}, {D4, D7}},   {C4, deux, D4, true, {D4, D7}, {D4}},
        {C19, deux, D7, true, {D4, D7, L19}, {L19}}, {C0, deux, D7, true, {D4, D7}, {}},
        {C4, l19, L19, false, {D4, L19}, {D4, L19}}, {C19, l19, L19, false, {L19}, {L19}},
        {C4, aucun, 0, false, {D4}, {D4}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R.DisciplineDuProfesseurPourCours(c.cours, c.prof), c.discipline)
            << c.cours << " " << c.prof;
        EXPECT_EQ(R.DisciplineOuvrantPonderation(c.cours, c.prof), c.ponderation)
            << c.cours << " " << c.prof;
        EXPECT_EQ(R.DisciplinesPourCours(c.cours, c.prof, false), c.disciplines)
            << c.cours << " " << c.prof;
        EXPECT_EQ(R.DisciplinesPourCours(c.cours, c.prof, true), c.uneSeule)
            << c.cours << " " << c.prof;
    }
    EXPECT_TRUE(R.ProfesseurAUneDisciplineParmi(deux, {L19, D4}));
    EXPECT_FALSE(R.ProfesseurAUneDisciplineParmi(seul7, {L19, D4}));
    EXPECT_FALSE(R.ProfesseurAUneDisciplineParmi(aucun, {0}));

    // Without a discipline of that name, every discipline opens the weighting.
    TypeDiscipline d = *Base->XiDiscipline->GetArticleExistant(L19);
    d.Nom = u"L1901"_s;
    Base->XiDiscipline->Modifier(L19, d);
    EXPECT_TRUE(R.DisciplineOuvrantPonderation(C19, l19));
}
