/*
 * Covers the table of absence reasons: display order, the special "not yet known" row, the values
 * each predefined origin brings, and the link to a letter template. Rows are made through a local
 * helper that starts from the predefined values of an origin and then sets label and template. The
 * template must exist before a reason names it, and the reason must go before the template can be
 * deleted.
 */
#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/LettreTypeCP.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/OrigineCreationMotifAbsenceEleve.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// MotifPredefini fills the row first, since the label and template number set afterwards have to
// replace what it wrote. A template number of 0 means that the reason names no template.
uint32_t Motif(TXiMotifAbsenceEleve &M, TypeOrigineCreationMotifAbsenceEleve AOrigine,
               const QString &ALibelle, uint32_t ALettreType = 0) {
    TypeMotifAbsenceEleve r;
    M.MotifPredefini(AOrigine, r);
    r.Libelle = ALibelle;
    r.NumeroLettreType = ALettreType;
    return M.Creer(r);
}
} // namespace

TEST(MotifAbsenceEleve, NonEncoreConnuEtAffichage) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMotifAbsenceEleve &M = *base->XiMotifAbsenceEleve;
    const uint32_t maladie = Motif(M, OCMAE_Expl_MaladieAvecCertificat, u"maladie"_s);
    const uint32_t inconnu = Motif(M, OCMAE_Expl_MotifNonEncoreConnu, u"Zz non connu"_s);
    const uint32_t absence = Motif(M, OCMAE_Utilisateur, u"Absence"_s);
    // The "not yet known" reason comes first whatever its label: "Zz non connu" would sort last by
    // its text. The others follow by label, not by creation order.
    EXPECT_EQ(M.IndexAffichage().Numeros(), (TCardinalDynArray{inconnu, absence, maladie}));
    EXPECT_EQ(M.NumeroMotifNonEncoreConnu(), inconnu);
    EXPECT_TRUE(M.EstMotifNonEncoreConnu(inconnu));
    // The table keeps this row from deletion but lets it be edited, whereas an ordinary example
    // such as maladie can be deleted.
    EXPECT_FALSE(M.EstSupprimable(inconnu));
    EXPECT_TRUE(M.EstModifiable(inconnu));
    EXPECT_TRUE(M.EstSupprimable(maladie));
    EXPECT_FALSE(M.EstModifiable(999));
    // The reason absence has the user origin, but that origin does not identify one row, so 0 is
    // returned.
    EXPECT_EQ(M.NumeroDeOrigineCreation(OCMAE_Utilisateur), 0u);
    EXPECT_EQ(M.NumeroDeOrigineCreation(OCMAE_Expl_MaladieAvecCertificat), maladie);
    // The label is unique, case ignored.
    EXPECT_THROW(Motif(M, OCMAE_Utilisateur, u"ABSENCE"_s), EExceptionCreationImpossible);
}

TEST(MotifAbsenceEleve, DefautsEtPredefinis) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMotifAbsenceEleve &M = *base->XiMotifAbsenceEleve;
    TypeMotifAbsenceEleve r;
    M.ValeursParDefautDe(r);
    EXPECT_EQ(r.Couleur, 65535);
    EXPECT_TRUE(r.PublicationAbsenceWeb);
    EXPECT_FALSE(r.Recevable);
    EXPECT_FALSE(r.Sante);
    EXPECT_EQ(r.NumeroLettreType, 0u);
    EXPECT_EQ(r.NumeroSMSType, 0u);

    const struct {
        TypeOrigineCreationMotifAbsenceEleve origine;
        bool recevable, sante, hors, parents;
    } cas[] = {
        {OCMAE_Expl_Infirmerie, true, true, false, false},
        {OCMAE_Expl_MaladieSansCertificat, true, true, true, true},
        {OCMAE_Expl_RDVMedicalExterieur, true, true, true, false},
        {OCMAE_Expl_ConvocationAdministrative, true, false, false, false},
        {OCMAE_Expl_RaisonFamilliale, true, false, true, true},
        {OCMAE_Expl_SansExcuses, false, false, true, false},
        {OCMAE_Expl_MotifNonEncoreConnu, false, false, true, false},
        {OCMAE_Utilisateur, false, false, false, false},
    };
    for (const auto &c : cas) {
        // The same r serves for the whole table, so MotifPredefini has to write the false values
        // too. OCMAE_Expl_SansExcuses, for instance, follows a case that left Recevable and
        // ADispositionParents true.
        M.MotifPredefini(c.origine, r);
        EXPECT_EQ(r.OrigineCreation, c.origine);
        EXPECT_EQ(r.Recevable, c.recevable) << int(c.origine);
        EXPECT_EQ(r.Sante, c.sante) << int(c.origine);
        EXPECT_EQ(r.HorsEtablissement, c.hors) << int(c.origine);
        EXPECT_EQ(r.ADispositionParents, c.parents) << int(c.origine);
        EXPECT_TRUE(r.PublicationAbsenceWeb) << int(c.origine);
    }
}

TEST(MotifAbsenceEleve, ModeleNommeParUnMotif) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMotifAbsenceEleve &M = *base->XiMotifAbsenceEleve;
    TypeLettreTypeCP lettre{};
    lettre.Libelle = u"Absence"_s;
    lettre.ProduitsUtilisateurs = {PKV_TAV};
    // The external file is created first because the template stores its number.
    lettre.NumeroFichierExterne = base->XiFichierExterne->Creer(
        TypeFichierExterne{0, TXiLettreType::GenreFichierLettreType, u"a.cou"_s, 0, QString()});
    const uint32_t l = base->XiLettreType->Creer(lettre);
    const uint32_t m = Motif(M, OCMAE_Utilisateur, u"Malade"_s, l);
    EXPECT_EQ(M.MotifsDeLettreType(l), (TCardinalDynArray{m}));
    EXPECT_THROW(base->XiLettreType->Supprimer({l}), EExceptionReferencementArticleSurSuppression);
    // Once the reason is gone nothing names the template, and the deletion refused just above
    // succeeds.
    M.Supprimer({m});
    base->XiLettreType->Supprimer({l});
    EXPECT_EQ(base->XiLettreType->Get(l), nullptr);
}
