/*
 * Checks which medical entries a pupil's file yields by kind, dietary nature and confidentiality,
 * and in what order. The fixture creates the entries and a pupil whose record points to a file;
 * the test links entries to that file, then queries by pupil. Confidentiality is held both on the
 * entry and on its link.
 */
#include "school/requetes/RequetesDossierMedicalEleve.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/Eleve.h"
#include "school/eleves/DossierMedical.h"
#include "school/eleves/GenreInfoMedicale.h"
#include "school/eleves/InfoMedicale.h"
#include "school/eleves/OrigineCreationInfoMedicale.h"
#include "school/eleves/RelationDossierInfoMedical.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TDossierMedicalEleveEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesDossierMedicalEleve &Q = *Base->RequetesDossierMedicalEleve;

    // The parameters take confidentiality before the dietary mark, while the record holds them the
    // other way round; keep the swap when changing either.
    uint32_t Info(TypeGenreInfoMedicale AType, const QString &ALibelle, bool AConfidentiel,
                  bool AAlimentaire) {
        return Base->XiInfoMedicale->Creer(
            TypeInfoMedicale{0, OCIFM_Utilisateur, ALibelle, AType, AAlimentaire, AConfidentiel});
    }
    // A pupil with a medical file of his own.
    uint32_t EleveAvecDossier(const QString &ANom, uint32_t &ADossier) {
        // The file is created first because the pupil's record stores its number. That number also
        // goes back through ADossier, so that the test can link entries to the file.
        TypeDossierMedical d;
        Base->XiDossierMedical->ValeursParDefautDe(d);
        ADossier = Base->XiDossierMedical->Creer(d);
        const uint32_t eleve = Base->CreerEleve(ANom);
        TypeEleve r = *Base->XiEleve->Get(eleve);
        r.NumeroDossierMedical = ADossier;
        Base->XiEleve->Modifier(eleve, r);
        return eleve;
    }
};
} // namespace

TEST_F(TDossierMedicalEleveEssai, InfosEtRestrictions) {
    uint32_t dossier = 0;
    const uint32_t lea = EleveAvecDossier(u"Durand"_s, dossier);
    const uint32_t sansDossier = Base->CreerEleve(u"Petit"_s);
    const uint32_t vegetarien = Info(IFM_Restriction, u"Végétarien"_s, false, true);
    const uint32_t casher = Info(IFM_Restriction, u"Casher"_s, true, true);
    const uint32_t fauteuil = Info(IFM_Restriction, u"Fauteuil"_s, false, false);
    const uint32_t handicap = Info(IFM_Handicap, u"Dyslexie"_s, true, false);
    const struct {
        uint32_t info;
        bool confidentiel;
    } liens[] = {{vegetarien, false}, {casher, true}, {fauteuil, false}, {handicap, false}};
    for (const auto &l : liens)
        Base->XiRelationDossierInfoMedical->Creer(
            TypeRelationDossierInfoMedical{0, dossier, l.info, 0, l.confidentiel});

    // With true the labels are in alphabetical order: Casher, Fauteuil, Végétarien. With false the
    // order is that in which the entries were created and linked. Confidential and non-dietary
    // restrictions are both included.
    EXPECT_EQ(Q.RestrictionsDEleve(lea, true), TCardinalDynArray({casher, fauteuil, vegetarien}));
    EXPECT_EQ(Q.RestrictionsDEleve(lea, false), TCardinalDynArray({vegetarien, casher, fauteuil}));
    // Casher drops out as confidential and Fauteuil as not dietary, which leaves one of the three
    // restrictions.
    EXPECT_EQ(Q.InfosMedicalesDEleve(IFM_Restriction, lea, true, false, true),
              TCardinalDynArray({vegetarien}));
    // A confidential handicap is hidden although its link is not.
    EXPECT_TRUE(Q.InfosMedicalesDEleve(IFM_Handicap, lea, false, false, false).isEmpty());
    // Only the fourth argument differs from the call above: it lets confidential entries through.
    EXPECT_EQ(Q.InfosMedicalesDEleve(IFM_Handicap, lea, false, true, false),
              TCardinalDynArray({handicap}));
    // A pupil without a file, the number 0 and an unknown pupil all give empty lists, not an
    // exception.
    for (const uint32_t eleve : {sansDossier, 0u, 999u}) {
        EXPECT_TRUE(Q.RestrictionsDEleve(eleve, true).isEmpty()) << eleve;
        EXPECT_TRUE(Q.InfosMedicalesDEleve(IFM_Handicap, eleve, false, true, true).isEmpty())
            << eleve;
    }
}
