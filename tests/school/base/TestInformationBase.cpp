#include "school/base/InformationBase.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "school/base/TypesInformationBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TInformationBaseEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiInformationBase &I = *Base->XiInformationBase;

    uint32_t Journaliser(TDateTime ADate, TypeInfoBaseOperation AOperation) {
        TypeInformationBase r;
        I.ValeursParDefautDe(r);
        r.Date = ADate;
        r.Operation = AOperation;
        return I.Creer(r);
    }
};

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}
} // namespace

TEST_F(TInformationBaseEssai, DatePremiereInformation) {
    EXPECT_EQ(I.DatePremiereInformation(), 0.0);
    Journaliser(J(2017, 3, 1), IBO_ImportTAV);
    Journaliser(J(2016, 9, 1), IBO_Creation);
    Journaliser(J(2017, 1, 1), IBO_CalculCours);
    EXPECT_EQ(I.DatePremiereInformation(), J(2016, 9, 1));
    // Rows of one date, in any operation order, are all newer than the oldest.
    Journaliser(J(2016, 9, 1), IBO_NonDefini);
    EXPECT_EQ(I.DatePremiereInformation(), J(2016, 9, 1));
}

TEST_F(TInformationBaseEssai, ArticleParDefaut) {
    Base->Information->FVersion = {2017, 0, 2, 10, 99};
    Base->Information->FGenre = GAI_Surveillant;
    Base->Information->FPays = BELGIQUE;
    const TDateTime avant = Maintenant();
    TypeInformationBase r;
    I.ValeursParDefautDe(r);
    EXPECT_GE(r.Date, avant);
    EXPECT_LE(r.Date, Maintenant());
    EXPECT_EQ(r.ResultatOperation, IBR_Ok);
    EXPECT_EQ(r.Operation, IBO_NonDefini);
    const TypeInfoBaseApplication &a = r.ApplicationInfo;
    EXPECT_EQ(TypeVersion(a.Version).Numeros, (TCardinalDynArray{2017, 0, 2, 10}));
    EXPECT_EQ(a.IDNomProduit, Base->Information->FIdentifiantNomProduit);
    EXPECT_EQ(a.TitreApplication, Base->Information->FTitre);
    EXPECT_EQ(Base->Information->FArgumentsTitre, (QList<int32_t>{4, 6, 0}));
    EXPECT_EQ(a.TypeAppli, IBTA_NonDefini);
    EXPECT_EQ(a.PaysDistribution, IBP_BELGIQUE);
    EXPECT_EQ(TypeVersion(r.BaseInfo).Numeros, (TCardinalDynArray{0, 0, 0, 0}));

    // Without the service: still dated now and successful, an undefined kind, France.
    Base->DictionnaireExtensions().SupprimerExtension(IInformationApplication::IID);
    TypeInformationBase s;
    I.ValeursParDefautDe(s);
    EXPECT_GE(s.Date, avant);
    EXPECT_EQ(s.ResultatOperation, IBR_Ok);
    EXPECT_EQ(s.ApplicationInfo.TypeAppli, IBTA_NonDefini);
    EXPECT_EQ(s.ApplicationInfo.PaysDistribution, IBP_FRANCE);
    EXPECT_EQ(TypeVersion(s.ApplicationInfo.Version).Numeros, (TCardinalDynArray{0, 0, 0, 0}));
    EXPECT_TRUE(s.ApplicationInfo.IDNomProduit.isEmpty());
    EXPECT_TRUE(s.ApplicationInfo.TitreApplication.isEmpty());
}

TEST(InformationBase, ImportAutomatique) {
    for (int o = 0; o <= IBO_GenerationCours; ++o) {
        TypeInformationBase r{};
        r.Operation = TypeInfoBaseOperation(o);
        EXPECT_EQ(TXiInformationBase::EstImportAutomatique(r),
                  o == IBO_ImportTAVAuto || o == IBO_ImportQaAuto)
            << o;
    }
}
