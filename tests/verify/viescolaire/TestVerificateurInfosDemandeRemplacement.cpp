/*
 * Checks that a replacement request must name a week in which its course is really cancelled. Two
 * requests share one cancellation, one inside its weeks and one outside. A reporting run must flag
 * only the second and keep it, then a correcting run must delete it and leave the first.
 */
#include "verify/viescolaire/VerificateurInfosDemandeRemplacement.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"

#include "school/enseignements/AnnulationCours.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/InfosDemandeRemplacement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(VerificateurInfosDemandeRemplacement, LaSemaineDemandeeEstAnnulee) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const TypeDomaine semaines = TypeDomaine::FromArray({10, 11});
    const uint32_t cours =
        CreerCours(*base, semaines, [&](TypeCours &C) { C.DomaineCours = semaines; });
    // The cancellation covers weeks 10 and 11, the same weeks as the course, and both requests
    // refer to it by this number.
    const uint32_t annulation = AnnulerCours(*base, cours, cacManuelle, semaines);
    const uint32_t prof = base->XiProfesseur->Creer(base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    const auto demande = [&](uint32_t ASemaine) {
        return base->XiInfosDemandeRemplacement->Creer(
            TypeInfosDemandeRemplacement{0, annulation, ASemaine, prof, false, 0});
    };
    // Week 10 belongs to the cancelled set {10, 11} and week 12 does not, so the two requests
    // differ only in validity.
    const uint32_t dedans = demande(11), dehors = demande(12);
    const QString test = VerifierTable<TVerificateurInfosDemandeRemplacement>(
        *base, base->XiInfosDemandeRemplacement, false);
    // Exactly one message: zero would miss week 12, and two would mean that week 10 was wrongly
    // flagged.
    EXPECT_EQ(
        test.count(u"Semaine de demande de remplacement hors domaine d'annulation du cours !"_s), 1)
        << test.toStdString();
    EXPECT_TRUE(base->XiInfosDemandeRemplacement->Existe(dehors));
    VerifierTable<TVerificateurInfosDemandeRemplacement>(*base, base->XiInfosDemandeRemplacement,
                                                         true);
    EXPECT_TRUE(base->XiInfosDemandeRemplacement->Existe(dedans));
    EXPECT_FALSE(base->XiInfosDemandeRemplacement->Existe(dehors));
}

} // namespace
