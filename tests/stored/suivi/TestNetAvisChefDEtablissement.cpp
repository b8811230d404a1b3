/*
 * Checks the head teacher's opinions from the bytes of one record up to the fixed rows of a whole
 * base. Files older than 27 carry no set of documents, so reading derives it from the origin, and
 * a converter run after reading then widens it according to the pupils' records that use the
 * opinion. The last test covers the fixed opinions, which are created when absent and matched by
 * label when a file already holds one. Rows are reached by origin or by file identifier, and both
 * must lead to the same number.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetAvisChefDEtablissement.h"

#include "school/classes/Niveau.h"
#include "school/notation/Palier.h"
#include "school/suivi/AvisChefDEtablissement.h"
#include "school/suivi/InfosBrevetEleve.h"
#include "school/suivi/InfosLivretScolaireEleve.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

namespace {
const QString KTagAvis = QStringLiteral("AVISCHEFDETABLISSEMENT");
// All four document kinds used in these tests, the expected set for the two old origins that
// concern every document.
const TypesDocumentsConcernes Tous{Doc_FicheBrevet, Doc_LivretScolaireStandard,
                                   Doc_LivretScolaireGeneral, Doc_LivretScolairePro};
} // namespace

TEST(NetAvisChefDEtablissement, OctetsEtAllerRetour) {
    const TypeNetAvisChefDEtablissement n{
        0x01020304, OCACDE_Favorable, u"Favorable"_qs,
        2,          u"F"_qs,          {Doc_FicheBrevet, Doc_LivretScolairePro}};
    // The expected bytes follow the field order: identifier on four bytes, origin on one, label,
    // rank on four bytes, code, then the set on one byte. Doc_FicheBrevet is bit 0 and
    // Doc_LivretScolairePro bit 3, so the set is 1 + 8 = 0x09.
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(OCACDE_Favorable)) +
               OctetsChaine(u"Favorable"_qs) + OctetsU32(2) + OctetsChaine(u"F"_qs) +
               QByteArray(1, char(0x09)))
                  .toHex()
                  .toStdString());
    TBasesEcole b;
    TypeAvisChefDEtablissement a;
    // The defaults are filled in first, because the call would otherwise overwrite the fields set
    // below.
    b.Base->XiAvisChefDEtablissement->ValeursParDefautDe(a);
    a.Libelle = u"Mon avis é😀"_qs;
    a.Ordre = 9;
    a.CodeAvis = u"MA"_qs;
    a.DocumentsConcernes = {Doc_LivretScolaireGeneral};
    b.Base->XiAvisChefDEtablissement->Creer(a);
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// Below 27 the documents come from the origin; the activity flag is dropped.
TEST(NetAvisChefDEtablissement, Avant27) {
    // One old origin, the origin it must be read as and the documents that must be derived from
    // it.
    struct TCas {
        TypeOrigineCreationAvisChefDEtablissementAvant_27 Origine;
        TypeOrigineCreationAvisChefDEtablissement Lue;
        TypesDocumentsConcernes Documents;
    };
    const TCas cas[] = {
        {OCACDE_TresFavorableAvant27,
         OCACDE_TresFavorable,
         {Doc_LivretScolaireStandard, Doc_LivretScolaireGeneral, Doc_LivretScolairePro}},
        {OCACDE_FavorableAvant27, OCACDE_Favorable, Tous},
        {OCACDE_AssezFavorableAvant27, OCACDE_AssezFavorable, {Doc_LivretScolairePro}},
        {OCACDE_DoitFaireSesPreuvesAvant27, OCACDE_DoitFaireSesPreuves, Tous},
        {OCACDE_CasSoumisAuJuryAvant27, OCACDE_CasSoumisAuJury, {}},
        {OCACDE_DefavorableAvant27, OCACDE_Defavorable, {}},
    };
    QList<TypeNetAvisChefDEtablissementAvant27_0_0> articles;
    uint32_t ident = 0;
    // The cases are numbered from 1, and the number serves as identifier and rank and ends the
    // label, so the first row is "Avis 1" with rank 1.
    for (const TCas &c : cas)
        articles.append({++ident, c.Origine, u"Avis "_qs + QString::number(ident), int32_t(ident),
                         false, u"C"_qs});
    TBasesEcole b(false, {26, 5, 0, 0});
    EXPECT_EQ(b.Lire(FichierAncien<TypeNetAvisChefDEtablissementAvant27_0_0>(KTagAvis, articles))
                  .toStdString(),
              "");
    const TXiAvisChefDEtablissement &t = *b.Base->XiAvisChefDEtablissement;
    // The file already holds the six fixed origins, so a count of 6 shows that reading added no
    // second copy of them.
    EXPECT_EQ(t.NombreArticles(), 6);
    // The counter restarts so that the second walk over the cases meets the same identifiers, 1 to
    // 6, as the first.
    ident = 0;
    for (const TCas &c : cas) {
        const TypeAvisChefDEtablissement *a = t.Get(t.NumeroDeIdent(++ident));
        ASSERT_NE(a, nullptr) << ident;
        EXPECT_EQ(a->OrigineCreation, c.Lue) << ident;
        EXPECT_EQ(a->DocumentsConcernes, c.Documents) << ident;
        EXPECT_EQ(a->CodeAvis, u"C"_qs);
    }
}

// Once an old base is read, an opinion a pupil's brevet information names concerns the brevet
// sheet too, one a school-record information names the standard record; the converter is
// registered below 27 only.
TEST(NetAvisChefDEtablissement, ConvertisseurDesDocumentsAvant27) {
    EXPECT_TRUE(TBasesEcole(false, {26, 0, 0, 0})
                    .Net->Convertisseurs()
                    ->ContainsKey(u"C_Cvt_ConvertisseurAvisCEAvant27"_qs));
    // The converter list may be null when nothing is registered, so it is tested before
    // ContainsKey is called.
    const TBasesEcole recente(false, {27, 0, 0, 0});
    EXPECT_FALSE(recente.Net->Convertisseurs() && recente.Net->Convertisseurs()->ContainsKey(
                                                      u"C_Cvt_ConvertisseurAvisCEAvant27"_qs));

    TBasesEcole b;
    TXiAvisChefDEtablissement &t = *b.Base->XiAvisChefDEtablissement;
    // The two opinions start from different sets: an unfavourable one concerns no document and a
    // fairly favourable one only the Pro record. What the converter adds can then be told from
    // what was there.
    const uint32_t sansDoc = t.NumeroDOrigine(OCACDE_Defavorable);
    const uint32_t pro = t.NumeroDOrigine(OCACDE_AssezFavorable);
    ASSERT_NE(sansDoc, 0u);
    const uint32_t eleve = b.Base->CreerEleve(u"Leroy"_qs);
    TypeInfosBrevetEleve brevet{};
    brevet.NumeroEleve = eleve;
    brevet.NumeroPalier = b.Base->XiPalier->Creer(TypePalier{0, u"Cycle 4"_qs, 4, OCPA_Cycle4});
    brevet.NumeroAvisChefDEtablissement = sansDoc;
    b.Base->XiInfosBrevetEleve->Creer(brevet);
    // The school-record information needs a pupil and a level, and both records use the same
    // pupil, so the two opinions differ only by the kind of record that names them.
    TypeInfosLivretScolaireEleve livret{};
    livret.NumeroEleve = eleve;
    livret.NumeroNiveau = b.Base->XiNiveau->GetNumeroNiveauPredefini(3);
    livret.NumeroAvisChefDetablissement = pro;
    b.Base->XiInfosLivretScolaireEleve->Creer(livret);
    TPtr<IErreur> erreurs;
    // The converter's step after reading is called directly on a current base, so no old file is
    // needed and nothing else alters the documents in between.
    Creer<TConvertisseurAvisCEAvantVuz27>(b.Base.get())->TraiterPostLecture(erreurs);
    EXPECT_EQ(TexteErreur(erreurs), QString());
    EXPECT_EQ(t.Get(sansDoc)->DocumentsConcernes, TypesDocumentsConcernes{Doc_FicheBrevet});
    // The standard record is added to the set and does not replace it: the Pro record is still
    // there.
    EXPECT_EQ(t.Get(pro)->DocumentsConcernes,
              (TypesDocumentsConcernes{Doc_LivretScolaireStandard, Doc_LivretScolairePro}));
}

// The six opinions of the scale in a new base, with their rank and documents, once; a file's
// user row of a fixed label is given its origin.
TEST(NetAvisChefDEtablissement, AvisFixes) {
    TBasesEcole b(false);
    const QString favorable = LibelleOrigineAvisChefDEtablissement(OCACDE_Favorable);
    // The row claims to be the user's but bears the label of the favourable opinion. Its rank of
    // 40 differs from the fixed one, which makes it recognisable after reading.
    EXPECT_EQ(b.Lire(FichierAncien<TypeNetAvisChefDEtablissement>(
                         KTagAvis, {TypeNetAvisChefDEtablissement{
                                       5, OCACDE_Utilisateur, favorable, 40, u"X"_qs, {}}}))
                  .toStdString(),
              "");
    TXiAvisChefDEtablissement &t = *b.Base->XiAvisChefDEtablissement;
    // The first pass checks the state left by reading alone, the second runs the initial rows
    // again. The count stays at 6 both times: the file's row plus the five others.
    for (int passe = 0; passe < 2; ++passe) {
        if (passe) b.Base->TraiterArticlesInitiaux(TXiAvisChefDEtablissement::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), 6) << passe;
        // The loop relies on the six fixed origins being consecutive, and the expected rank of a
        // created opinion is the numeric value of its origin.
        for (int32_t k = OCACDE_TresFavorable; k <= OCACDE_Defavorable; ++k) {
            const auto o = TypeOrigineCreationAvisChefDEtablissement(k);
            const TypeAvisChefDEtablissement *a = t.Get(t.NumeroDOrigine(o));
            ASSERT_NE(a, nullptr) << k;
            EXPECT_EQ(a->Libelle, LibelleOrigineAvisChefDEtablissement(o)) << k;
            // The adopted row keeps the rank from the file, 40, so it is left out of the
            // comparison with the fixed rank and documents.
            if (o == OCACDE_Favorable) {
                EXPECT_EQ(a->Ordre, 40);
                continue;
            }
            EXPECT_EQ(a->Ordre, k);
            EXPECT_EQ(a->DocumentsConcernes, DocumentsSelonOrigineAvisChefDEtablissement(o)) << k;
        }
    }
    EXPECT_EQ(t.NumeroDOrigine(OCACDE_Favorable), t.NumeroDeIdent(5));
    EXPECT_EQ(TBasesEcole(false, {20, 9, 0, 0}).Net->Table(KTagAvis), nullptr);
}
