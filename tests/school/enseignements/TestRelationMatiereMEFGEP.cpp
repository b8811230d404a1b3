/*
 * Checks the links between subjects and MEFs, which also carry an election modality. The fixture
 * creates the rows, and the single test links them so that some pairs have several modalities, one
 * or none. A table of cases then queries the modality of a subject in a MEF, before the plain
 * lookups are checked.
 */
#include "school/enseignements/RelationMatiereMEFGEP.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/ModaliteDElection.h"
#include "school/eleves/MEFGEP.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/etablissement/EtablissementBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TMatieresMEFGEPEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationMatiereMEFGEP &R = *Base->XiRelationMatiereMEFGEP;
    uint32_t Matiere(const QString &ACode) {
        TypeMatiereGEP r{};
        r.CodeSTS = r.CodeGestion = r.Libelle = ACode;
        r.NumeroEtablissementBase = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
        return Base->XiMatiereGEP->Creer(r);
    }
    uint32_t MEF(const QString &AFormation) {
        TypeMEFGEP r{};
        r.Formation = AFormation;
        return Base->XiMEFGEP->Creer(r);
    }
    // The modality is part of what makes a link distinct: one subject may be tied to the same MEF
    // under several modalities, but once under each.
    uint32_t Lier(uint32_t AMatiere, uint32_t AMEF, TypeModaliteDElection AModalite) {
        TypeRelationMatiereMEFGEP r{};
        r.NumeroMatiereGEP = AMatiere;
        r.NumeroMEFGEP = AMEF;
        r.ModaliteDElection = AModalite;
        return R.Creer(r);
    }
};
} // namespace

TEST_F(TMatieresMEFGEPEssai, ModaliteDansLeMEF) {
    const uint32_t fra = Matiere(u"FRA"_s), lat = Matiere(u"LAT"_s), grec = Matiere(u"GREC"_s);
    const uint32_t absente = Matiere(u"ALL"_s);
    const uint32_t m1 = MEF(u"2NDE"_s), m2 = MEF(u"1ERE"_s);
    // Created before the Sans link, yet listed after it further down, so the list of a pair does
    // not follow creation.
    const uint32_t facultatif = Lier(fra, m1, Facultative);
    const uint32_t sans = Lier(fra, m1, Sans);
    Lier(fra, m2, Obligatoire);
    Lier(lat, m1, Sans);
    // Rows of another subject and of another MEF follow the missing keys.
    Lier(grec, m2, Obligatoire);
    EXPECT_THROW(Lier(fra, m1, Sans), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(fra, 0, Sans), EExceptionReferencementInvalide);

    // DepuisObligatoire decides whether the Sans link counts. FRA in m1 has both Sans and
    // Facultative: false answers Sans, true passes over it and answers Facultative. SansModalite
    // means that nothing was found, which differs from a link under Sans.
    const struct {
        uint32_t Matiere, MEF;
        bool DepuisObligatoire;
        TypeModaliteDElection Attendu;
    } cas[] = {
        {fra, m1, false, Sans},
        {fra, m1, true, Facultative},
        {lat, m1, false, Sans},
        {lat, m1, true, SansModalite}, // only under Sans
        {absente, m1, false, SansModalite},
        {grec, m1, false, SansModalite},
        {lat, m2, true, SansModalite},
    };
    // The three inputs are printed on failure, as the loop gives every case the same source line.
    for (const auto &c : cas)
        EXPECT_EQ(R.ModaliteDansLeMEF(c.Matiere, c.MEF, c.DepuisObligatoire), c.Attendu)
            << c.Matiere << " " << c.MEF << " " << c.DepuisObligatoire;

    EXPECT_EQ(R.MEFsDeLaMatiere(fra), TypeEnsembleCardinal({m1, m2}));
    EXPECT_EQ(R.RelationsDeLaMatiereDansLeMEF(fra, m1), TableauCardinal({sans, facultatif}));
    EXPECT_EQ(R.NumeroRelation(fra, m1, Facultative), facultatif);
    // FRA is Obligatoire in m2 only; the lookup does not borrow a link from another MEF.
    EXPECT_EQ(R.NumeroRelation(fra, m1, Obligatoire), 0u);
    // FRA counts two links in m1 and one in m2, while m1 counts those two plus LAT.
    EXPECT_EQ(R.RelationsDeLaMatiere(fra).size(), 3);
    EXPECT_EQ(R.RelationsDuMEF(m1).size(), 3);
}
