/*
 * Checks the export settings kept per establishment, and the conversion of a text code into a
 * partner. The fixture takes the main establishment from the test base and adds a secondary one,
 * then Exportation creates active settings that differ only by task, establishment and partner.
 * The test creates them in a chosen order, so that the expected lists show which index each lookup
 * follows.
 */
#include "school/echanges/ExportationParEtablissement.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/echanges/TypesExportation.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/RangEtablissement.h"
#include "school/personnels/Support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExportationParEtablissement, PartenaireDepuisCode) {
    // The code must match exactly: lower case, a trailing space or an empty text gives Aucun, and
    // so does an unknown code, without an exception.
    const struct {
        const char16_t *code;
        TypeExportPartenaire attendu;
    } cas[] = {
        {u"PLURILOGIC", TypeExportPartenaire::Plurilogic},
        {u"plurilogic", TypeExportPartenaire::Aucun},
        {u"LAGAPEO", TypeExportPartenaire::Aucun},
        {u"Inconnu", TypeExportPartenaire::Aucun},
        {u"PLURILOGIC ", TypeExportPartenaire::Aucun},
        {u"", TypeExportPartenaire::Aucun},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ExportPartenaireDepuisCode(QString::fromUtf16(c.code)), c.attendu)
            << QString::fromUtf16(c.code).toStdString();
}

namespace {
struct TExportationsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiExportationParEtablissement &E = *Base->XiExportationParEtablissement;
    // Principal and Annexe are filled through Base, which must therefore be declared before them.
    uint32_t Principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    uint32_t Annexe = NouvelEtablissementBase();

    // The establishment is created first because the base row refers to it by number. The rank is
    // set to secondary, so the main establishment stays distinct from this one.
    uint32_t NouvelEtablissementBase() {
        TypeEtablissement etablissement{};
        etablissement.Nom = u"Lycée annexe"_s;
        TypeEtablissementBase r;
        Base->XiEtablissementBase->ValeursParDefautDe(r);
        r.NumeroEtablissement = Base->XiEtablissement->Creer(etablissement);
        r.Rang = Et_Secondaire;
        return Base->XiEtablissementBase->Creer(r);
    }
    uint32_t Exportation(TypeExportTache ATache, uint32_t AEtablissement,
                         TypeExportPartenaire APartenaire) {
        TypeExportationParEtablissement r{};
        r.Tache = ATache;
        r.NumeroEtablissement = AEtablissement;
        r.Partenaire = APartenaire;
        r.ExportActif = true;
        r.Destination = TypeExportDestination::URL;
        r.URL = u"https://ent.example/depot"_s;
        return E.Creer(r);
    }
};
} // namespace

// One setting per task, establishment and partner; the lists follow the unique key.
TEST_F(TExportationsEssai, UnReglageParTacheEtablissementPartenaire) {
    using enum TypeExportPartenaire;
    const auto socle = TypeExportTache::SocleENT, manuel = TypeExportTache::Manuel;
    const uint32_t pKosmos = Exportation(socle, Principal, Kosmos);
    const uint32_t pOrlek = Exportation(socle, Principal, Orlek);
    const uint32_t aOrlek = Exportation(socle, Annexe, Orlek);
    const uint32_t mKosmos = Exportation(manuel, Principal, Kosmos);
    EXPECT_THROW(Exportation(socle, Principal, Kosmos), EExceptionCreationImpossible);
    // This partner is not used by any other row, so the refusal comes from the establishment, 0 or
    // unknown, and not from the key.
    EXPECT_THROW(Exportation(socle, 0, Vidiv), EExceptionReferencementInvalide);
    EXPECT_THROW(Exportation(socle, 999, Vidiv), EExceptionReferencementInvalide);

    EXPECT_EQ(E.NumeroExportation(socle, Principal, Kosmos), pKosmos);
    EXPECT_EQ(E.NumeroExportation(manuel, Principal, Kosmos), mKosmos);
    // The lookup does not fall back on the main establishment's setting when the annex has none.
    EXPECT_EQ(E.NumeroExportation(manuel, Annexe, Kosmos), 0u);

    // Within an establishment the rows follow the partner's rank and not their creation, so pOrlek
    // comes before pKosmos although it was created after it.
    EXPECT_EQ(E.ExportationsDeTache(socle), (TCardinalDynArray{pOrlek, pKosmos, aOrlek}));
    EXPECT_EQ(E.ExportationsDeTacheEtEtablissement(socle, Principal),
              (TCardinalDynArray{pOrlek, pKosmos}));
    EXPECT_TRUE(E.ExportationsDeTache(TypeExportTache::Aucune).isEmpty());
    // This list mixes the tasks and follows the order of creation, unlike the two lists by task
    // above.
    EXPECT_EQ(E.ExportationsDeEtablissement(Principal),
              (TCardinalDynArray{pKosmos, pOrlek, mKosmos}));
    EXPECT_EQ(E.ExportationsDeEtablissement(Annexe), TCardinalDynArray{aOrlek});

    // aOrlek still refers to the annex, which blocks its deletion.
    EXPECT_THROW(Base->XiEtablissementBase->Supprimer(TCardinalDynArray{Annexe}),
                 EExceptionReferencementArticleSurSuppression);
}
