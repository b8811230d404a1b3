#include "school/echanges/SourceImportAuto.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// One run per kind of data, outcome and date: a second identical run is refused, any one
// of the three differing is accepted.
TEST(SourceImportAuto, UneExecutionParGenreIssueEtDate) {
    const TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiSourceImportAuto &Sources = *Base->XiSourceImportAuto;
    const auto execution = [&](const QString &ADonnees, bool ASansErreur, double ADate) {
        TypeSourceImportAuto s{};
        s.TypeDonnees = ADonnees;
        s.SansErreur = ASansErreur;
        s.DateDImport = ADate;
        s.NomFichier = u"eleves.csv"_s;
        return Sources.Creer(s);
    };
    execution(u"Eleves"_s, true, 45000.5);
    EXPECT_THROW(execution(u"Eleves"_s, true, 45000.5), EExceptionCreationImpossible);
    execution(u"Eleves"_s, false, 45000.5);
    execution(u"Eleves"_s, true, 45001.5);
    execution(u"Professeurs"_s, true, 45000.5);
    EXPECT_EQ(Sources.NombreArticles(), 4);
}
