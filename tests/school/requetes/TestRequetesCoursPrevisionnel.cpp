/*
 * Checks which levels a forecast course concerns, on records built in a trial school base. A
 * course leads to levels through a chain: its alignment, the link between that alignment and a
 * subject, the services naming the link, their forecast classes and the level of each class.
 * Records are created from the far end of the chain, since each one holds numbers returned by
 * earlier creations. One table of course and level pairs is then put to the query.
 */
#include "school/requetes/RequetesCoursPrevisionnel.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Niveau.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/previsionnel/ClassePrev.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A course concerns the levels of the forecast classes of its alignment's services; a
// course of one service, a missing one, or one whose alignment has no service, none.
TEST(RequetesCoursPrevisionnel, CoursConcerneNiveau) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const TRequetesCoursPrevisionnel &R = *base->RequetesCoursPrevisionnel;
    const TCardinalDynArray niveaux = base->XiNiveau->TousLesNumeros();
    ASSERT_GE(niveaux.size(), 3);
    const uint32_t n1 = niveaux[0], n2 = niveaux[1], n3 = niveaux[2];
    TypeMatiere m;
    base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"MATHS"_s;
    const uint32_t maths = base->XiMatiere->Creer(m);
    const uint32_t c1 = base->XiClassePrev->Creer(TypeClassePrev{0, u"2A"_s, n1, true});
    const uint32_t c2 = base->XiClassePrev->Creer(TypeClassePrev{0, u"1A"_s, n2, true});
    const uint32_t a =
        base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, maths, 0});
    // No link names this second alignment, so no service leads to it.
    const uint32_t vide =
        base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, maths, 0});
    const uint32_t lien = base->XiAlignementMatierePrevisionnel->Creer(
        TypeAlignementMatierePrevisionnel{0, maths, a});
    uint32_t services[2] = {};
    for (const uint32_t classe : {c1, c2}) {
        TypeServicePrevisionnel s;
        base->XiServicePrevisionnel->ValeursParDefautDe(s);
        s.NumeroClassePrev = classe;
        s.NumeroMatiere = maths;
        // The service holds the number of the link, not of the alignment; the link is what carries
        // a.
        s.NumeroAlignementMatiere = lien;
        services[classe == c1 ? 0 : 1] = base->XiServicePrevisionnel->Creer(s);
    }
    TXiCoursPrevisionnel &cours = *base->XiCoursPrevisionnel;
    const uint32_t aligne = cours.Creer(TypeCoursPrevisionnel{0, 0, 0, a, {}});
    // Given n1 and the service of c1, itself a class of level n1, but alignment 0: the expected
    // answer for n1 is still false.
    const uint32_t duService = cours.Creer(TypeCoursPrevisionnel{0, n1, services[0], 0, {}});
    const uint32_t sansService = cours.Creer(TypeCoursPrevisionnel{0, 0, 0, vide, {}});
    struct Cas {
        uint32_t cours, niveau;
        bool concerne;
    };
    // Level n3 has no class here, so it must be refused even for the aligned course, as must level
    // 0.
    const Cas cas[] = {{aligne, n1, true}, {aligne, n2, true},     {aligne, n3, false},
                       {aligne, 0, false}, {duService, n1, false}, {sansService, n1, false},
                       {999, n1, false},   {0, 0, false}};
    for (const Cas &c : cas)
        EXPECT_EQ(R.CoursConcerneNiveau(c.cours, c.niveau), c.concerne)
            << c.cours << " " << c.niveau;
}
