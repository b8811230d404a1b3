/*
 * Checks the subjects a pupil takes, each held at a rank. One pupil receives three links out of
 * rank order, and the queries then show which order applies when reading by pupil or by subject.
 */
#include "school/enseignements/RelationMatiereEleveGEP.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/ModaliteDElection.h"
#include "school/eleves/EleveGEP.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/etablissement/EtablissementBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RelationMatiereEleveGEP, RangsDesMatieres) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationMatiereEleveGEP &R = *Base->XiRelationMatiereEleveGEP;
    const auto matiere = [&](const QString &ACode) {
        TypeMatiereGEP r{};
        r.CodeSTS = r.CodeGestion = r.Libelle = ACode;
        r.NumeroEtablissementBase = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
        return Base->XiMatiereGEP->Creer(r);
    };
    TypeEleveGEP e;
    Base->XiEleveGEP->ValeursParDefautDe(e);
    e.Nom = u"Petit"_s;
    const uint32_t eleve = Base->XiEleveGEP->Creer(e);
    // The pupil and the modality stay fixed, so rank and subject alone tell the links apart.
    const auto lier = [&](uint32_t ARang, uint32_t AMatiere) {
        return R.Creer(TypeRelationMatiereEleveGEP{0, ARang, eleve, AMatiere, Obligatoire});
    };
    const uint32_t fra = matiere(u"FRA"_s), lv2 = matiere(u"LV2"_s);
    const uint32_t r3 = lier(3, lv2);
    const uint32_t r1 = lier(1, fra);
    const uint32_t r2 = lier(2, lv2); // one subject at two ranks
    // Rank 2 with LV2 is taken; the same subject at rank 3 was no obstacle.
    EXPECT_THROW(lier(2, lv2), EExceptionCreationImpossible);
    EXPECT_THROW(lier(4, 0), EExceptionReferencementInvalide);
    EXPECT_EQ(R.RelationsDEleveGEP(eleve), TableauCardinal({r1, r2, r3}));
    // LV2 is held at ranks 2 and 3 and appears twice: the list follows the links by rank and does
    // not merge subjects.
    EXPECT_EQ(R.MatieresDEleveGEP(eleve), TableauCardinal({fra, lv2, lv2}));
    // Read by subject, the links do not come in rank order: r3, created first, precedes r2.
    EXPECT_EQ(R.RelationsDeMatiereGEP(lv2), TableauCardinal({r3, r2}));
    EXPECT_EQ(R.NumeroRelation(eleve, 2, lv2), r2);
    // Rank 1 holds FRA, so asking for LV2 there finds no link.
    EXPECT_EQ(R.NumeroRelation(eleve, 1, lv2), 0u);
}
