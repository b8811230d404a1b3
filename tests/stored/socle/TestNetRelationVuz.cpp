#include "stored/NetBaseEcoleEssai.h"

#include "stored/socle/NetRelationVuz.h"

#include <gtest/gtest.h>

// Which bases store which relation tables: the minimum version, by the product that wrote the
// base where it depends on it.
TEST(NetRelationVuz, StockageSelonProduitEtVersion) {
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        QStringList stockees, absentes;
    } cas[] = {
        {PKV_TAV,
         {19, 0, 0, 0},
         {"RELATIONABSENCERESSOURCEPROF", "RELATIONCLASSEMATIERE", "RELATIONCLASSEMEF",
          "RELATIONASSOUPLISSEMENTMATIERERESSOURCE", "RELATIONCLASSEPREVMEF",
          "RELATIONCLASSESESSIONRENCONTRE", "RELATIONCOORDINATEURPOLEDISCIPLINAIRE",
          "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"},
         {"RELATIONCLASSEPILIERDECOMPETENCE", "RELATIONCLASSESIMULATION",
          "RELATIONCAHIERDETEXTEELEMENT", "RELATIONBOURSEELEVE"}},
        {PKV_DORVANE,
         {19, 0, 0, 0},
         {"RELATIONCLASSEMEF", "RELATIONCLASSEPILIERDECOMPETENCE", "RELATIONCLASSESIMULATION"},
         {"RELATIONABSENCERESSOURCEPROF", "RELATIONCLASSEMATIERE", "RELATIONCLASSEPREVMEF",
          "RELATIONASSOUPLISSEMENTMATIERERESSOURCE", "RELATIONCLASSESESSIONRENCONTRE",
          "RELATIONCOORDINATEURPOLEDISCIPLINAIRE"}},
        {PKV_DIZUDO,
         {19, 9, 0, 0},
         {"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"},
         {"RELATIONCLASSEMEF", "RELATIONCLASSEPILIERDECOMPETENCE", "RELATIONABSENCERESSOURCEPROF"}},
        {PKV_TAV,
         {23, 0, 0, 0},
         {"RELATIONCAHIERDETEXTEELEMENT"},
         {"RELATIONBOURSEELEVE", "RELATIONBOURSEELEVEGEP", "RELATIONCLASSEPP",
          "RELATIONCONSEILCOURSMAINTENU"}},
        {PKV_TAV,
         {24, 0, 0, 0},
         {"RELATIONBOURSEELEVE", "RELATIONBOURSEELEVEGEP", "RELATIONCLASSEPP",
          "RELATIONCONSEILCOURSMAINTENU"},
         {"RELATIONCLASSEPREVPP", "RELATIONCLASSERESPONSABLE"}},
        // {24} is below {24, 0, 0, 0}.
        {PKV_TAV, {24}, {}, {"RELATIONBOURSEELEVE", "RELATIONCLASSEPP"}},
        {PKV_DIZUDO,
         {25, 0, 0, 0},
         {"RELATIONCLASSEPREVPP", "RELATIONCLASSERESPONSABLE", "RELATIONCLASSEMEF",
          "RELATIONCLASSEPILIERDECOMPETENCE"},
         {}},
    };
    for (const auto &c : cas) {
        TBasesEcole b(false, c.version, c.produit);
        const std::string contexte =
            std::to_string(c.produit) + " " + c.version.EnChaine().toStdString();
        for (const QString &tag : c.stockees)
            EXPECT_TRUE(b.Net->Table(tag)) << contexte << " " << tag.toStdString();
        for (const QString &tag : c.absentes)
            EXPECT_FALSE(b.Net->Table(tag)) << contexte << " " << tag.toStdString();
    }
}

// An ordinal beyond the set's width is never allowed, whatever the file holds.
TEST(NetRelationVuz, GenresAdmis) {
    const struct {
        TEnsembleGenresVuz ensemble;
        uint32_t genre;
        bool admis;
    } cas[] = {
        {TEnsembleGenresVuz::Premiers(2), 0, true},
        {TEnsembleGenresVuz::Premiers(2), 1, true},
        {TEnsembleGenresVuz::Premiers(2), 2, false},
        {TEnsembleGenresVuz::Premiers(11), 10, true},
        {TEnsembleGenresVuz::Premiers(11), 11, false},
        {TEnsembleGenresVuz::Premiers(64), 63, true},
        {TEnsembleGenresVuz::Premiers(64), 64, false},
        {TEnsembleGenresVuz::Premiers(64), 255, false},
        {{uint64_t(1) << 5}, 5, true},
        {{uint64_t(1) << 5}, 4, false},
    };
    for (const auto &c : cas) EXPECT_EQ(c.ensemble.Contient(c.genre), c.admis) << c.genre;
}
