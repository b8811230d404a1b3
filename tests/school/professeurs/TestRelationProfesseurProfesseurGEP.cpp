/*
 * Tests the links between the school's own teachers and national teacher records, each national
 * record belonging to one establishment. A link copies the individual's number and the resource
 * type, so it still says something once the national record is gone. The tests compare three
 * states: a live link, a link whose national number was set to 0, and a link whose national record
 * was deleted. The look-ups by establishment, by individual and by resource type answer
 * differently in each.
 */
#include "school/professeurs/RelationProfesseurProfesseurGEP.h"

#include "school/BaseEcoleEssai.h"
#include "school/etablissement/EtablissementsEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/etablissement/RessourceProfesseur.h"
#include "school/personnels/Support.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TProfesseursGEPEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationProfesseurProfesseurGEP &R = *Base->XiRelationProfesseurProfesseurGEP;
    TXiProfesseurGEP &P = *Base->XiProfesseurGEP;
    // The base already has its main establishment. The secondary one is added so that look-ups
    // have a second place to tell apart.
    uint32_t Principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    uint32_t Secondaire = CreerEtablissementBaseSecondaire(*Base);
    uint32_t Prof(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Ana"_s));
    }
    // The type defaults to RP_Epp, so the records meant as substitutes ask for RP_Suppleant
    // explicitly.
    uint32_t National(const QString &AIndividu, uint32_t AEtablissement,
                      TypeRessourceProfesseur AType = RP_Epp) {
        TypeProfesseurGEP r;
        P.ValeursParDefautDe(r);
        r.NumeroIndividu = AIndividu;
        r.NumeroEtablissementBase = AEtablissement;
        r.TypeRessourceProf = AType;
        r.Nom = u"MARTIN"_s;
        return P.Creer(r);
    }
    // The link as the creation service makes it: the national fields copied.
    uint32_t Lier(uint32_t AProf, uint32_t ANational) {
        // The national record must exist at this point, as its fields are read to fill the link.
        const TypeProfesseurGEP &n = *P.Get(ANational);
        return R.Creer(TypeRelationProfesseurProfesseurGEP{0, AProf, ANational, n.NumeroIndividu,
                                                           n.TypeRessourceProf});
    }
    // What the dereferencing service leaves.
    void Dereferencer(uint32_t ALien) {
        // Works on a copy and writes it back with Modifier. Only the national number is cleared;
        // the individual's number and the type stay in the link.
        TypeRelationProfesseurProfesseurGEP r = *R.Get(ALien);
        r.NumeroProfesseurGEP = 0;
        R.Modifier(ALien, r);
    }
};
} // namespace

TEST_F(TProfesseursGEPEssai, LiensEtEtablissements) {
    const uint32_t prof = Prof(u"Martin"_s), autre = Prof(u"Durand"_s);
    const uint32_t nPrincipal = National(u"100"_s, Principal);
    const uint32_t nSecondaire = National(u"101"_s, Secondaire, RP_Suppleant);
    // The secondary link is created before the main one, so the list of prof has to be sorted by
    // national record to start with nPrincipal.
    const uint32_t lSecondaire = Lier(prof, nSecondaire);
    const uint32_t lPrincipal = Lier(prof, nPrincipal);
    const uint32_t lAutre = Lier(autre, nPrincipal);
    // The pair is refused as a duplicate, while autre may share the same national record with
    // prof.
    EXPECT_THROW(Lier(prof, nPrincipal), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(0, nPrincipal), EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumeroRelation(prof, nPrincipal), lPrincipal);
    EXPECT_EQ(R.ProfesseursGEPDuProfesseur(prof), TCardinalDynArray({nPrincipal, nSecondaire}));
    EXPECT_EQ(R.RelationsDuProfesseurGEP(nPrincipal), TCardinalDynArray({lPrincipal, lAutre}));
    EXPECT_EQ(R.ProfesseursDuProfesseurGEP(nPrincipal), TCardinalDynArray({prof, autre}));
    // Two teachers share nPrincipal. The single-valued look-ups take the first link, which is that
    // of prof.
    EXPECT_EQ(R.PremiereRelationDuProfesseurGEP(nPrincipal), lPrincipal);
    EXPECT_EQ(R.ProfesseurDuProfesseurGEP(nPrincipal), prof);
    EXPECT_EQ(R.ProfesseurDuProfesseurGEP(9999), 0u);

    EXPECT_EQ(R.ProfesseurGEPDansEtablissement(prof, Secondaire), nSecondaire);
    EXPECT_EQ(R.NumeroRelationDansEtablissement(prof, Secondaire), lSecondaire);
    EXPECT_EQ(R.NumeroRelationDansEtablissement(autre, Secondaire), 0u);
    // prof also has a record in Secondaire, whereas autre is linked in Principal only.
    EXPECT_TRUE(R.AUnProfesseurGEPDUnAutreEtablissement(prof, Principal));
    EXPECT_FALSE(R.AUnProfesseurGEPDUnAutreEtablissement(autre, Principal));
    // One substitute record is enough: the other record of prof is RP_Epp.
    EXPECT_TRUE(R.EstSuppleantGEP(prof));
    EXPECT_FALSE(R.EstSuppleantGEP(autre));
}

