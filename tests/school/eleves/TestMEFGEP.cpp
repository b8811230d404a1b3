/*
 * Checks two linked tables: one holds codes, the other holds pairs of formation and speciality
 * that may point to a code. The code row is created first so that its number can be stored in the
 * second table.
 */
#include "school/eleves/MEFGEP.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/MEFStat4GEP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MEFGEP, ClesEtCodeMEFStat4) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMEFStat4GEP &s = *base->XiMEFStat4GEP;
    TXiMEFGEP &m = *base->XiMEFGEP;
    const uint32_t code = s.Creer(TypeMEFStat4GEP{0, u"2212"_s, false});
    // The flag differs from the first row and the row is still refused: the code alone is the key.
    EXPECT_THROW(s.Creer(TypeMEFStat4GEP{0, u"2212"_s, true}), EExceptionCreationImpossible);
    EXPECT_EQ(s.MEFStat4DeCode(u"2212"_s), code);
    EXPECT_EQ(s.MEFStat4DeCode(u"9999"_s), 0u);

    TypeMEFGEP r{};
    r.Formation = u"F1"_s;
    r.Specialite = u"S1"_s;
    r.NumeroMEFStat4 = code;
    const uint32_t premier = m.Creer(r);
    EXPECT_THROW(m.Creer(r), EExceptionCreationImpossible);
    // The formation stays "F1"; changing the speciality is enough to make a new key.
    r.Specialite = u"S2"_s;
    // Zero means no code and is accepted, unlike a number without a row.
    r.NumeroMEFStat4 = 0;
    const uint32_t sansCode = m.Creer(r);
    EXPECT_EQ(m.MEFGEPDeFormationSpecialite(u"F1"_s, u"S2"_s), sansCode);
    EXPECT_EQ(m.MEFGEPDeMEFStat4(code), TCardinalDynArray{premier});
    EXPECT_EQ(m.GetCodeMEFStat4(premier), u"2212"_s);
    EXPECT_EQ(m.GetCodeMEFStat4(sansCode), QString());
    EXPECT_EQ(m.GetCodeMEFStat4(999), QString());
    r.NumeroMEFStat4 = code + 1;
    // A new speciality rules out the duplicate error, leaving the unknown code as the cause.
    r.Specialite = u"S3"_s;
    EXPECT_THROW(m.Creer(r), EExceptionReferencementInvalide);
}
