#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetOrientationEleve.h"

#include "school/classes/Eleve.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/Zone.h"
#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/OrientationEleve.h"

#include <gtest/gtest.h>

namespace {

// The pupils have no stored form yet: made alike in both bases.
uint32_t EleveAppui(TBaseEcoleEssai &ABase) { return ABase.CreerEleve(QStringLiteral("Durand")); }

struct TAppuis {
    uint32_t Eleve, Zone;
};
TAppuis Appuis(TBaseEcoleEssai &ABase) {
    return {EleveAppui(ABase),
            ABase.XiZone->Creer(TypeZone{0, OCZ_Utilisateur, QStringLiteral("Nord")})};
}

TypeOrientationEleve Voeu(TBasesEcole &AB, const TAppuis &A, uint32_t AOrdre) {
    (void)AB;
    TypeOrientationEleve v{};
    v.NumeroEleve = A.Eleve;
    v.GenreOrientation = CO_DemandeFamilleT2;
    v.Ordre = AOrdre;
    v.Commentaire = QStringLiteral("Vœu 😀");
    v.AvisConseil = AVO_Reserve;
    v.AvisDetaille = QStringLiteral("À revoir");
    v.AcceptationDesParents = TRP_Refus;
    return v;
}

} // namespace

// Every reference set, then every optional one left empty.
TEST(NetOrientationEleve, AllerRetour) {
    TBasesEcole b;
    const TAppuis a = Appuis(*b.Base);
    TypeOrientationEleve v = Voeu(b, a, 1);
    v.NumeroOrientation =
        b.Base->XiOrientation->Creer(TypeOrientation{0, QStringLiteral("2nde"), CycleLong});
    v.NumeroOption = b.Base->XiOption->Creer(
        TypeOption{0, QStringLiteral("LV2"), QStringLiteral("LATIN"), QString()});
    TypeEtablissement etablissement{};
    etablissement.Nom = QStringLiteral("Lycée Hélène");
    v.NumeroEtablissement = b.Base->XiEtablissement->Creer(etablissement);
    v.NumeroZone = a.Zone;
    b.Base->XiOrientationEleve->Creer(v);
    b.Base->XiOrientationEleve->Creer(Voeu(b, a, 2));
    // The pupil and the zone come from the file; only the pupils' login is not stored.
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

// The origin of entry is stored as none whatever the row says; a row read keeps the origin of
// a new row.
TEST(NetOrientationEleve, OrigineDeSaisieNonPortee) {
    TBasesEcole b;
    const TAppuis a = Appuis(*b.Base);
    TypeOrientationEleve v = Voeu(b, a, 1);
    v.OrigineSaisie = OSO_Internet;
    b.Base->XiOrientationEleve->Creer(v);
    TBasesEcole cible(false);
    cible.Base->LoginEleves();
    EXPECT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    const TCardinalDynArray n = cible.Base->XiOrientationEleve->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeOrientationEleve *lu = cible.Base->XiOrientationEleve->GetArticleExistant(n.first());
    EXPECT_EQ(lu->OrigineSaisie, OSO_Aucune);
    EXPECT_EQ(lu->AvisConseil, AVO_Reserve);
}

// The pupil is required; an optional reference to a missing row is reported and read as 0.
TEST(NetOrientationEleve, References) {
    TBasesEcole cible(false);
    const TAppuis a = Appuis(*cible.Base);
    TypeNetOrientationEleve sansEleve{};
    sansEleve.Ident = 1;
    TypeNetOrientationEleve optionPerdue{};
    optionPerdue.Ident = 2;
    optionPerdue.IdentEleve = cible.Base->XiEleve->IdentDeNumero(a.Eleve);
    optionPerdue.IdentOption = 999;
    const QString erreurs = cible.Lire(FichierAncien<TypeNetOrientationEleve>(
        QStringLiteral("ORIENTATIONELEVE"), {sansEleve, optionPerdue}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiEleve"))) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiOption"))) << erreurs.toStdString();
    for (const uint32_t n : cible.Base->XiOrientationEleve->TousLesNumeros()) {
        const TypeOrientationEleve *lu = cible.Base->XiOrientationEleve->GetArticleExistant(n);
        if (lu->Ident == 2) {
            EXPECT_EQ(lu->NumeroOption, 0u);
        }
    }
}
