#include "school/suivi/VisiteMedicale.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TVisiteMedicaleEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiVisiteMedicale &V = *Base->XiVisiteMedicale;
    uint32_t Anne = Base->CreerEleve(u"Anne"_s), Bruno = Base->CreerEleve(u"Bruno"_s);

    uint32_t Visite(uint32_t AEleve, TDateTime ADate, TypeGenreIndividuAuteur AGenre,
                    uint32_t AIndividu) {
        TypeVisiteMedicale r{};
        r.NumeroEleve = AEleve;
        r.Date = ADate;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
        r.AvisMedicalDerogation = tamd_FavorableAmenagementPoste;
        return V.Creer(r);
    }
};
} // namespace

TEST_F(TVisiteMedicaleEssai, ClesEtReferences) {
    TypePersonnel p;
    Base->XiPersonnel->ValeursParDefautDe(p);
    p.Nom = u"Infirmière"_s;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"inf"_s);
    const uint32_t infirmiere = Base->XiPersonnel->Creer(p);

    const uint32_t ancienne = Visite(Anne, 45000.25, GIA_Personnel, infirmiere);
    const uint32_t recente = Visite(Anne, 45100.5, GIA_Personnel, 0);
    const uint32_t autre = Visite(Bruno, 45000.25, GIA_Personnel, infirmiere);
    // One visit of a pupil at a date and time; the visitor must exist when given.
    EXPECT_THROW(Visite(Anne, 45000.25, GIA_Personnel, 0), EExceptionCreationImpossible);
    EXPECT_THROW(Visite(Anne, 45200, GIA_Personnel, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Visite(0, 45200, GIA_Personnel, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiEleve->Supprimer({Anne}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiPersonnel->Supprimer({infirmiere}),
                 EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(V.VisitesDeEleve(Anne), TCardinalDynArray({recente, ancienne}));
    EXPECT_EQ(V.VisitesDeIndividu(infirmiere, GIA_Personnel), TCardinalDynArray({ancienne, autre}));
    EXPECT_EQ(V.VisitesDeIndividu(infirmiere, GIA_Professeur), TCardinalDynArray());
    EXPECT_EQ(V.Get(recente)->AvisMedicalDerogation, tamd_FavorableAmenagementPoste);
}