TEST_F(TProfesseursGEPEssai, LienDereference) {
    const uint32_t prof = Prof(u"Martin"_s);
    const uint32_t lien = Lier(prof, National(u"AB12"_s, Principal, RP_Suppleant));
    Dereferencer(lien);

    // Still listed, as 0; skipped by the establishment lookup, yet his link for any.
    EXPECT_EQ(R.RelationsDuProfesseur(prof), TCardinalDynArray{lien});
    EXPECT_EQ(R.ProfesseursGEPDuProfesseur(prof), TCardinalDynArray{0});
    EXPECT_EQ(R.ProfesseurGEPDansEtablissement(prof, Principal), 0u);
    // The national record was in Principal, but a cleared link no longer names an establishment,
    // so it is returned for Secondaire as well.
    EXPECT_EQ(R.NumeroRelationDansEtablissement(prof, Secondaire), lien);
    // The link still holds the copied RP_Suppleant, but that copy does not count once the national
    // number is 0.
    EXPECT_FALSE(R.EstSuppleantGEP(prof));

    // The individual's number is compared without regard to case. As the link is cleared, the
    // establishment no longer matters, so Secondaire matches too, while AB13 is simply another
    // individual.
    const struct {
        QString individu;
        uint32_t etablissement;
        bool existe;
    } cas[] = {
        {u"ab12"_s, Principal, true}, {u"AB12"_s, Secondaire, true}, {u"AB13"_s, Principal, false}};
    for (const auto &c : cas)
        EXPECT_EQ(R.ExisteRelationPourIndividu(c.individu, c.etablissement), c.existe)
            << c.individu.toStdString();
}

TEST_F(TProfesseursGEPEssai, IndividuDansSonEtablissement) {
    Lier(Prof(u"Martin"_s), National(u"XY9"_s, Principal));
    EXPECT_TRUE(R.ExisteRelationPourIndividu(u"xy9"_s, Principal));
    // With a live national record the establishment counts again: the same individual is not found
    // in Secondaire.
    EXPECT_FALSE(R.ExisteRelationPourIndividu(u"XY9"_s, Secondaire));
}

TEST_F(TProfesseursGEPEssai, ProfesseurNationalDisparu) {
    const uint32_t prof = Prof(u"Martin"_s);
    const uint32_t national = National(u"ZZ1"_s, Principal, RP_Suppleant);
    Lier(prof, national);
    // Gone through the unchecked deletion, as a damaged file may leave it.
    P.SupprimerNumeros(TCardinalDynArray{national});
    // Asked with establishment 0 on purpose: a missing record must not pass for one whose
    // establishment is 0.
    EXPECT_EQ(R.ProfesseurGEPDansEtablissement(prof, 0), 0u);
    // Unlike a cleared link, which is returned for any establishment, a link to a vanished record
    // is not returned.
    EXPECT_EQ(R.NumeroRelationDansEtablissement(prof, 0), 0u);
    EXPECT_FALSE(R.AUnProfesseurGEPDUnAutreEtablissement(prof, Principal));
    EXPECT_FALSE(R.EstSuppleantGEP(prof));
    // The individual is recognised from the number copied in the link. With no national record
    // left to give an establishment, Secondaire matches although the record was in Principal.
    EXPECT_TRUE(R.ExisteRelationPourIndividu(u"zz1"_s, Secondaire));
}
