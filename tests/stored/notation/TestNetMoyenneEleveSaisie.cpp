#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetMoyenneEleveSaisie.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/classes/Eleve.h"
#include "school/enseignements/Service.h"
#include "school/notation/MoyenneEleveSaisie.h"
#include "school/notation/PeriodeNotation.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

const QString KTagMoyenne = QStringLiteral("MOYENNEELEVESAISIE");

// The pupil has no stored form yet: made alike in every base; the service, made straight into
// the table, is given what its stored form needs before a round trip.
struct TNonStockeesMoyenne {
    uint32_t Eleve, Service;
};
TNonStockeesMoyenne NonStockeesMoyenne(TBaseEcoleEssai &ABase) {
    TNonStockeesMoyenne n{};
    n.Eleve = ABase.CreerEleve(QStringLiteral("Moyen"));
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    s.Ident = s.IdentServicePere = 4200; // straight into the table: no identifier drawn
    n.Service = ABase.XiService->CreerArticle(&s);
    return n;
}

// A stored record of layout TNet naming the pupil, the first period and the service.
template <class TNet> TNet Moyenne(const TBaseEcoleEssai &ABase, const TNonStockeesMoyenne &AN) {
    TNet r{};
    r.Ident = 1;
    r.IdentEleve = ABase.XiEleve->IdentDeNumero(AN.Eleve);
    r.IdentPeriode =
        ABase.XiPeriodeNotation->IdentDeNumero(ABase.XiPeriodeNotation->TousLesNumeros().first());
    r.GenreStructureNotation = GSN_Service;
    r.IdentStructureNotation = ABase.XiService->IdentDeNumero(AN.Service);
    r.GenreIndividu = GIA_Administratif;
    return r;
}

uint64_t BitsMoyenne(TypeNote ANote) { return std::bit_cast<uint64_t>(ANote); }

} // namespace

TEST(NetMoyenneEleveSaisie, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const TNonStockeesMoyenne n = NonStockeesMoyenne(e);
    TypeMoyenneEleveSaisie m{};
    m.NumeroEleve = n.Eleve;
    m.NumeroPeriode = e.XiPeriodeNotation->TousLesNumeros().first();
    m.GenreStructureNotation = GSN_Service;
    m.NumeroStructureNotation = n.Service;
    m.ValeurDeliberee = 13.25;
    m.ValeurProposee = NoteAbsent;
    m.GenreIndividu = GIA_Professeur;
    m.NumeroIndividu = e.XiProfesseur->NumeroProfesseurNonDesigne();
    m.AvisReligion = tARI_Distingue;
    e.XiMoyenneEleveSaisie->Creer(m);
    RendreServicesStockables(*b.Base);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      NonStockeesMoyenne(*ACible.Base);
                                      ViderTablesDeTags(ACible, {QStringLiteral("SERVICE")});
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Who entered it: the administration is nobody without an error, a pupil is refused with the
// genre error, a teacher of no row is reported; a structure of an unknown genre too.
TEST(NetMoyenneEleveSaisie, GenresDesReferences) {
    const struct {
        const char *nom;
        TypeGenreIndividuAuteur individu;
        uint32_t identIndividu;
        uint8_t structure;
        const char *erreur;
    } cas[] = {
        {"administration", GIA_Administratif, 5, GSN_Service, nullptr},
        {"élève", GIA_Eleve, 5, GSN_Service, "Article IndividuAuteur inexistant pour le genre"},
        {"professeur absent", GIA_Professeur, 0, GSN_Service, "TXiProfesseur - IDENT = 0"},
        {"structure inconnue", GIA_Administratif, 0, 2,
         "Article StructureNotation inexistant pour le genre"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TBasesEcole cible(false);
        const TNonStockeesMoyenne n = NonStockeesMoyenne(*cible.Base);
        auto r = Moyenne<TypeNetMoyenneEleveSaisie>(*cible.Base, n);
        r.GenreIndividu = c.individu;
        r.IdentIndividu = c.identIndividu;
        r.GenreStructureNotation = TypeGenreStructureNotation(c.structure);
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetMoyenneEleveSaisie>(KTagMoyenne, {r}));
        if (c.erreur)
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
        else
            EXPECT_EQ(erreurs.toStdString(), "");
        const TXiMoyenneEleveSaisie &t = *cible.Base->XiMoyenneEleveSaisie;
        const TypeMoyenneEleveSaisie *m = t.Get(t.NumeroDeIdent(1));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->NumeroIndividu, 0u);
    }
}

// The older layouts: no opinion on religion before 27.0.2, its value from 27.0.2; below 26 the
// packed marks, a special one its special mark.
TEST(NetMoyenneEleveSaisie, FormesAnciennes) {
    {
        TBasesEcole cible(false, {27, 0, 2, 0});
        const TNonStockeesMoyenne n = NonStockeesMoyenne(*cible.Base);
        auto r = Moyenne<TypeNetMoyenneEleveSaisieAvant2017_0_0>(*cible.Base, n);
        r.ValeurDeliberee = 11;
        r.AvisReligion = tARI_Bon;
        EXPECT_EQ(cible.Lire(FichierAncien(KTagMoyenne, QList{r})).toStdString(), "");
        const TXiMoyenneEleveSaisie &t = *cible.Base->XiMoyenneEleveSaisie;
        const TypeMoyenneEleveSaisie *m = t.Get(t.NumeroDeIdent(1));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->AvisReligion, tARI_Bon);
        EXPECT_EQ(m->ValeurDeliberee, 11);
    }
    {
        TBasesEcole cible(false, {26, 0, 0, 0});
        const TNonStockeesMoyenne n = NonStockeesMoyenne(*cible.Base);
        auto r = Moyenne<TypeNetMoyenneEleveSaisieAvant27_0_2>(*cible.Base, n);
        r.ValeurProposee = 9.5;
        EXPECT_EQ(cible.Lire(FichierAncien(KTagMoyenne, QList{r})).toStdString(), "");
        const TXiMoyenneEleveSaisie &t = *cible.Base->XiMoyenneEleveSaisie;
        const TypeMoyenneEleveSaisie *m = t.Get(t.NumeroDeIdent(1));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->AvisReligion, tARI_NonPrecise);
        EXPECT_EQ(m->ValeurProposee, 9.5);
        EXPECT_NE(m->NumeroStructureNotation, 0u);
    }
    {
        TBasesEcole cible(false, {25, 0, 0, 0});
        const TNonStockeesMoyenne n = NonStockeesMoyenne(*cible.Base);
        auto r = Moyenne<TypeNetMoyenneEleveSaisieAvant26_0_0>(*cible.Base, n);
        r.ValeurDeliberee = (140u << 8) | 5; // as the exam marks' packed form pins it
        r.ValeurProposee = 65532;
        EXPECT_EQ(cible.Lire(FichierAncien(KTagMoyenne, QList{r})).toStdString(), "");
        const TXiMoyenneEleveSaisie &t = *cible.Base->XiMoyenneEleveSaisie;
        const TypeMoyenneEleveSaisie *m = t.Get(t.NumeroDeIdent(1));
        ASSERT_NE(m, nullptr);
        EXPECT_DOUBLE_EQ(m->ValeurDeliberee, NoteDeNoteV1((140u << 8) | 5));
        EXPECT_EQ(BitsMoyenne(m->ValeurProposee), BitsMoyenne(NoteDeNoteV1(65532)));
        EXPECT_EQ(m->AvisReligion, tARI_NonPrecise);
    }
}
